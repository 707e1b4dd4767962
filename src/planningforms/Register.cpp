#include "planningforms/Register.h"

#include "platform/WindowRegistry.h"

namespace trelkin {

void registerPlanningFormsWindows(WindowRegistry& registry) {
    (void)registry;
}

} // namespace trelkin
