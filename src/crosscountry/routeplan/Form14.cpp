/*
 * Computes the course, distance and wind solution between a departure point and an arrival point,
 * each typed or found as degrees, minutes and hundredths. load fills the boxes from the
 * departure-point, aircraft-profile and home-location files. Add Airport and Add Nav Aid search
 * either the position database or the planner's track files for the arrival box's text, and hand a
 * match to routeplan::setArrival. Calculate packs every box into LegInputs, runs the course step
 * and then the wind step, and keeps the leg in leg_ for To Flight Log. Form47 lists several
 * navigation aids found under one identifier, and Form34 is the help text.
 */
#include "crosscountry/routeplan/Form14.h"

#include "common/Coordinates.h"
#include "common/ItemLine.h"
#include "common/NavDatabase.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "crosscountry/flightlog/FlightLogProducer.h"
#include "crosscountry/planner/TrackFiles.h"
#include "crosscountry/routeplan/RoutePlanHandoff.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/StatusStrip.h"
#include "platform/WindowRegistry.h"

#include <QAction>

#include <array>

namespace trelkin {

namespace {

// A single message covers load, so a failure in any of its three files stops the rest. Boxes
// written before the failure keep what they got.
constexpr const char* kLoadMessage = "Possible data file problem; check files form14.dat and crft.dat for problems";
constexpr const char* kAirportMessage =
    "Unanticipated Error Please Check Input Apt_2.Dat File or Generate Cross Country Track Data File Using the Cross "
    "Country Planner Function";
constexpr const char* kNavAidMessage =
    "Unanticipated Error Please Check Input Nav_2 File or Generate Cross Country Track Data File Using the Cross "
    "Country Planner Function";
constexpr const char* kCalculateMessage = "Unanticipated Error Please Check Input Lat/Lon Coordinate Values";

// The position files of the database, and the planner's track files that stand for them
// with "Track Data" chosen.
constexpr const char* kAirportPositionFile = "apt_2.dat";
constexpr const char* kNavAidPositionFile = "nav_2.dat";

// The progress strip steps every kScanStep records of the count a scan plans for; the
// navigation-aid search counts from one.
constexpr int kScanStep = 25;
// These are the record counts the progress strip plans for; a longer file simply goes on stepping
// past them.
constexpr int kExpectedAirports = 5100;
constexpr int kExpectedNavAids = 2700;
constexpr int kNavAidCountStart = 1;

// The name boxes are wide enough for the arrival's "Input Arrival Point" beside its
// variation box, which stands at the end of the name box, that much shorter.
constexpr int kNameLeft = 1320;
constexpr int kNameBoxWidth = 2020;
// The variation box ends where the departure's name box ends: 1320 + 2020 − 580 = 2760, plus 580
// gives 3340. The arrival's name box, 2020 − 590 = 1430 wide, ends at 2750, just before it.
constexpr int kVariationPlace = 590;
constexpr int kVariationWidth = 580;
// The same width serves the latitude and longitude hundredths boxes, and it moves the whole
// longitude group along with it.
constexpr int kHundredthsWidth = 1530;

} // namespace

// Builds two point rows, the list of leg lines, the navigation-data and file-choice frames, the
// progress strip, four buttons and the menu. Every box starts out showing its own name until load
// writes it.
Form14::Form14() : Form("Form14", "Course and Distance", 11100, 3300, FormStyle{.minimizeBox = true, .hasMenu = true}) {
    QWidget* c = client();
    // One point's row: its name box, then its latitude and longitude boxes, named by the
    // numbers `lat` and `lon` list.
    auto row = [&](int top, const char* caption, const char* name, int nameWidth, std::array<int, 3> lat,
                   std::array<int, 3> lon, PositionBoxes& position) {
        makeLabel(c, QString("Caption_") + name, caption, 60, top + 30, 1250, 240);
        QLineEdit* nameBox = makeTextBox(c, name, name, kNameLeft, top, nameWidth, 285);
        auto numbered = [&](int n, int left, int width) {
            const QString box = QString("Text%1").arg(n);
            return makeTextBox(c, box, box, left, top, width, 285);
        };
        makeLabel(c, QString("Lat_") + name, "Latitude", 3680, top + 30, 650, 240);
        position.latitudeDegrees = numbered(lat[0], 4340, 420);
        position.latitudeMinutes = numbered(lat[1], 4780, 360);
        // A lookup writes the hundredths with up to 15 digits ("75.9883333333333"): their
        // boxes show them whole.
        position.latitudeHundredths = numbered(lat[2], 5160, kHundredthsWidth);
        // The longitude group starts where the latitude hundredths box ends: 5160 + 1530 = 6690.
        constexpr int kLongitude = 5160 + kHundredthsWidth;
        makeLabel(c, QString("North_") + name, "North", kLongitude + 40, top + 30, 480, 240);
        makeLabel(c, QString("Lon_") + name, "Longitude", kLongitude + 560, top + 30, 780, 240);
        position.longitudeDegrees = numbered(lon[0], kLongitude + 1350, 480);
        position.longitudeMinutes = numbered(lon[1], kLongitude + 1850, 360);
        position.longitudeHundredths = numbered(lon[2], kLongitude + 2230, kHundredthsWidth);
        makeLabel(c, QString("West_") + name, "West", kLongitude + 2230 + kHundredthsWidth + 40, top + 30, 450, 240);
        return nameBox;
    };
    // The departure's latitude boxes are Text4 to Text6 and its longitude boxes Text1 to Text3.
    // The arrival uses Text10 to Text12 and Text7 to Text9.
    departureNameBox_ = row(60, "Departure Point", "Text14", kNameBoxWidth, {4, 5, 6}, {1, 2, 3}, departure_);
    arrivalNameBox_ =
        row(420, "Arrival Point", "Text13", kNameBoxWidth - kVariationPlace, {10, 11, 12}, {7, 8, 9}, arrival_);
    // The variation box sits on the arrival row, in the space the shortened arrival name box
    // leaves.
    variationBox_ =
        makeTextBox(c, "Text15", "Text15", kNameLeft + kNameBoxWidth - kVariationWidth, 420, kVariationWidth, 285);

    auto* header = makeLabel(c, "Label7", " Identifyer   True Course    Distance   Var", 60, 800, 5500, 220);
    setLettering(header, "MS Sans Serif", 8.25, LetterWeight::Bold);
    // Calculate appends to this list and never clears it, so the lines of successive legs build up
    // until "Delete Selected List Line" removes them one at a time.
    legLines_ = makeListBox(c, "List1", 60, 1020, 5500, 840);
    connect(legLines_, &QListWidget::itemClicked, this, [this] { List1_Click(); });

    auto* navData = makeFrame(c, "Frame2", "Nav Data", 5640, 760, 2000, 1180);
    airspeedLabel_ = makeLabel(navData, "Label9", "Airspeed (mph)", 100, 270, 1150, 240);
    airspeedBox_ = makeTextBox(navData, "Text16", "Text16", 1260, 240, 640, 285);
    makeLabel(navData, "Label10", "Wnd Dir", 100, 570, 1150, 240);
    windDirectionBox_ = makeTextBox(navData, "Text17", "Text17", 1260, 540, 640, 285);
    makeLabel(navData, "Label11", "Wnd Vel (kts)", 100, 870, 1150, 240);
    windSpeedBox_ = makeTextBox(navData, "Text18", "Text18", 1260, 840, 640, 285);

    auto* files = makeFrame(c, "Frame1", "Select Data File", 7720, 760, 1650, 820);
    makeOption(files, "Option1", "FAA Data", 120, 250, 1400, 250);
    trackDataOption_ = makeOption(files, "Option2", "Track Data", 120, 520, 1400, 250);

    makeLabel(c, "Label12", "Leg No.", 7720, 1680, 700, 240);
    legBox_ = makeTextBox(c, "Text19", "Text19", 8440, 1650, 600, 285);

    makeLabel(c, "Label8", "Searching Data Base", 60, 1930, 1600, 220);
    // The scans report their progress and their "not found" messages on this strip.
    statusStrip_ = new StatusStrip(c, "Picture1", 1700, 1900, 3860, 240);
    statusStrip_->setForeColor(paletteColor(5));
    statusStrip_->setDrawWidth(17);

    // Every button sits on the same row and only its left edge and width differ.
    auto button = [&](const char* name, const char* caption, int left, int width, void (Form14::*handler)()) {
        auto* b = makeButton(c, name, caption, left, 2180, width, 360);
        connect(b, &QPushButton::clicked, this, handler);
    };
    button("Command2", "Add Airport", 60, 1300, &Form14::Command2_Click);
    button("Command3", "Add Nav Aid", 1400, 1300, &Form14::Command3_Click);
    button("Command1", "Calculate Navigational Parameters", 2740, 2820, &Form14::Command1_Click);
    button("Command4", "To Flight Log", 5640, 2000, &Form14::Command4_Click);

    connect(addMenuCommand("trns", "&Transfer Arrival  Data to Departure"), &QAction::triggered, this,
            &Form14::trns_Click);
    // Opening the city data reads the list of states: the hourglass shows meanwhile.
    QAction* city = addMenuCommand("cd", "&City Data");
    // The city command can be used only if a Form39 window is registered; otherwise it stays
    // greyed.
    city->setEnabled(windows().isRegistered("Form39"));
    connect(city, &QAction::triggered, this, &Form14::cd_Click);
    connect(addMenuCommand("dlg", "&Delete Selected List Line"), &QAction::triggered, this, &Form14::dlg_Click);
    addOpeningCommand("hhp", "&Help", "Form34");
}

// The track files only when "Track Data" is chosen; with neither option chosen yet (a
// window opened by a writer of its boxes) the database is searched.
bool Form14::trackData() const { return trackDataOption_->isChecked(); }

void Form14::load() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            // The variation gets a fixed starting text here. A later search or typed value
            // replaces it.
            variationBox_->setText("16E");
            arrivalNameBox_->setText("Input Arrival Point");

            const DeparturePointRecord departure = readDeparturePoint(AppState::file(kDeparturePointFile));
            departure_.latitudeDegrees->setText(qtext(formatSingle(departure.latitudeDegrees)));
            departure_.latitudeMinutes->setText(qtext(formatSingle(departure.latitudeMinutes)));
            departure_.latitudeHundredths->setText(qtext(formatSingle(departure.latitudeHundredths)));
            departure_.longitudeDegrees->setText(qtext(formatSingle(departure.longitudeDegrees)));
            departure_.longitudeMinutes->setText(qtext(formatSingle(departure.longitudeMinutes)));
            departure_.longitudeHundredths->setText(qtext(formatSingle(departure.longitudeHundredths)));

            // The arrival starts at fixed coordinates, and Calculate uses them until a search or
            // typing changes them.
            arrival_.latitudeDegrees->setText("42");
            arrival_.latitudeMinutes->setText("54");
            arrival_.latitudeHundredths->setText("80");
            arrival_.longitudeDegrees->setText("112");
            arrival_.longitudeMinutes->setText("35");
            arrival_.longitudeHundredths->setText("70");

            const AircraftProfile profile = readAircraftProfile(AppState::file(kAircraftProfileFile));
            distanceUnit_ = profile.distanceUnit();
            // The airspeed caption follows the distance unit read from the profile.
            airspeedLabel_->setText(qtext(routeplan::airspeedLabel(distanceUnit_)));
            airspeedBox_->setText(qtext(formatSingle(itemSingle(profile.cruiseSpeed))));

            const HomeLocation home =
                readHomeLocation(AppState::file(kHomeLocationFile), HomeLocation::throughHomePosition);
            departureNameBox_->setText(qtext(home.departureIdentifier));
            windDirectionBox_->setText(qtext(formatSingle(itemSingle(home.defaultWindDirection))));
            // The home wind speed goes in as stored, with no conversion to the statute unit, and
            // its caption says knots.
            windSpeedBox_->setText(qtext(formatSingle(itemSingle(home.defaultWindSpeed))));

            // The leg number starts at 1 each time the window loads.
            legBox_->setText("1");
        },
        beepAndShow(kLoadMessage));
}

void Form14::Command2_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            // Unless "Track Data" is checked, the database file is searched.
            const auto file = AppState::file(trackData() ? planner::kAirportTrackFile : kAirportPositionFile);
            const std::string key = trim(stdtext(arrivalNameBox_));
            ScanProgress progress(*statusStrip_, kScanStep, kExpectedAirports);
            // The callback runs for each record scanned and moves the progress strip forward.
            const auto found = findAirportPosition(file, key, [&] { progress.step(); });
            // The strip is cleared of the progress bar before either result is reported.
            statusStrip_->cls();
            if (!found) {
                // With nothing found, only the name box and the strip change. The arrival's
                // coordinates keep whatever they held, and Calculate would still use them.
                arrivalNameBox_->setText("* * *");
                statusStrip_->showLine(qtext("No Airport Data Found for " + key));
                return;
            }
            // The identifier is tagged "(Apt)" so that the arrival shows which kind of search
            // found it.
            routeplan::setArrival(found->identifier + " (Apt)", found->magneticVariation, found->latitude,
                                  found->longitude);
        },
        beepAndShow(kAirportMessage));
}

void Form14::Command3_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const auto file = AppState::file(trackData() ? planner::kNavAidTrackFile : kNavAidPositionFile);
            // The pick list is emptied at the start of every search, so it holds only the matches
            // of the one just run.
            auto* pickList = windows().form<Form47>("Form47");
            pickList->clearNavAids();
            statusStrip_->cls();
            const std::string key = trim(stdtext(arrivalNameBox_));
            ScanProgress progress(*statusStrip_, kScanStep, kExpectedNavAids, kNavAidCountStart);
            const auto matches = findNavAidPositions(file, key, [&] { progress.step(); });
            for (const auto& match : matches) pickList->addNavAid(match);
            // The last match becomes the arrival. With three matches the third is set, and the
            // pick list then lets the user switch to another one.
            if (!matches.empty()) {
                const auto& last = matches.back();
                routeplan::setArrival(last.identifier + " (Nav Aid)", last.magneticVariation, last.latitude,
                                      last.longitude);
            }
            statusStrip_->cls();
            // No match gives the same result as a missed airport: "* * *" in the name box, and the
            // coordinates left as they were.
            if (matches.empty()) {
                arrivalNameBox_->setText("* * *");
                statusStrip_->showLine(qtext("No Navigational Data found for " + key));
            }
            // The pick list opens only when there is a choice to make. A single match has already
            // been set as the arrival.
            if (matches.size() > 1) windows().show("Form47");
        },
        beepAndShow(kNavAidMessage));
}

// Copies every box as raw text with no parsing. Any text that does not read as a number fails
// later, inside the routeplan steps.
routeplan::LegInputs Form14::inputs() const {
    routeplan::LegInputs in;
    auto boxed = [](const PositionBoxes& p) {
        return routeplan::BoxedPosition{stdtext(p.latitudeDegrees),    stdtext(p.latitudeMinutes),
                                        stdtext(p.latitudeHundredths), stdtext(p.longitudeDegrees),
                                        stdtext(p.longitudeMinutes),   stdtext(p.longitudeHundredths)};
    };
    in.departure = boxed(departure_);
    in.arrival = boxed(arrival_);
    in.departureName = stdtext(departureNameBox_);
    in.arrivalName = stdtext(arrivalNameBox_);
    in.variation = stdtext(variationBox_);
    in.airspeed = stdtext(airspeedBox_);
    in.windDirection = stdtext(windDirectionBox_);
    in.windSpeed = stdtext(windSpeedBox_);
    in.distanceUnit = distanceUnit_;
    return in;
}

void Form14::Command1_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const routeplan::LegInputs in = inputs();
            const routeplan::CourseStep course = routeplan::courseStep(in);
            // The list's text colour is set for each calculation, before any lines are added.
            setTextColor(legLines_, paletteColor(1));
            // The course lines are already in the list if the wind step then fails. Only leg_
            // waits for both steps to succeed.
            addLines(legLines_, course.lines);
            // The leg is taken over only once the wind solution has succeeded too.
            routeplan::WindStep wind = routeplan::windStep(in, course);
            leg_ = std::move(wind.result);
            addLines(legLines_, wind.lines);
        },
        beepAndShow(kCalculateMessage));
}

void Form14::Command4_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            // The names are read when the button is pressed. The leg values, however, come from
            // the last calculation that succeeded, even if the boxes have changed since.
            const std::string from = stdtext(departureNameBox_);
            const std::string to = stdtext(arrivalNameBox_);
            // The row builder ignores the number it is given and returns the same row whatever the
            // leg number.
            flightlog::sendLegToFlightLog(legBox_, flightlog::TotalsStyle::EnrouteDistance,
                                          [&](int) { return routeplan::flightLogRow(from, to, leg_); });
        },
        beepAndShow("An Error Occured"));
}

// Copies the arrival's six coordinate boxes and its name into the departure row, so the next leg
// starts where this one ended. The arrival row and the variation box are left unchanged.
void Form14::trns_Click() {
    departure_.longitudeDegrees->setText(arrival_.longitudeDegrees->text());
    departure_.longitudeMinutes->setText(arrival_.longitudeMinutes->text());
    departure_.longitudeHundredths->setText(arrival_.longitudeHundredths->text());
    departure_.latitudeDegrees->setText(arrival_.latitudeDegrees->text());
    departure_.latitudeMinutes->setText(arrival_.latitudeMinutes->text());
    departure_.latitudeHundredths->setText(arrival_.latitudeHundredths->text());
    departureNameBox_->setText(arrivalNameBox_->text());
}

void Form14::cd_Click() {
    WaitCursor hourglass;
    // If the city window fails to open, the user hears only a beep and sees no message.
    guarded([&] { windows().show("Form39"); }, [](const std::exception&) { Services::messages().beep(); });
}

void Form14::dlg_Click() {
    QListWidgetItem* selected = legLines_->currentItem();
    // The current item can exist while unselected, so both tests are needed before anything is
    // deleted.
    if (!selected || !selected->isSelected()) {
        Services::messages().beep();
        Services::messages().show("No List Item Selected");
        return;
    }
    // takeItem removes the row and returns it unowned, so this code has to delete it.
    delete legLines_->takeItem(legLines_->row(selected));
}

void Form14::List1_Click() {
    silently([&] {
        // The clicked line is echoed on the status strip, and any failure while doing so is
        // ignored.
        if (QListWidgetItem* item = legLines_->currentItem()) statusStrip_->showLine(item->text());
    });
}

Form47::Form47() : Form("Form47", "Multiple Nav IDs Found", 5484, 1200) {
    // The list and caption leave a margin of 60 on each side of the client width.
    navAidList_ = makeListBox(client(), "List1", 60, 30, clientWidthTwips() - 120, 460);
    auto* caption = makeLabel(client(), "Label1", "Click on ID to Select Data", 60, 520, clientWidthTwips() - 120, 240);
    caption->setAlignment(Qt::AlignHCenter);
    connect(navAidList_, &QListWidget::itemClicked, this, [this] { List1_Click(); });
}

void Form47::clearNavAids() { navAidList_->clear(); }

void Form47::addNavAid(const NavAidPositionRecord& navAid) {
    // List1_Click reads this line back with readNavAidPickLine, so the two formats must stay in
    // step.
    navAidList_->addItem(qtext(routeplan::navAidPickLine(navAid)));
}

void Form47::List1_Click() {
    guarded(
        [&] {
            const QListWidgetItem* item = navAidList_->currentItem();
            require(item != nullptr, "no line");
            // The arrival is taken from the text of the clicked line, not from any stored record.
            // A line that does not read reaches the error message.
            const NavAidPositionRecord navAid = routeplan::readNavAidPickLine(stdtext(item->text()));
            routeplan::setArrival(routeplan::arrivalAt(navAid.identifier + " (Nav Aid)", navAid.magneticVariation,
                                                       navAid.latitude, navAid.longitude));
        },
        beepAndShow("An Unanticipated Error Occured"));
}

// A fixed help window on a white background, with a centred red title above the wrapped text.
Form34::Form34() : Form("Form34", "Course and Distance", 7200, 4200, FormStyle{.background = Qt::white}) {
    const int w = clientWidthTwips();
    auto* title = makeLabel(client(), "Label1", "COURSE AND DISTANCE", 0, 90, w, 300);
    title->setAlignment(Qt::AlignHCenter);
    setLettering(title, "MS Sans Serif", 9.75, LetterWeight::Bold);
    setTextColor(title, QColor(255, 0, 0));
    auto* text = makeLabel(
        client(), "Label2",
        "The course and distance function is easly to use once you have exercised it a few times.  The departure "
        "airport defaults to the home airport entered on the preference form; it is changed with the preference "
        "function's Up Date Preferences command.  Type the identifier of an airport or navigation aid into the "
        "arrival box and press Add Airport or Add Nav Aid; cities are taken through the City Data menu.  A search "
        "fills in the latitude and longitude and, for airports and navigation aids, the magnetic variation, or these "
        "values can be typed in directly.  The Transfer menu moves the arrival point into the departure point so "
        "that legs can be chained, and Calculate Navigational Parameters gives the course, distance, heading, ground "
        "speed and time between the two lat/long entries.  IT SHOULD BE NOTED THAT THE LATITUDE AND LONGITUDE ON THIS "
        "FORM ARE INPUT AS DEGREES MINUTES AND 100 DECIMAL MINUTES.  THIS IS THE SAME FORMAT FOUND IN AOPA'S AIRPORT "
        "DIRECTORY",
        240, 480, w - 480, clientHeightTwips() - 600);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setLettering(text, "MS Sans Serif", 7.8, LetterWeight::Bold);
}

} // namespace trelkin
