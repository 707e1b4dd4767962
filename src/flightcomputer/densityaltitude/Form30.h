#pragma once
// "Density Altitude": the density altitude of a field from its elevation, the altimeter
// setting, the temperature and the relative humidity, with a picture of the air it means
// and a small aeroplane drifting across the window.
#include "platform/Form.h"

#include <QPointF>

class QLabel;
class QLineEdit;

namespace trelkin {

class ImageBox;
class Timer;

class Form30 : public Form {
    Q_OBJECT
public:
    Form30();
    void load() override;

    void Command1_Click();
    void Timer1_Timer();

    // The drifting picture's position in twips, kept between ticks.
    QPointF driftPosition() const { return drift_; }

private:
    void showBand(float densityAltitude);

    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLabel* label5_ = nullptr;
    ImageBox* image1_ = nullptr;
    ImageBox* image2_ = nullptr;
    ImageBox* image3_ = nullptr;
    ImageBox* image4_ = nullptr;
    ImageBox* image5_ = nullptr;
    Timer* timer1_ = nullptr;
    QPointF drift_;
};

} // namespace trelkin
