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

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>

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

// Speeds in statute mode are miles per hour; the home wind is stored in knots.
constexpr double kMphPerKnot = 1.15;

struct BoxPlace {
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
    setLettering(heading, "MS Sans Serif", 9.75, true);

    constexpr int kTop = 540, kPitch = 400, kBoxHeight = 315;
    const BoxPlace inputs[] = {{1, "From"},         {2, "To"},        {3, "Distance"},   {4, "True Course"},
                               {5, "Magnetic Var"}, {6, "Air Speed"}, {7, "Wind Speed"}, {8, "Wind Direction"},
                               {12, "Leg No."}};
    int top = kTop;
    for (const BoxPlace& b : inputs) {
        const QString name = QString("Text%1").arg(b.number);
        makeLabel(c, "Caption_" + name, b.caption, 120, top + 45, 1500, 255);
        // Until the load writes them the boxes show their own names.
        text_[b.number] = makeTextBox(c, name, name, 1680, top, 1800, kBoxHeight);
        top += kPitch;
    }

    const BoxPlace outputs[] = {{9, "Ground Speed"}, {10, "Magnetic Heading"}, {11, "Time"}};
    top = kTop;
    for (const BoxPlace& b : outputs) {
        const QString name = QString("Text%1").arg(b.number);
        makeLabel(c, "Caption_" + name, b.caption, 3720, top + 45, 1500, 255);
        text_[b.number] = makeTextBox(c, name, "", 5280, top, 3720, kBoxHeight);
        top += kPitch;
    }

    list_ = makeListBox(c, "List1", 3720, 1800, 5280, 2340);
    connect(list_, &QListWidget::itemClicked, this, [this] { List1_Click(); });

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

    QAction* enroute = addMenuCommand("epfpgeoo", "&Enroute Planning Form");
    enroute->setEnabled(windows().isRegistered("Form23"));
    connect(enroute, &QAction::triggered, this, &Form43::epfpgeoo_Click);
    QAction* flightPlan = addMenuCommand("fpfppp", "&Flight Planning Form");
    flightPlan->setEnabled(windows().isRegistered("Form22"));
    connect(flightPlan, &QAction::triggered, this, &Form43::fpfppp_Click);
}

std::vector<std::string> Form43::listLines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < list_->count(); ++i) lines.push_back(stdtext(list_->item(i)->text()));
    return lines;
}

void Form43::load() {
    AppState::makeProgramFolderCurrent();
    box(12)->setText("1");
    // The settings fill the airspeed and, further down, the wind; without them those
    // boxes keep their texts and the stored routes are still listed.
    const bool settingsRead = guarded(
        [&] {
            const AircraftProfile profile = readAircraftProfile(AppState::file(kAircraftProfileFile));
            distanceUnit_ = profile.distanceUnit();
            box(6)->setText(qtext(formatSingle(itemSingle(profile.cruiseSpeed))));
        },
        beepAndShow(kSettingsMessage));

    for (int n = 1; n <= 5; ++n) box(n)->setText("???");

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
            for (const std::string& line : known_) list_->addItem(qtext(line));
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
                box(7)->setText(qtext(std::to_string(intFloor(mph + 0.5))));
            } else {
                box(7)->setText(qtext(home.defaultWindSpeed));
            }
            box(8)->setText(qtext(home.defaultWindDirection));
        },
        beepAndShow(kSettingsMessage));
}

void Form43::List1_Click() {
    guarded(
        [&] {
            const QListWidgetItem* item = list_->currentItem();
            require(item != nullptr, "no route clicked");
            const regularroutes::RegularRoute route = regularroutes::parseRouteText(stdtext(item->text()));
            box(1)->setText(qtext(route.from));
            box(2)->setText(qtext(route.to));
            box(3)->setText(qtext(route.distance));
            box(4)->setText(qtext(route.trueCourse));
            box(5)->setText(qtext(route.magneticVariation));
            for (int n : {9, 10, 11}) box(n)->setText(" * *");
            // The last calculation belongs to the route shown before: it must not go to
            // the flight log beside this one.
            last_.reset();
        },
        [](const std::exception&) { Services::messages().show(kClickMessage); });
}

void Form43::takeAppendedRoutes() {
    const std::vector<std::string> onDisk = routesOnDisk();
    for (const std::string& line : regularroutes::routesAppendedSince(known_, onDisk)) list_->addItem(qtext(line));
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
            AppState::makeProgramFolderCurrent();
            takeAppendedRoutes();
            auto t = [&](int n) { return stdtext(box(n)->text()); };
            const std::string route = regularroutes::routeText({t(1), t(2), t(3), t(4), t(5)});
            std::vector<std::string> lines = listLines();
            lines.push_back(route);
            storeRoutes(lines);
            // The list shows the route as it was stored.
            list_->addItem(qtext(known_.back()));
        },
        beepAndShow(kAddMessage));
}

void Form43::Command3_Click() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const int row = list_->currentRow();
            require(row >= 0 && row < list_->count() && list_->item(row)->isSelected(), "no route selected");
            // Appended routes go to the end of the list, so the selected row stays put.
            takeAppendedRoutes();
            std::vector<std::string> lines = listLines();
            lines.erase(lines.begin() + row);
            storeRoutes(lines);
            delete list_->takeItem(row);
            list_->setCurrentRow(-1);
        },
        beepAndShow(kDeleteMessage));
}

void Form43::Command4_Click() {
    guarded(
        [&] {
            auto single = [&](int n) { return static_cast<double>(parseSingle(stdtext(box(n)->text()))); };
            const double airspeed = single(6);
            const double course = single(4);
            const double windSpeed = single(7);
            const double windDirection = single(8);
            const double distance = single(3);

            // Every result is worked out before any box changes, so a failure leaves the
            // previous results and the values kept for the flight log standing.
            const WindSolution wind = windTriangle(airspeed, course, windSpeed, windDirection, distance, shortPi);
            Calculation result;
            result.heading = magneticHeadingText(course, stdtext(box(5)->text()), wind.correctionAngle);
            result.groundSpeed = intFloor(wind.groundSpeed + 0.5);
            result.correction = intFloor(wind.correctionAngle + 0.5);
            result.minutes = intFloor(wind.legMinutes + 0.5);

            box(9)->setText(qtext(" Gnd Spd = " + std::to_string(result.groundSpeed) +
                                  (distanceUnit_ == DistanceUnit::Statute ? " mph" : " kph")));
            box(10)->setText(qtext("Heading = " + result.heading));
            box(11)->setText(qtext(std::to_string(result.minutes) + " Minutes"));
            last_ = result;
        },
        beepAndShow(kCalculateMessage));
}

void Form43::Command1_Click() {
    guarded(
        [&] {
            flightlog::sendLegToFlightLog(box(12), flightlog::TotalsStyle::TotalDistance, [&](int) {
                auto t = [&](int n) { return stdtext(box(n)->text()); };
                flightlog::FlightLogRow row;
                row.from = t(1);
                row.to = t(2);
                row.trueCourse = t(4);
                row.distance = t(3);
                row.variation = t(5);
                row.airspeed = t(6);
                row.windDirection = t(8);
                row.windSpeed = t(7);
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

void Form43::epfpgeoo_Click() {
    silently([] { windows().show("Form23"); });
}

void Form43::fpfppp_Click() {
    silently([] { windows().show("Form22"); });
}

} // namespace trelkin
