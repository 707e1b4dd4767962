#pragma once
// The help text of the preferences window.
#include "platform/Form.h"

namespace trelkin {

class Form56 : public Form {
    Q_OBJECT
public:
    Form56();
};

} // namespace trelkin
