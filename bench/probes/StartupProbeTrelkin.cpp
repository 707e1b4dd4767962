// The program as it starts for a user, ending once its main window is on screen.
#include "ExposedQuit.h"
#include "app/Program.h"
#include "platform/AppState.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QuitWhenExposed quit("Trelkin");
    app.installEventFilter(&quit);
    trelkin::startProgram(argc > 1 ? std::filesystem::path(argv[1]) : trelkin::AppState::programFolder());
    return app.exec();
}
