#include "flightcomputer/Register.h"

#include "platform/WindowRegistry.h"

namespace trelkin {

void registerFlightComputerWindows(WindowRegistry& registry) {
    (void)registry;
}

} // namespace trelkin
