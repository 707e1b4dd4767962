/*
 * Builds the "Distances Between Cities" window and its help window, then runs the four steps a
 * user takes through it. load fills the state list and keeps the distance unit of the aircraft
 * profile. A state click lists that state's cities, a city click fills the "From" boxes, Transfer
 * copies "From" to "To", and Calculate reads all four coordinate boxes and writes the rounded
 * distance and true course. Each handler runs its work inside guarded or silently, so a failure
 * ends in a message (or nothing) and the boxes keep what they held before.
 */
#include "navdb/cities/Form37.h"

#include "common/Coordinates.h"
#include "common/CourseDistance.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "navdb/cities/CityList.h"
#include "platform/Controls.h"
#include "platform/Palette.h"
#include "platform/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace trelkin {

namespace {

// The messages of load, Transfer and Calculate, each shown after a beep through beepAndShow.
constexpr const char* kLoadMessage = "Possible Error: Please State.dat File";
constexpr const char* kTransferMessage = "Possible Text error; Check Values";
constexpr const char* kCalculateMessage = "Unanticipated Error Please Check Input Lat/Lon Coordinate Values";

} // namespace

// The state list is wide enough for its longest name, the city list for the longest line of
// the shipped city files, and the window tall enough for its row of calculated values.
Form37::Form37() : Form("Form37", "Distances Between Cities", 10950, 6585, FormStyle{.hasMenu = true}) {
    // Every control goes on the client area, placed and sized in twips.
    QWidget* c = client();
    // Controls that reach the right edge are sized from this width with a margin of 120: the city
    // list starts at 2940 and is width - 3060 wide, so it ends at width - 120.
    const int width = clientWidthTwips();

    auto* title = makeLabel(c, "Label1", "Straight Line Distances Between US Cities", 0, 90, width, 330);
    title->setAlignment(Qt::AlignHCenter);
    setLettering(title, "MS Sans Serif", 9.75, LetterWeight::Bold);
    setTextColor(title, paletteColor(1));

    makeLabel(c, "Label2", "State List", 120, 480, 2700, 255);
    // The handlers read currentItem rather than the item passed by itemClicked.
    stateList_ = makeListBox(c, "List1", 120, 750, 2700, 2700);
    connect(stateList_, &QListWidget::itemClicked, this, &Form37::List1_Click);
    makeLabel(c, "Label3", "City List Data", 2940, 480, width - 3060, 255);
    cityList_ = makeListBox(c, "List2", 2940, 750, width - 3060, 2700);
    connect(cityList_, &QListWidget::itemClicked, this, &Form37::List2_Click);

    // Name, latitude and longitude down each of the two city frames.
    auto cityFrame = [&](const char* name, const char* caption, int left, int firstBoxNumber,
                         std::array<QLineEdit**, 3> boxes) {
        // Each frame is 3000 by 1440, with its three rows at 3840, 4200 and 4560; captions sit 45
        // lower than their boxes so the texts line up.
        makeFrame(c, name, caption, left, 3540, 3000, 1440);
        const char* captions[] = {"City", "Latitude", "Longitude"};
        for (int i = 0; i < 3; ++i) {
            // firstBoxNumber makes the From boxes Text1 to Text3 and the To boxes Text4 to Text6;
            // each caption label is named after its box.
            const QString box = QString("Text%1").arg(firstBoxNumber + i);
            makeLabel(c, "Caption_" + box, captions[i], left + 120, 3840 + i * 360 + 45, 900, 255);
            *boxes[static_cast<size_t>(i)] = makeTextBox(c, box, "", left + 1080, 3840 + i * 360, 1800, 315);
        }
    };
    // The From frame spans 120 to 3120 and the To frame starts at 4440, leaving the gap where the
    // Transfer button stands.
    cityFrame("Frame1", "From this City", 120, 1, {&fromCityBox_, &fromLatitudeBox_, &fromLongitudeBox_});
    cityFrame("Frame2", "To this City", 4440, 4, {&toCityBox_, &toLatitudeBox_, &toLongitudeBox_});

    auto* transfer = makeButton(c, "Command1", "Transfer ---->", 3180, 4080, 1200, 375);
    connect(transfer, &QPushButton::clicked, this, &Form37::Command1_Click);

    // The result boxes continue the numbering as Text7 and Text8.
    makeFrame(c, "Frame3", "Calculated Values", 120, 5040, 5400, 720);
    makeLabel(c, "Caption_Text7", "Distance", 240, 5385, 840, 255);
    distanceBox_ = makeTextBox(c, "Text7", "", 1080, 5340, 1800, 315);
    makeLabel(c, "Caption_Text8", "True Course", 2940, 5385, 960, 255);
    courseBox_ = makeTextBox(c, "Text8", "", 3900, 5340, 1500, 315);
    auto* calculate = makeButton(c, "Command2", "Calculate", 5640, 5280, 1500, 375);
    connect(calculate, &QPushButton::clicked, this, &Form37::Command2_Click);

    // The status strip runs from 7260 to the right margin, beside the Calculate button.
    statusStrip_ = new StatusStrip(c, "Picture1", 7260, 5340, width - 7380, 255);
    statusStrip_->setForeColor(paletteColor(12));
    statusStrip_->setDrawWidth(3);

    // The Help menu command opens Form54 and beeps when it cannot.
    addOpeningCommand("kkkkkkk", "&Help", "Form54", OpenFailure::Beep);
}

// If state.dat fails, addStateLines throws before the profile is read, so distanceUnit_ keeps its
// Statute default while the states read before the break stay listed.
void Form37::load() {
    guarded(
        [&] {
            cities::addStateLines(stateList_);
            // Made current again before the profile is read, as addStateLines does for state.dat.
            AppState::makeProgramFolderCurrent();
            distanceUnit_ = readAircraftProfile(AppState::file(kAircraftProfileFile)).distanceUnit();
        },
        beepAndShow(kLoadMessage));
}

void Form37::List1_Click() {
    // Run through silently, so this handler shows no message of its own; listStateCities reports a
    // city file that cannot be read.
    WaitCursor hourglass;
    silently([&] {
        QListWidgetItem* item = stateList_->currentItem();
        // With no current item nothing changes.
        if (!item) return;
        const cities::StateChoice state = cities::splitStateLine(stdtext(item->text()));
        // The coordinates are cleared along with the new state name, so the From frame never pairs
        // one state with a city position read earlier.
        fromCityBox_->setText(qtext(state.stateName));
        fromLatitudeBox_->clear();
        fromLongitudeBox_->clear();
        // The default failure reporting applies (message, no beep); for 42 cities the strip ends
        // on "Total Number of Cities 42".
        cities::listStateCities(state, cityList_, statusStrip_,
                                [](int count) { return QString("Total Number of Cities %1").arg(count); });
    });
}

void Form37::List2_Click() {
    guarded(
        [&] {
            QListWidgetItem* item = cityList_->currentItem();
            if (!item) return;
            // The line is split before any box is written, so a line that cannot be used leaves
            // all three From boxes as they were and shows the city line message without a beep.
            const cities::CityChoice city = cities::splitCityLine(stdtext(item->text()));
            fromCityBox_->setText(qtext(city.cityName));
            // Latitudes are formatted with 'N' and longitudes with 'W', the same letters Calculate
            // parses them with.
            fromLatitudeBox_->setText(qtext(formatCoordinateText(city.latitude, 'N')));
            fromLongitudeBox_->setText(qtext(formatCoordinateText(city.longitude, 'W')));
        },
        [](const std::exception&) { Services::messages().show(cities::kCityLineMessage); });
}

// The texts are copied as they stand, typed edits included; nothing is parsed until Calculate.
void Form37::Command1_Click() {
    guarded(
        [&] {
            toCityBox_->setText(fromCityBox_->text());
            toLatitudeBox_->setText(fromLatitudeBox_->text());
            toLongitudeBox_->setText(fromLongitudeBox_->text());
        },
        beepAndShow(kTransferMessage));
}

void Form37::Command2_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            // Every box may be typed into: one that cannot be a position ("43-99-99N",
            // "95-00-00N") is refused like one that does not read, and the last distance
            // and course stay.
            auto degrees = [&](const QLineEdit* box, char hemisphere) {
                // The box's text goes to the typed-coordinate parser, which throws for text that
                // is not a position, so the handler stops before either result box is written.
                return parseTypedCoordinateText(stdtext(box), hemisphere).decimalDegrees;
            };
            const double fromLatitude = degrees(fromLatitudeBox_, 'N');
            const double fromLongitude = degrees(fromLongitudeBox_, 'W');
            const double toLatitude = degrees(toLatitudeBox_, 'N');
            const double toLongitude = degrees(toLongitudeBox_, 'W');
            // The unit is the one read at load, so a profile changed while the window is open
            // counts only after a reload.
            const CourseDistance cd =
                courseAndDistance(fromLatitude, fromLongitude, toLatitude, toLongitude, distanceUnit_);
            // Rounded half up through intFloor: 87.5 becomes 88 and 87.49 becomes 87; the course
            // is rounded the same way.
            const long long distance = intFloor(cd.distance + 0.5);
            const long long course = intFloor(cd.course + 0.5);
            distanceBox_->setText(QString::number(distance) + qtext(" " + distanceWord(distanceUnit_)));
            courseBox_->setText(QString::number(course) + " Degrees");
        },
        beepAndShow(kCalculateMessage));
}

// The help window: a white client area holding a single wrapped text.
Form54::Form54()
    : Form("Form54", "Help - Distances between Cities", 6000, 3360,
           FormStyle{.hasMenu = true, .background = Qt::white}) {
    // The text is inset 120 from both sides and is 2400 tall, which leaves room for the menu's own
    // command.
    auto* text = makeLabel(
        client(), "Label1",
        "This function calculates the straight line distance between cities.  The first step is to select and click "
        "the state.  This step adds the state's cities to the city list.  Selecting the city transfers the "
        "coordinates to the FROM city column.  The transfer command button transfers this data to the TO column.  "
        "The calculate command button then is utilized to estimate the distance and true course between the FROM "
        "and TO cities.",
        120, 120, clientWidthTwips() - 240, 2400);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The coordinate format help comes with the record editors.
    addOpeningCommand("lat", "&Lat/Long", "Form49", OpenFailure::Beep);
}

} // namespace trelkin
