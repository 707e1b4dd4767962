#include "crosscountry/Register.h"

#include "platform/WindowRegistry.h"

namespace trelkin {

void registerCrossCountryWindows(WindowRegistry& registry) {
    (void)registry;
}

} // namespace trelkin
