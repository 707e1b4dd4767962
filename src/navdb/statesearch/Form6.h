#pragma once
// "Nav Aid Identifier Search": the navigation aids of one state, three lines each.
#include "navdb/statesearch/StateSearchForm.h"

namespace trelkin {

class Form6 : public StateSearchForm {
    Q_OBJECT
public:
    Form6();
    void List2_Click() override; // a state: list its navigation aids
    void List1_Click() override; // a line: shown in the status strip
};

} // namespace trelkin
