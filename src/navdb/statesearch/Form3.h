#pragma once
// "Airport Identifier Search": the public airports of one state, three lines each with
// the elevation and the longest runway. A click on an airport's first line hands it to
// the airport surface calculations.
#include "navdb/statesearch/StateSearchForm.h"

namespace trelkin {

class Form3 : public StateSearchForm {
    Q_OBJECT
public:
    Form3();
    void List2_Click() override; // a state: list its airports
    void List1_Click() override; // an airport line: to the surface calculations
};

} // namespace trelkin
