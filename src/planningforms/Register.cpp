/*
 * Fills the window registry with one factory for each planning form, keyed by name, so the
 * registry can build a new window of any of them on demand.
 */
#include "planningforms/Register.h"

#include "planningforms/enroute/Form23.h"
#include "planningforms/flightplan/Form22.h"
#include "planningforms/operatingcosts/Form700.h"
#include "planningforms/weatherforms/WeatherForms.h"
#include "planningforms/weightbalance/Form29.h"
#include "platform/WindowRegistry.h"

namespace trelkin {

// Each key is the name the form gives itself, as Form22's constructor passes "Form22" to Form;
// each call makes a fresh form.
void registerPlanningFormsWindows(WindowRegistry& registry) {
    registry.registerWindow("Form22", [] { return new Form22; });
    registry.registerWindow("Form25", [] { return new Form25; });
    registry.registerWindow("Form36", [] { return new Form36; });
    registry.registerWindow("Form26", [] { return new Form26; });
    registry.registerWindow("Form27", [] { return new Form27; });
    registry.registerWindow("Form28", [] { return new Form28; });
    registry.registerWindow("Form23", [] { return new Form23; });
    registry.registerWindow("Form29", [] { return new Form29; });
    registry.registerWindow("Form700", [] { return new Form700; });
}

} // namespace trelkin
