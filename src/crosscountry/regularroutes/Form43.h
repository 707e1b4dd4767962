#pragma once
// " Regular Routes": legs flown again and again, kept in fltpln.dat. A clicked route
// fills the boxes; with the airspeed and the wind the window works out ground speed,
// magnetic heading and leg time, and sends the leg to the flight log.
#include "common/DistanceUnits.h"
#include "platform/Form.h"

#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;

namespace trelkin {

class Form43 : public Form {
    Q_OBJECT
public:
    Form43();
    void load() override;

    void List1_Click();
    void Command2_Click(); // Add New Data
    void Command3_Click(); // Delete Selected Data
    void Command4_Click(); // Calculate Parameters
    void Command1_Click(); // Add to Flight Log

private:
    // Puts the list and fltpln.dat in step before an add or a delete: routes the flight
    // log appended since the list was read join the list, so that rewriting the file from
    // the list does not lose them.
    void takeAppendedRoutes();
    // Replaces fltpln.dat with `lines` and remembers what it now holds. Throws Failure,
    // the file left as it was.
    void storeRoutes(const std::vector<std::string>& lines);

    // What the last calculation gave, kept for the flight log until the window closes.
    struct Calculation {
        long long groundSpeed = 0; // whole mph, or knots in nautical units
        long long correction = 0;  // the wind correction angle, whole degrees
        std::string heading;       // the magnetic heading as shown
        long long minutes = 0;     // the leg time
    };

    DistanceUnit distanceUnit_ = DistanceUnit::Statute; // read at load
    // The routes fltpln.dat held when this window last read or wrote it, as they read
    // back; lines past these were appended by the flight log in the meantime.
    std::vector<std::string> known_;
    std::optional<Calculation> last_;
    // The route's boxes, which a clicked line fills and "Add New Data" stores.
    QLineEdit* fromBox_ = nullptr;
    QLineEdit* toBox_ = nullptr;
    QLineEdit* distanceBox_ = nullptr;
    QLineEdit* trueCourseBox_ = nullptr;
    QLineEdit* variationBox_ = nullptr;
    // The conditions of the flight.
    QLineEdit* airspeedBox_ = nullptr;
    QLineEdit* windSpeedBox_ = nullptr;
    QLineEdit* windDirectionBox_ = nullptr;
    QLineEdit* legBox_ = nullptr;
    // What "Calculate Parameters" shows.
    QLineEdit* groundSpeedBox_ = nullptr;
    QLineEdit* headingBox_ = nullptr;
    QLineEdit* timeBox_ = nullptr;
    QListWidget* routeList_ = nullptr;
};

} // namespace trelkin
