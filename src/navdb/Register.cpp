#include "navdb/Register.h"

#include "navdb/FaaReductionWindow.h"
#include "platform/WindowRegistry.h"

namespace trelkin {

void registerNavDbWindows(WindowRegistry& registry) {
    registry.registerWindow("Form620", [] { return new Form620; });
    registry.registerWindow("Form601", [] { return new Form601; });
    (void)registry;
}

} // namespace trelkin
