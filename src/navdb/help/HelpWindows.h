#pragma once
// Help texts that several tools of the database and the planner open: how a latitude and
// a longitude are typed, and what a click on a result list's line does.
#include "platform/Form.h"

namespace trelkin {

// One centred help text, Label1, filling the window.
void helpText(Form* form, const char* text);

// "Latitude/Longitude Format for Input": opened by the record editor, the landing-site
// search help and the cities help.
class Form49 : public Form {
    Q_OBJECT
public:
    Form49();
};

// "Help - Call Up List Boxes": opened by the landing-site search help and the planner's.
class Form52 : public Form {
    Q_OBJECT
public:
    Form52();
};

} // namespace trelkin
