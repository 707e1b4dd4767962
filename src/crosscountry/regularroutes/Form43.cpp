#include "crosscountry/regularroutes/Form43.h"

#include "common/FileText.h"
#include "common/ItemLine.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "common/WindTriangle.h"
#include "crosscountry/flightlog/FlightLogProducer.h"
#include "crosscountry/regularroutes/RegularRouteLine.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <iterator>

namespace trelkin {

namespace {

constexpr const char* kSettingsMessage = "Possible data file error.  Check file crft.dat";
constexpr const char* kCreatingMessage = "Possible File Error; Creating Flight Plan Data File";
constexpr const char* kClickMessage = "Unexpected error";
constexpr const char* kAddMessage = "Some Kind of Error Occured; Possibly File Related";
constexpr const char* kDeleteMessage = "Error; Possible No List Item Selected for Delete";
constexpr const char* kCalculateMessage = "Unanticipated Error Please Check Input Values";
constexpr const char* kFlightLogMessage = "An Error Occured";

constexpr const char* kHelpText =
    "This function routine saves flight plan legs for repetitive use.  The data are saved by using the add new "
    "data command.  The To, From, Distance, True Course and Magnetic variation are then displayed in the list box. "
    "Clicking/selcting the List Item makes the saved data available for use.";

// The captions of the route's boxes, Text1 to Text5, in the order of a route's values.
constexpr const char* kRouteCaptions[] = {"From", "To", "Distance", "True Course", "Magnetic Var"};
static_assert(std::size(kRouteCaptions) == regularroutes::kValues.size());

// A box of the window: its member, the number of its name ("Text<number>") and its caption.
struct BoxPlace {
    QLineEdit* Form43::*box;
    int number;
    const char* caption;
};

std::filesystem::path routesFile() { return AppState::file(regularroutes::kRoutesFile); }

// The routes file as it is now; a file that is not there holds no routes.
std::vector<std::string> routesOnDisk() {
    const std::filesystem::path file = routesFile();
    if (!std::filesystem::exists(file)) return {};
    return regularroutes::readRoutesFile(readWholeFile(file));
}

} // namespace

Form43::Form43() : Form("Form43", " Regular Routes", 9180, 6360) {
    QWidget* c = client();
    auto* heading = makeLabel(c, "Label1", "FLIGHT PLAN WORKSHEET FOR REGULAR ROUTES", 120, 90, 8800, 300);
    setLettering(heading, "MS Sans Serif", 9.75, LetterWeight::Bold);

    constexpr int kTop = 540, kPitch = 400, kBoxHeight = 315;
    const BoxPlace inputs[] = {{&Form43::fromBox_, 1, kRouteCaptions[0]},
                               {&Form43::toBox_, 2, kRouteCaptions[1]},
                               {&Form43::distanceBox_, 3, kRouteCaptions[2]},
                               {&Form43::trueCourseBox_, 4, kRouteCaptions[3]},
                               {&Form43::variationBox_, 5, kRouteCaptions[4]},
                               {&Form43::airspeedBox_, 6, "Air Speed"},
                               {&Form43::windSpeedBox_, 7, "Wind Speed"},
                               {&Form43::windDirectionBox_, 8, "Wind Direction"},
                               {&Form43::legBox_, 12, "Leg No."}};
    int top = kTop;
    for (const BoxPlace& b : inputs) {
        const QString name = QString("Text%1").arg(b.number);
        makeLabel(c, "Caption_" + name, b.caption, 120, top + 45, 1500, 255);
        // Until the load writes them the boxes show their own names.
        this->*b.box = makeTextBox(c, name, name, 1680, top, 1800, kBoxHeight);
        top += kPitch;
    }

    const BoxPlace outputs[] = {{&Form43::groundSpeedBox_, 9, "Ground Speed"},
                                {&Form43::headingBox_, 10, "Magnetic Heading"},
                                {&Form43::timeBox_, 11, "Time"}};
    top = kTop;
    for (const BoxPlace& b : outputs) {
        const QString name = QString("Text%1").arg(b.number);
        makeLabel(c, "Caption_" + name, b.caption, 3720, top + 45, 1500, 255);
        this->*b.box = makeTextBox(c, name, "", 5280, top, 3720, kBoxHeight);
        top += kPitch;
    }

    routeList_ = makeListBox(c, "List1", 3720, 1800, 5280, 2340);
    connect(routeList_, &QListWidget::itemClicked, this, [this] { List1_Click(); });

    struct ButtonPlace {
        const char* name;
        const char* caption;
        void (Form43::*handler)();
    };
    const ButtonPlace buttons[] = {{"Command2", "Add New Data", &Form43::Command2_Click},
                                   {"Command3", "Delete Selected Data", &Form43::Command3_Click},
                                   {"Command4", "Calculate Parameters", &Form43::Command4_Click},
                                   {"Command1", "Add to Flight Log", &Form43::Command1_Click}};
    int left = 120;
    for (const ButtonPlace& b : buttons) {
        auto* button = makeButton(c, b.name, b.caption, left, 4320, 2100, 420);
        connect(button, &QPushButton::clicked, this, b.handler);
        left += 2220;
    }

    auto* help = makeLabel(c, "Label2", kHelpText, 120, 4900, 8880, 900);
    help->setWordWrap(true);

    addOpeningCommand("epfpgeoo", "&Enroute Planning Form", "Form23");
    addOpeningCommand("fpfppp", "&Flight Planning Form", "Form22");
}

void Form43::load() {
    AppState::makeProgramFolderCurrent();
    legBox_->setText("1");
    // The settings fill the airspeed and, further down, the wind; without them those
    // boxes keep their texts and the stored routes are still listed.
    const bool settingsRead = guarded(
        [&] {
            const AircraftProfile profile = readAircraftProfile(AppState::file(kAircraftProfileFile));
            distanceUnit_ = profile.distanceUnit();
            airspeedBox_->setText(qtext(formatSingle(itemSingle(profile.cruiseSpeed))));
        },
        beepAndShow(kSettingsMessage));

    for (QLineEdit* box : {fromBox_, toBox_, distanceBox_, trueCourseBox_, variationBox_}) box->setText("???");

    bool routesRead = false;
    guarded(
        [&] {
            const std::filesystem::path file = routesFile();
            if (!std::filesystem::exists(file)) {
                Services::messages().beep();
                Services::messages().show(kCreatingMessage);
                // A record of one blank: the file exists from now on.
                const std::vector<std::string> blank{" "};
                writeFileAtomically(file, regularroutes::routesFileContent(blank));
                known_ = blank;
                return;
            }
            known_ = regularroutes::readRoutesFile(readWholeFile(file));
            addLines(routeList_, known_);
            routesRead = true;
        },
        beepAndShow(kAddMessage));
    if (!settingsRead || !routesRead) return;

    guarded(
        [&] {
            const HomeLocation home =
                readHomeLocation(AppState::file(kHomeLocationFile), HomeLocation::throughHomePosition);
            // The home wind is in knots; in statute mode it becomes miles per hour once,
            // here, and whatever is typed into the box later is taken as it stands.
            if (distanceUnit_ == DistanceUnit::Statute) {
                const double mph = static_cast<double>(itemSingle(home.defaultWindSpeed)) * kMphPerKnot;
                windSpeedBox_->setText(qtext(std::to_string(intFloor(mph + 0.5))));
            } else {
                windSpeedBox_->setText(qtext(home.defaultWindSpeed));
            }
            windDirectionBox_->setText(qtext(home.defaultWindDirection));
        },
        beepAndShow(kSettingsMessage));
}

void Form43::List1_Click() {
    guarded(
        [&] {
            const QListWidgetItem* item = routeList_->currentItem();
            require(item != nullptr, "no route clicked");
            const std::string line = stdtext(item->text());
            // A line of blanks holds no route (a new fltpln.dat begins with one): there is
            // nothing to put into the boxes and nothing wrong to report.
            if (trim(line).empty()) return;
            const regularroutes::RegularRoute route = regularroutes::parseRouteText(line);
            fromBox_->setText(qtext(route.from));
            toBox_->setText(qtext(route.to));
            distanceBox_->setText(qtext(route.distance));
            trueCourseBox_->setText(qtext(route.trueCourse));
            variationBox_->setText(qtext(route.magneticVariation));
            for (QLineEdit* box : {groundSpeedBox_, headingBox_, timeBox_}) box->setText(" * *");
            // The last calculation belongs to the route shown before: it must not go to
            // the flight log beside this one.
            last_.reset();
        },
        [](const std::exception&) { Services::messages().show(kClickMessage); });
}

void Form43::takeAppendedRoutes() {
    const std::vector<std::string> onDisk = routesOnDisk();
    addLines(routeList_, regularroutes::routesAppendedSince(known_, onDisk));
    known_ = onDisk;
}

void Form43::storeRoutes(const std::vector<std::string>& lines) {
    const std::string content = regularroutes::routesFileContent(lines);
    writeFileAtomically(routesFile(), content);
    // What the file holds now, as it reads back (a double quote typed in a box is stored
    // as a single quote): the next add must know its own lines when it looks for routes
    // another writer appended.
    known_ = regularroutes::readRoutesFile(content);
}

void Form43::Command2_Click() {
    guarded(
        [&] {
            const regularroutes::RegularRoute route{stdtext(fromBox_), stdtext(toBox_), stdtext(distanceBox_),
                                                    stdtext(trueCourseBox_), stdtext(variationBox_)};
            // A value holding a key ("X  To = Y") would come back from the stored line
            // shifted into the next box, or leave a line no click can read: nothing is
            // stored, the list stays as it is, and the box is named.
            if (const auto refused = regularroutes::firstValueNotReadBack(route)) {
                Services::messages().beep();
                Services::messages().show(QString("Possible Input Error Check ") + kRouteCaptions[*refused]);
                return;
            }
            AppState::makeProgramFolderCurrent();
            takeAppendedRoutes();
            std::vector<std::string> lines = listLines(routeList_);
            lines.push_back(regularroutes::routeText(route));
            storeRoutes(lines);
            // The list shows the route as it was stored.
            routeList_->addItem(qtext(known_.back()));
        },
        beepAndShow(kAddMessage));
}

void Form43::Command3_Click() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const int row = routeList_->currentRow();
            require(row >= 0 && row < routeList_->count() && routeList_->item(row)->isSelected(), "no route selected");
            // Appended routes go to the end of the list, so the selected row stays put.
            takeAppendedRoutes();
            std::vector<std::string> lines = listLines(routeList_);
            lines.erase(lines.begin() + row);
            storeRoutes(lines);
            delete routeList_->takeItem(row);
            routeList_->setCurrentRow(-1);
        },
        beepAndShow(kDeleteMessage));
}

void Form43::Command4_Click() {
    guarded(
        [&] {
            auto single = [](const QLineEdit* box) { return static_cast<double>(parseSingle(stdtext(box))); };
            const double airspeed = single(airspeedBox_);
            const double course = single(trueCourseBox_);
            const double windSpeed = single(windSpeedBox_);
            const double windDirection = single(windDirectionBox_);
            const double distance = single(distanceBox_);

            // Every result is worked out before any box changes, so a failure leaves the
            // previous results and the values kept for the flight log standing.
            const WindSolution wind = windTriangle(airspeed, course, windSpeed, windDirection, distance, shortPi);
            Calculation result;
            result.heading = magneticHeadingText(course, stdtext(variationBox_), wind.correctionAngle);
            result.groundSpeed = intFloor(wind.groundSpeed + 0.5);
            result.correction = intFloor(wind.correctionAngle + 0.5);
            result.minutes = intFloor(wind.legMinutes + 0.5);

            groundSpeedBox_->setText(
                qtext(" Gnd Spd = " + std::to_string(result.groundSpeed) + " " + speedWord(distanceUnit_)));
            headingBox_->setText(qtext("Heading = " + result.heading));
            timeBox_->setText(qtext(std::to_string(result.minutes) + " Minutes"));
            last_ = result;
        },
        beepAndShow(kCalculateMessage));
}

void Form43::Command1_Click() {
    guarded(
        [&] {
            flightlog::sendLegToFlightLog(legBox_, flightlog::TotalsStyle::TotalDistance, [&](int) {
                flightlog::FlightLogRow row;
                row.from = stdtext(fromBox_);
                row.to = stdtext(toBox_);
                row.trueCourse = stdtext(trueCourseBox_);
                row.distance = stdtext(distanceBox_);
                row.variation = stdtext(variationBox_);
                row.airspeed = stdtext(airspeedBox_);
                row.windDirection = stdtext(windDirectionBox_);
                row.windSpeed = stdtext(windSpeedBox_);
                // Before any calculation the correction is the negation of nothing: 0.
                row.windCorrection = last_ ? std::to_string(-last_->correction) : "0";
                if (last_) {
                    row.groundSpeed = std::to_string(last_->groundSpeed);
                    row.heading = last_->heading;
                    row.time = std::to_string(last_->minutes);
                }
                return row;
            });
        },
        beepAndShow(kFlightLogMessage));
}

} // namespace trelkin
