/*
 * Registers each of this subsystem's windows by name with a WindowRegistry, twenty-five in all.
 * Each entry pairs a key with a lambda that returns a newly allocated window of the class of the
 * same spelling. The key "form301" is lowercase to match its class. The two FAA reduction windows
 * share FaaReductionWindow and differ only in their texts and their reduction.
 */
#include "navdb/Register.h"

#include "navdb/FaaReductionWindow.h"
#include "navdb/cities/Form37.h"
#include "navdb/cities/Form39.h"
#include "navdb/datamap/Form17.h"
#include "navdb/datamap/Form18.h"
#include "navdb/editors/Form302.h"
#include "navdb/editors/form301.h"
#include "navdb/help/HelpWindows.h"
#include "navdb/landingsites/Form7.h"
#include "navdb/landingsites/LocalLists.h"
#include "navdb/lookup/Form2.h"
#include "navdb/lookup/Form5.h"
#include "navdb/statesearch/Form3.h"
#include "navdb/statesearch/Form6.h"
#include "platform/WindowRegistry.h"

namespace trelkin {

void registerNavDbWindows(WindowRegistry& registry) {
    // Form620's key matches the name its constructor passes to Form, "Form620".
    registry.registerWindow("Form620", [] { return new Form620; });
    registry.registerWindow("Form601", [] { return new Form601; });
    registry.registerWindow("Form2", [] { return new Form2; });
    registry.registerWindow("Form5", [] { return new Form5; });
    registry.registerWindow("Form55", [] { return new Form55; });
    registry.registerWindow("Form3", [] { return new Form3; });
    registry.registerWindow("Form6", [] { return new Form6; });
    registry.registerWindow("Form37", [] { return new Form37; });
    registry.registerWindow("Form54", [] { return new Form54; });
    registry.registerWindow("Form39", [] { return new Form39; });
    registry.registerWindow("Form49", [] { return new Form49; });
    registry.registerWindow("Form52", [] { return new Form52; });
    // The key is lowercase like the class form301, unlike the other keys.
    registry.registerWindow("form301", [] { return new form301; });
    registry.registerWindow("Form302", [] { return new Form302; });
    registry.registerWindow("Form57", [] { return new Form57; });
    registry.registerWindow("Form50", [] { return new Form50; });
    registry.registerWindow("Form7", [] { return new Form7; });
    registry.registerWindow("Form48", [] { return new Form48; });
    registry.registerWindow("Form60", [] { return new Form60; });
    registry.registerWindow("Form51", [] { return new Form51; });
    registry.registerWindow("Form17", [] { return new Form17; });
    registry.registerWindow("Form18", [] { return new Form18; });
    registry.registerWindow("Form19", [] { return new Form19; });
    registry.registerWindow("Form61", [] { return new Form61; });
    registry.registerWindow("Form62", [] { return new Form62; });
}

} // namespace trelkin
