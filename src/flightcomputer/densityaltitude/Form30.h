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

private:
    void showBand(float densityAltitude);

    QLineEdit* altitudeBox_ = nullptr;
    QLineEdit* altimeterBox_ = nullptr;
    QLineEdit* temperatureBox_ = nullptr;
    QLineEdit* humidityBox_ = nullptr;
    QLabel* resultLabel_ = nullptr;
    ImageBox* lowBandPicture_ = nullptr;
    ImageBox* driftingAeroplane_ = nullptr;
    ImageBox* middleBandPicture_ = nullptr;
    ImageBox* highBandPicture_ = nullptr;
    ImageBox* waitingPicture_ = nullptr;
    Timer* driftTimer_ = nullptr;
    QPointF drift_; // the drifting picture's position in twips, kept between ticks
};

} // namespace trelkin
