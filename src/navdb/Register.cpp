#include "navdb/Register.h"

#include "platform/WindowRegistry.h"

namespace trelkin {

void registerNavDbWindows(WindowRegistry& registry) {
    (void)registry;
}

} // namespace trelkin
