/*
 * Starts the program in its usual folder, then runs Qt's event loop.
 */
#include "app/Program.h"
#include "platform/AppState.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    trelkin::startProgram(trelkin::AppState::programFolder());
    return app.exec();
}
