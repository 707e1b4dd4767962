/*
 * Registers the cross-country windows with the window registry, each under the name that
 * windows().show and windows().form look it up by, as Form58 does for "Form59" and "Form63".
 */
#include "crosscountry/Register.h"

#include "crosscountry/details/Form63.h"
#include "crosscountry/enlargement/Form58.h"
#include "crosscountry/flightlog/Form630.h"
#include "crosscountry/macromap/Form800.h"
#include "crosscountry/pathlists/Form202.h"
#include "crosscountry/planner/Form201.h"
#include "crosscountry/regularroutes/Form43.h"
#include "crosscountry/routeplan/Form14.h"
#include "platform/WindowRegistry.h"

namespace trelkin {

void registerCrossCountryWindows(WindowRegistry& registry) {
    // Each lambda allocates a fresh window with new whenever the registry calls it; the string a
    // window is opened by must match the name given here.
    registry.registerWindow("Form630", [] { return new Form630; });
    registry.registerWindow("Form14", [] { return new Form14; });
    registry.registerWindow("Form47", [] { return new Form47; });
    registry.registerWindow("Form34", [] { return new Form34; });
    registry.registerWindow("Form201", [] { return new Form201; });
    registry.registerWindow("Form202", [] { return new Form202; });
    registry.registerWindow("Form203", [] { return new Form203; });
    registry.registerWindow("Form204", [] { return new Form204; });
    registry.registerWindow("Form58", [] { return new Form58; });
    registry.registerWindow("Form59", [] { return new Form59; });
    // Form63 is shown by name from the enlargement's list clicks and closed by name after its
    // hand-off line is clicked.
    registry.registerWindow("Form63", [] { return new Form63; });
    registry.registerWindow("Form53", [] { return new Form53; });
    registry.registerWindow("Form46", [] { return new Form46; });
    registry.registerWindow("Form43", [] { return new Form43; });
    registry.registerWindow("Form800", [] { return new Form800; });
}

} // namespace trelkin
