/*
 * Binds each shell window's registry name to a factory lambda that builds a new window with `new`,
 * and starts the start-up and main-window pictures painting ahead. The names given to
 * `registerWindow` match the names these windows pass to their `Form` base. `MainWindowHandoff.h`
 * finds the main window by the "Trelkin" name registered here.
 */
#include "shell/Register.h"

#include "platform/WindowRegistry.h"
#include "shell/aircraftfiles/AircraftFileWindows.h"
#include "shell/exit/Form32.h"
#include "shell/info/InfoWindows.h"
#include "shell/main/Trelkin.h"
#include "shell/preferences/Form501.h"
#include "shell/preferences/Form56.h"
#include "shell/startup/StartupWindows.h"

namespace trelkin {

void registerShellWindows(WindowRegistry& registry) {
    registry.registerWindow("Trelkin", [] { return new Trelkin; });
    registry.registerWindow("Form1", [] { return new Form1; });
    registry.registerWindow("Form33", [] { return new Form33; });
    registry.registerWindow("Form13", [] { return new Form13; });
    registry.registerWindow("Form32", [] { return new Form32; });
    registry.registerWindow("Form4", [] { return new Form4; });
    registry.registerWindow("Form10", [] { return new Form10; });
    registry.registerWindow("Form12", [] { return new Form12; });
    registry.registerWindow("Form15", [] { return new Form15; });
    registry.registerWindow("Form16", [] { return new Form16; });
    registry.registerWindow("Form21", [] { return new Form21; });
    registry.registerWindow("Form24", [] { return new Form24; });
    registry.registerWindow("Form31", [] { return new Form31; });
    registry.registerWindow("Form501", [] { return new Form501; });
    registry.registerWindow("Form56", [] { return new Form56; });
    registry.registerWindow("Form41", [] { return new Form41; });
    registry.registerWindow("Form42", [] { return new Form42; });
}

// Each call only begins its painting and returns, so all the pictures are painted at once on
// workers. The order decides only which one starts first.
void paintStartupPicturesAhead() {
    // The loading screen's picture is the largest: it goes first.
    Form33::paintPictureAhead();
    // The main window's pictures come before Form1's, although Form1 belongs to start-up.
    Trelkin::paintPicturesAhead();
    Form1::paintPictureAhead();
}

} // namespace trelkin
