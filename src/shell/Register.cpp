#include "shell/Register.h"

#include "platform/WindowRegistry.h"
#include "shell/exit/Form32.h"
#include "shell/main/Trelkin.h"
#include "shell/startup/StartupWindows.h"

namespace trelkin {

void registerShellWindows(WindowRegistry& registry) {
    registry.registerWindow("Trelkin", [] { return new Trelkin; });
    registry.registerWindow("Form1", [] { return new Form1; });
    registry.registerWindow("Form33", [] { return new Form33; });
    registry.registerWindow("Form13", [] { return new Form13; });
    registry.registerWindow("Form32", [] { return new Form32; });
}

} // namespace trelkin
