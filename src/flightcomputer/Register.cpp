/*
 * Fills a WindowRegistry with the flight computer's windows, each under a name paired with a
 * factory that builds a fresh window only when it is called. The names are the keys other code
 * opens windows by: Form20's menu asks for "Form8", "Form64" and "Form35", and the density
 * altitude handoff reaches "Form30". Renaming an entry here breaks those lookups.
 */
#include "flightcomputer/Register.h"

#include "flightcomputer/airspeed/Form40.h"
#include "flightcomputer/calculator/Calculator.h"
#include "flightcomputer/conversions/Form20.h"
#include "flightcomputer/conversions/Form8.h"
#include "flightcomputer/densityaltitude/Form30.h"
#include "flightcomputer/gmtclock/Form35.h"
#include "flightcomputer/metar/MetarKeys.h"
#include "flightcomputer/surface/Form38.h"
#include "flightcomputer/timetoaltitude/Form44.h"
#include "flightcomputer/timetoaltitude/Form45.h"
#include "flightcomputer/weather/Form64.h"
#include "flightcomputer/weather/Form65.h"
#include "flightcomputer/windcorrection/Form100.h"
#include "platform/WindowRegistry.h"

namespace trelkin {

// Must run before any of these windows is looked up by name. The factories capture nothing, so
// registering builds no window yet.
void registerFlightComputerWindows(WindowRegistry& registry) {
    registry.registerWindow("Calculator", [] { return new Calculator; });
    registry.registerWindow("Form66", [] { return new Form66; });
    registry.registerWindow("Form67", [] { return new Form67; });
    registry.registerWindow("Form68", [] { return new Form68; });
    registry.registerWindow("Form8", [] { return new Form8; });
    registry.registerWindow("Form20", [] { return new Form20; });
    registry.registerWindow("Form30", [] { return new Form30; });
    registry.registerWindow("Form38", [] { return new Form38; });
    registry.registerWindow("Form40", [] { return new Form40; });
    registry.registerWindow("Form100", [] { return new Form100; });
    registry.registerWindow("Form35", [] { return new Form35; });
    registry.registerWindow("Form64", [] { return new Form64; });
    registry.registerWindow("Form65", [] { return new Form65; });
    registry.registerWindow("Form44", [] { return new Form44; });
    registry.registerWindow("Form45", [] { return new Form45; });
}

} // namespace trelkin
