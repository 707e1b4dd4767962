// Runs the window tests headless, with one QApplication for the whole run.
#include <QApplication>

#include <cstdio>

#include <gtest/gtest.h>

namespace {
QtMessageHandler standardHandler = nullptr;

// The headless platform says so whenever a window is raised or sized; that is expected here.
void quietHeadlessNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    if (standardHandler)
        standardHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}
} // namespace

int main(int argc, char** argv) {
    standardHandler = qInstallMessageHandler(quietHeadlessNotes);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
