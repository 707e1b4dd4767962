#include "app/Program.h"

#include "common/FileText.h"
#include "crosscountry/Register.h"
#include "flightcomputer/Register.h"
#include "navdb/Register.h"
#include "planningforms/Register.h"
#include "platform/AppState.h"
#include "platform/Fonts.h"
#include "platform/ToolkitAhead.h"
#include "platform/WindowRegistry.h"
#include "shell/Register.h"

#include <QApplication>

namespace trelkin {

void registerAllWindows(WindowRegistry& registry) {
    registerShellWindows(registry);
    registerFlightComputerWindows(registry);
    registerNavDbWindows(registry);
    registerCrossCountryWindows(registry);
    registerPlanningFormsWindows(registry);
}

void startProgram(const std::filesystem::path& programFolder) {
    // Windows come and go; only "Exit to Windows" ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutes();
    // The fonts and image plugins are set up beside the main thread, which meanwhile
    // registers the windows and builds the first of them.
    setUpToolkitAhead();
    WindowRegistry& registry = windows();
    registry.closeAll();
    registry.clearRegistrations();
    AppState::setProgramFolder(programFolder);
    // A save cut short last time (the program killed, the machine stopped) may have left
    // its temporary files; they are never data.
    removeInterruptedSaves(programFolder);
    registerAllWindows(registry);
    // The pictures of the first windows are painted beside the main thread, which is busy
    // meanwhile building the windows and drawing their text.
    paintStartupPicturesAhead();
    registry.show("Form1");
}

} // namespace trelkin
