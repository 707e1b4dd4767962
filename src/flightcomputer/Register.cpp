#include "flightcomputer/Register.h"

#include "flightcomputer/airspeed/Form40.h"
#include "flightcomputer/densityaltitude/Form30.h"
#include "flightcomputer/surface/Form38.h"
#include "flightcomputer/windcorrection/Form100.h"
#include "platform/WindowRegistry.h"

namespace trelkin {

void registerFlightComputerWindows(WindowRegistry& registry) {
    (void)registry;
    registry.registerWindow("Form30", [] { return new Form30; });
    registry.registerWindow("Form38", [] { return new Form38; });
    registry.registerWindow("Form40", [] { return new Form40; });
    registry.registerWindow("Form100", [] { return new Form100; });
}

} // namespace trelkin
