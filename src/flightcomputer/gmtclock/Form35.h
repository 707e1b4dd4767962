#pragma once
// "Local Time to GMT": a live clock showing the local time and, twice a second, the GMT
// time of a departure some hours and minutes from now, for the time zone picked among
// ten options. The zone starts as the preferred time zone of the home location.
#include "platform/Form.h"

#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace trelkin {

class Timer;

class Form35 : public Form {
    Q_OBJECT
public:
    Form35();
    void load() override;

    void Timer1_Timer();

private:
    std::array<QRadioButton*, 10> zoneOptions_{};
    QButtonGroup* zones_ = nullptr;
    QLineEdit* hoursBox_ = nullptr;
    QLineEdit* minutesBox_ = nullptr;
    QLabel* localClockLabel_ = nullptr;
    QLabel* gmtClockLabel_ = nullptr;
    Timer* clockTimer_ = nullptr;
};

} // namespace trelkin
