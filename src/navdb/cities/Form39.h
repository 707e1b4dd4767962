#pragma once
// "City Data": a city picked from the lists becomes the route plan's arrival. Opened from
// the route plan itself, which it writes without bringing it forward.
#include "platform/Form.h"

class QListWidget;

namespace trelkin {

class StatusStrip;

class Form39 : public Form {
    Q_OBJECT
public:
    Form39();
    void load() override;

    void List1_Click(); // a state: its cities into List2
    void List2_Click(); // a city: into the route plan's arrival

private:
    QListWidget* stateList_ = nullptr;
    QListWidget* cityList_ = nullptr; // the cities of the clicked state
    StatusStrip* statusStrip_ = nullptr;
};

} // namespace trelkin
