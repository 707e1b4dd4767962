#pragma once
// The windows of start-up: the start-up window that brings up the main window, the
// loading screen and the about box. All three go away by themselves after 10 seconds.
#include "platform/Form.h"

namespace trelkin {

class Form1 : public Form {
    Q_OBJECT
public:
    Form1();
    void load() override;
};

class Form33 : public Form {
    Q_OBJECT
public:
    Form33();
};

class Form13 : public Form {
    Q_OBJECT
public:
    Form13();
    void load() override;
};

} // namespace trelkin
