// The smallest Qt Widgets program: one window with one button, ending once it is on screen.
#include "ExposedQuit.h"

#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QuitWhenExposed quit("Minimal");
    app.installEventFilter(&quit);
    QWidget window;
    window.setObjectName("Minimal");
    window.resize(640, 400);
    QPushButton button("OK", &window);
    window.show();
    return app.exec();
}
