/*
 * Searches data.dat for airports within a distance, either around the first airport with a typed
 * identifier or around a typed latitude and longitude, optionally limited to one state. Each
 * airport the scan accepts is added to the result-list window, drawn on the plot relative to the
 * centre, and counted in a SearchTally. After the scan, the tally's text is written to the scratch
 * file. preparePlot must run before any drawing: it clears the plot and sets the scale that
 * drawing and the pointer read-out derive from searchDistance_. Clicking the plot re-reads the
 * scratch file, and the state and city lists fill the position boxes.
 */
#include "navdb/landingsites/Form7.h"

#include "common/Settings.h"
#include "navdb/cities/CityList.h"
#include "navdb/landingsites/LandingSiteHandoff.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/PictureBox.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/StatusStrip.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace trelkin {

using namespace landingsites;

namespace {

constexpr const char* kLoadMessage = "Possible Error: Please State.dat File";
constexpr const char* kSearchMessage = "Possible Input Error: Please Check Input Values";
constexpr const char* kNotFoundMessage = "Identifier Not Found";

// Indexes into paletteColor. Green outlines every mark, brown fills the centre marks, and cyan
// fills the other airports.
constexpr int kPlotGreen = 2;
constexpr int kPlotCyan = 3;
constexpr int kPlotBrown = 6;

// The progress strip steps every kScanStep records of the kExpectedAirports it plans for.
constexpr int kScanStep = 25;
constexpr int kExpectedAirports = 5100;
// What the distance boxes hold until the user types another.
constexpr const char* kDefaultSearchDistance = "50";

// The plot's background: a pale chart of open country with a north arrow in its corner,
// under the airports the searches draw.
QImage plotBackground(QSize size) {
    // The gradient fills every pixel of the RGB32 image, so nothing uninitialised shows through.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient land(0, 0, size.width(), size.height());
    land.setColorAt(0, QColor(226, 238, 214));
    land.setColorAt(0.6, QColor(238, 234, 212));
    land.setColorAt(1, QColor(232, 222, 200));
    p.fillRect(image.rect(), land);
    const double w = size.width(), h = size.height();
    p.setPen(QPen(QColor(160, 190, 220), 2));
    QPainterPath river;
    river.moveTo(0, h * 0.78);
    // The river runs from 78% of the height at the left edge to 70% at the right edge. In a
    // 360-pixel plot, it starts at y 280.8 and ends at y 252.
    river.cubicTo(w * 0.25, h * 0.62, w * 0.55, h * 0.95, w, h * 0.7);
    p.drawPath(river);
    // North arrow, top right.
    const double x = w - 18, top = 8;
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(90, 90, 90));
    p.drawPolygon(QPolygonF({QPointF(x, top), QPointF(x - 5, top + 14), QPointF(x + 5, top + 14)}));
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(x - 8, top + 15, 16, 12), Qt::AlignCenter, "N");
    return image;
}

QLabel* caption(QWidget* parent, const QString& forControl, const QString& text, int left, int top, int width) {
    // The caption is named after its control and dropped 45 twips below the control's top, so its
    // text lines up with the 315-high box beside it. A box at 330 gets its caption at 375.
    return makeLabel(parent, "Caption_" + forControl, text, left, top + 45, width, 255);
}

} // namespace

// Wide enough for the city list to show the longest line of the shipped city files.
Form7::Form7() : Form("Form7", "Search for Local Landing Sites", 11850, 8085, FormStyle{.hasMenu = true}) {
    QWidget* c = client();
    const int width = clientWidthTwips();
    constexpr int kRight = 5640;
    // rightWidth keeps a 120-twip margin at the right. With a client 11700 twips wide, the right
    // column is 5940 wide.
    const int rightWidth = width - kRight - 120;

    plot_ = new PictureBox(c, "Picture2", 120, 120, 5400, 3720);
    plot_->setPicture(plotBackground(plot_->size()));
    plot_->setCursor(Qt::CrossCursor);
    plot_->setDrawWidth(3);
    plot_->setForeColor(paletteColor(0));
    // The handlers keep only the last two, double-valued coordinates and drop the two integer
    // arguments.
    connect(plot_, &PictureBox::mouseDown, this, [this](int, int, double x, double y) { Picture2_MouseDown(x, y); });
    connect(plot_, &PictureBox::mouseMove, this, [this](int, int, double x, double y) { Picture2_MouseMove(x, y); });

    // Around an airport.
    makeFrame(c, "Frame1", "Airports near Airport", kRight, 60, rightWidth, 1320);
    caption(c, "Text1", "Identifier", kRight + 120, 330, 900);
    centreIdentifierBox_ = makeTextBox(c, "Text1", "", kRight + 1020, 330, 1140, 315);
    caption(c, "Text2", "Distance", kRight + 2280, 330, 780);
    // This width ends the box 120 twips inside the frame: kRight + 3060 + (rightWidth - 3180) =
    // kRight + rightWidth - 120.
    airportDistanceBox_ = makeTextBox(c, "Text2", "", kRight + 3060, 330, rightWidth - 3180, 315);
    airportStateLimitedCheck_ = makeCheck(c, "Check1", "State Limited", kRight + 120, 810, 1560, 315);
    auto* searchAirport = makeButton(c, "Command1", "Search Apt/Apt", kRight + 1980, 780, rightWidth - 2100, 375);
    connect(searchAirport, &QPushButton::clicked, this, &Form7::Command1_Click);

    // Around a position.
    makeFrame(c, "Frame2", "Airports Near Cities", kRight, 1440, rightWidth, 2400);
    caption(c, "Text7", "City Name", kRight + 120, 1710, 900);
    cityNameBox_ = makeTextBox(c, "Text7", "", kRight + 1020, 1710, rightWidth - 1140, 315);
    caption(c, "Text8", "Latitude", kRight + 120, 2070, 900);
    latitudeBox_ = makeTextBox(c, "Text8", "", kRight + 1020, 2070, rightWidth - 1140, 315);
    caption(c, "Text9", "Longitude", kRight + 120, 2430, 900);
    longitudeBox_ = makeTextBox(c, "Text9", "", kRight + 1020, 2430, rightWidth - 1140, 315);
    caption(c, "Text11", "State", kRight + 120, 2790, 900);
    stateBox_ = makeTextBox(c, "Text11", "", kRight + 1020, 2790, 1860, 315);
    caption(c, "Text10", "Distance", kRight + 3000, 2790, 780);
    positionDistanceBox_ = makeTextBox(c, "Text10", "", kRight + 3780, 2790, rightWidth - 3900, 315);
    positionStateLimitedCheck_ = makeCheck(c, "Check2", "State Limited", kRight + 120, 3270, 1560, 315);
    auto* searchPosition = makeButton(c, "Command2", "Search City/Apt", kRight + 1980, 3240, rightWidth - 2100, 375);
    connect(searchPosition, &QPushButton::clicked, this, &Form7::Command2_Click);

    // What the last search found.
    caption(c, "Text3", "Number Found", 120, 4080, 1140);
    foundCountBox_ = makeTextBox(c, "Text3", "", 1260, 4080, 720, 315);
    makeFrame(c, "Frame3", "Nearest Airport", 2160, 3900, width - 2280, 720);
    caption(c, "Text4", "Name", 2280, 4200, 540);
    nearestIdentifierBox_ = makeTextBox(c, "Text4", "", 2820, 4200, 1200, 315);
    caption(c, "Text5", "True Course", 4140, 4200, 1020);
    nearestCourseBox_ = makeTextBox(c, "Text5", "", 5160, 4200, 900, 315);
    caption(c, "Text6", "Distance", 6180, 4200, 780);
    nearestDistanceBox_ = makeTextBox(c, "Text6", "", 6960, 4200, 900, 315);

    // States and their cities, each with its status strip underneath.
    constexpr int kListTop = 4980, kListHeight = 1995, kStateWidth = 3600;
    makeLabel(c, "Label1", "Select State and then Select City", 120, 4710, kStateWidth, 255);
    stateList_ = makeListBox(c, "List2", 120, kListTop, kStateWidth, kListHeight);
    connect(stateList_, &QListWidget::itemClicked, this, &Form7::List2_Click);
    makeLabel(c, "Label2", "City Listing for Slected State", 3840, 4710, width - 3960, 255);
    cityList_ = makeListBox(c, "List3", 3840, kListTop, width - 3960, kListHeight);
    connect(cityList_, &QListWidget::itemClicked, this, &Form7::List3_Click);

    // The strips sit 60 twips under the lists, at 4980 + 1995 + 60 = 7035.
    constexpr int kStripTop = kListTop + kListHeight + 60;
    phaseStrip_ = new StatusStrip(c, "Picture3", 120, kStripTop, kStateWidth, 255);
    phaseStrip_->setForeColor(paletteColor(1));
    phaseStrip_->setDrawWidth(3);
    statusStrip_ = new StatusStrip(c, "Picture1", 3840, kStripTop, width - 3960, 255);
    statusStrip_->setForeColor(paletteColor(4));
    statusStrip_->setDrawWidth(3);

    addOpeningCommand("hhhhhhh", "&Help", "Form51");

    // Until the first search the plot is the frame of a search distance of 0, so the
    // pointer read-out measures from (5, 5) in the units it will later use.
    preparePlot(0);
}

void Form7::load() {
    // Each step stands on its own: a program whose preferences were never saved has no
    // loc.dat or crft.dat, and still gets its distances, limits and states.
    bool failed = false;
    // A failed step only sets the flag. Later steps still run, and one message at the end covers
    // any number of failures.
    auto step = [&](auto&& body) { failed |= !silently(body); };
    step([&] {
        AppState::makeProgramFolderCurrent();
        const HomeLocation home =
            readHomeLocation(AppState::file(kHomeLocationFile), HomeLocation::throughHomePosition);
        centreIdentifierBox_->setText(qtext(home.departureIdentifier));
    });
    // The defaults are set outside the steps, so they are in place even when reading the
    // preferences fails.
    airportDistanceBox_->setText(kDefaultSearchDistance);
    airportStateLimitedCheck_->setChecked(true);
    positionStateLimitedCheck_->setChecked(true);
    positionDistanceBox_->setText(kDefaultSearchDistance);
    step([&] { cities::addStateLines(stateList_); });
    step([&] { distanceUnits_ = readAircraftProfile(AppState::file(kAircraftProfileFile)).distanceUnit(); });
    if (failed) beepAndShow(kLoadMessage)(Failure("load"));
}

void Form7::List2_Click() {
    WaitCursor hourglass;
    // No item selected means no change. Failures are swallowed here, since listStateCities reports
    // its own with a beep and message.
    silently([&] {
        QListWidgetItem* item = stateList_->currentItem();
        if (!item) return;
        const cities::StateChoice state = cities::splitStateLine(stdtext(item->text()));
        // The state name goes into the state box, which Command2_Click later reads as the state
        // limit.
        stateBox_->setText(qtext(state.stateName));
        cities::listStateCities(
            state, cityList_, statusStrip_,
            [&](int count) { return QString("Identified %1 %2 cities").arg(count).arg(qtext(state.stateName)); },
            cities::CityFileFailure::BeepAndMessage);
    });
}

void Form7::List3_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            QListWidgetItem* item = cityList_->currentItem();
            if (!item) return;
            const cities::CityChoice city = cities::splitCityLine(stdtext(item->text()));
            // The hemisphere letters N and W give the boxes the dd-mm-ss form that Command2_Click
            // parses.
            const std::string latitude = formatCoordinateText(city.latitude, 'N');
            const std::string longitude = formatCoordinateText(city.longitude, 'W');
            cityNameBox_->setText(qtext(city.cityName));
            latitudeBox_->setText(qtext(latitude));
            longitudeBox_->setText(qtext(longitude));
        },
        beepAndShow(cities::kCityLineMessage));
}

void Form7::Command1_Click() {
    WaitCursor hourglass;
    // The tally and the two flags outlive the guarded body, so the failure handler can tell how
    // far the search got.
    std::optional<SearchTally> tally;
    bool scanning = false;
    bool writing = false;
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const std::filesystem::path database = AppState::file("data.dat");
            // Two readers are used. The first stops at the first match, and the second scans the
            // whole file from its start.
            auto firstPass = RecordReader<AirportRecord>::fromFile(database);
            const std::string key = trim(stdtext(centreIdentifierBox_));
            SearchSettings search;
            search.searchDistance = searchDistanceFromBox(stdtext(airportDistanceBox_));
            search.distanceUnits = distanceUnits_;
            // searchDistance_ is stored before preparePlot so that drawing and the read-out use
            // the distance of this search.
            searchDistance_ = search.searchDistance;

            QListWidget* list = openResultList();
            tally.emplace(Search::AroundAirport, key);
            preparePlot(search.searchDistance);
            std::optional<AirportRecord> centre;
            {
                // This progress lives only for the identifier pass. The airport pass below starts
                // a fresh one from zero.
                ScanProgress progress(*statusStrip_, kScanStep, kExpectedAirports);
                phaseStrip_->showLine("Identifier");
                centre = findFirstRecord(firstPass, key, [&] { progress.step(); });
            }
            if (!centre) {
                Services::messages().show(kNotFoundMessage);
                statusStrip_->showLine("Airport ID Not Found");
                // Keep leaves the status strip showing "Airport ID Not Found". No scratch file is
                // written, so plotShowsScratch_ stays false from preparePlot.
                showOutcome(*tally, "Closest airport found is called ", NearestStatus::Keep);
                tally.reset(); // tandrok.tmp keeps the previous search's airports
                return;
            }
            search.centre = parsePosition(centre->latitude, centre->longitude);
            // The limit is the centre airport's own state, and only when the box is checked.
            if (airportStateLimitedCheck_->isChecked()) search.stateLimit = centre->stateName;

            auto secondPass = RecordReader<AirportRecord>::fromFile(database);
            ScanProgress progress(*statusStrip_, kScanStep, kExpectedAirports);
            phaseStrip_->showLine("Airports");
            // scanning is set just before the scan and writing just before the write, marking the
            // two phases searchFailed distinguishes.
            scanning = true;
            scanAirports(
                secondPass, search, [&] { progress.step(); },
                [&](const LocalAirportRecord& r) { take(*tally, list, r, Search::AroundAirport); });
            writing = true;
            commitScratch(*tally);
            showOutcome(*tally, "Closest airport found is called ", NearestStatus::Describe);
        },
        [&](const std::exception&) { searchFailed(tally ? &*tally : nullptr, scanning, writing); });
}

void Form7::Command2_Click() {
    WaitCursor hourglass;
    std::optional<SearchTally> tally;
    bool scanning = false;
    bool writing = false;
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            SearchSettings search;
            // A centre that cannot be a position ("43-99-99N", "95-00-00N") is refused before
            // anything is cleared, searched or written.
            search.centre = parseTypedPosition(stdtext(latitudeBox_), stdtext(longitudeBox_));
            search.searchDistance = searchDistanceFromBox(stdtext(positionDistanceBox_));
            search.distanceUnits = distanceUnits_;
            searchDistance_ = search.searchDistance;
            std::string state = stdtext(stateBox_);
            // A state code found in state.dat is replaced in the box and in the limit by its full
            // name. Any other text is used as typed.
            if (const auto name = stateNameForCode(state, AppState::file("state.dat"))) {
                state = *name;
                stateBox_->setText(qtext(state));
            }
            if (positionStateLimitedCheck_->isChecked()) search.stateLimit = state;

            QListWidget* list = openResultList();
            // No identifier is given here, since the centre is a position rather than an airport.
            tally.emplace(Search::AroundPosition);
            preparePlot(search.searchDistance);
            // The centre mark is drawn before the scan, so the airports are painted over it.
            drawCentreMarker(cityNameBox_->text());

            ScanProgress progress(*statusStrip_, kScanStep, kExpectedAirports);
            auto airports = RecordReader<AirportRecord>::fromFile(AppState::file("data.dat"));
            phaseStrip_->showLine("Airports");
            scanning = true;
            scanAirports(
                airports, search, [&] { progress.step(); },
                [&](const LocalAirportRecord& r) { take(*tally, list, r, Search::AroundPosition); });
            writing = true;
            commitScratch(*tally);
            showOutcome(*tally, "Nearest airport found is called", NearestStatus::Describe);
        },
        [&](const std::exception&) { searchFailed(tally ? &*tally : nullptr, scanning, writing); });
}

QListWidget* Form7::openResultList() {
    // The list is cleared and given its header before every search, so it only ever holds one
    // search's airports.
    QListWidget* list = showLocalList(kLocalAirportsForm);
    list->clear();
    addLines(list, listHeader());
    return list;
}

void Form7::take(SearchTally& tally, QListWidget* list, const LocalAirportRecord& airport, Search layout) {
    // The lines first: an airport whose runway lists cannot be read is neither kept nor drawn.
    const std::vector<std::string> lines = airportBlock(airport, layout, unitWord(distanceUnits_));
    // The return value of add picks the larger brown centre mark in drawAirport.
    const bool centre = tally.add(airport);
    addLines(list, lines);
    drawAirport(airport, centre);
}

void Form7::commitScratch(const SearchTally& tally) {
    writeScratchFile(AppState::file(kScratchFile), tally.scratchText());
    // The flag is set only after the write returns, so a failed write leaves plot clicks disabled.
    plotShowsScratch_ = true;
}

void Form7::showFound(const SearchTally* tally) {
    // A null tally blanks all four boxes. A tally with no nearest airport shows its count but
    // leaves the nearest-airport boxes empty.
    const auto* nearest = tally && tally->nearest().airport() ? &*tally->nearest().airport() : nullptr;
    foundCountBox_->setText(tally ? QString::number(tally->count()) : QString());
    nearestIdentifierBox_->setText(nearest ? qtext(nearest->identifier) : QString());
    nearestCourseBox_->setText(nearest ? qtext(nearest->trueCourse) : QString());
    nearestDistanceBox_->setText(nearest ? qtext(nearest->distance) : QString());
}

void Form7::showOutcome(const SearchTally& tally, const char* caption, NearestStatus status) {
    showFound(&tally);
    phaseStrip_->showLine(caption);
    // With Keep, the status strip still shows whatever the search last wrote there.
    if (status == NearestStatus::Describe) statusStrip_->showLine(qtext(tally.nearest().description()));
}

void Form7::searchFailed(const SearchTally* tally, bool scanning, bool writing) {
    if (tally) {
        // The list and plot were cleared, so the figures of the search before no longer
        // describe them: the boxes show the count and nearest of what a scan that broke
        // off took, and nothing when the scan had not begun or the search failed to keep
        // what it took.
        showFound(scanning && !writing ? tally : nullptr);
        // If the failure came before the write, what the scan took is still written so plot clicks
        // can list it. An error in that write is swallowed, so only the one message below appears.
        if (!writing) silently([&] { commitScratch(*tally); });
    }
    beepAndShow(kSearchMessage)(Failure("search"));
}

void Form7::preparePlot(float searchDistance) {
    // The flag is cleared first, so clicks list nothing from a plot that no longer matches the
    // scratch file.
    plotShowsScratch_ = false;
    const double size = plotSize(searchDistance);
    plot_->cls();
    plot_->setFillStyle(FillStyle::Solid);
    // Both axes run from 0 to the same size, so the plot is square in its units whatever the
    // search distance.
    plot_->setScale(0, 0, size, size);
    plot_->setFontName("Small Fonts");
    plot_->setFontBold(true);
    plot_->setFontSize(6);
}

void Form7::drawCentreMarker(const QString& label) {
    const double c = plotCentre(searchDistance_);
    plot_->setFillColor(paletteColor(kPlotBrown));
    plot_->setFillStyle(FillStyle::Cross);
    // The centre gets a cross-hatched brown circle of radius 2.5, with its label placed 3 units
    // off along y.
    plot_->circle(c, c, 2.5, paletteColor(kPlotGreen));
    plot_->setCurrent(c, c + 3);
    plot_->print(label);
    // Solid fill is restored so that airports drawn afterwards are not cross-hatched.
    plot_->setFillStyle(FillStyle::Solid);
}

void Form7::drawAirport(const LocalAirportRecord& airport, bool centre) {
    // The position comes from the record's true course and distance from the centre, both parsed
    // from text.
    const PlotPoint at = plotPosition(searchDistance_, parseNumber(airport.trueCourse), parseNumber(airport.distance));
    plot_->setFillColor(paletteColor(kPlotCyan));
    // Cyan was set first, so only a centre airport is switched to brown, drawn larger, and
    // labelled 3 units off. Other airports get a radius-1 circle labelled at the point itself.
    if (centre) {
        plot_->setFillColor(paletteColor(kPlotBrown));
        plot_->circle(at.x, at.y, 2, paletteColor(kPlotGreen));
        plot_->setCurrent(at.x, at.y + 3);
    } else {
        plot_->circle(at.x, at.y, 1, paletteColor(kPlotGreen));
        plot_->setCurrent(at.x, at.y);
    }
    plot_->print(qtext(airport.identifier));
}

void Form7::Picture2_MouseDown(double x, double y) {
    WaitCursor hourglass;
    guarded(
        [&] {
            // The click lists only what the plot shows: nothing before the first search,
            // nothing after one that found no centre.
            if (!plotShowsScratch_) return;
            // The whole scratch file is read. Every record under the pointer is added, so
            // overlapping marks yield several airports.
            auto records = RecordReader<LocalAirportRecord>::fromFile(AppState::file(kScratchFile));
            while (!records.atEnd()) {
                const LocalAirportRecord r = records.next();
                if (!plotHit(r, x, y)) continue;
                // Each airport under the pointer, its distance in the units it was searched in.
                addToLocalAirportData(airportBlock(r, Search::AroundAirport, unitWord(unitsOf(r.distanceUnits))));
            }
        },
        beepOnly);
}

void Form7::Picture2_MouseMove(double x, double y) {
    silently([&] {
        // The nearest-airport line is erased while the pointer moves, and the read-out replaces
        // the phase caption.
        statusStrip_->cls();
        phaseStrip_->showLine(qtext(pointerReadout(searchDistance_, distanceUnits_, x, y)));
    });
}

} // namespace trelkin
