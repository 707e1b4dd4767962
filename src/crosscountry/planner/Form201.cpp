/*
 * Builds and drives the cross-country planner window, the fuel conditions window it fills, and two
 * help windows. A calculation runs in order: it finds both airports, fixes the route, draws the
 * first plot frame, runs the airport and nav aid passes that write the track files, and then works
 * out wind and fuel into Form204. The route_ member and the two file flags are shared state
 * between calculate and the scroll bar's redraw. Without a finished pass these guards keep the
 * plot from showing points of another calculation. Mouse moves over the plot write distance, time
 * and fuel read-outs to the planner's strips and to the route plan's strip.
 */
#include "crosscountry/planner/Form201.h"

#include "common/Coordinates.h"
#include "common/ItemLine.h"
#include "common/NumberText.h"
#include "common/PlotSymbols.h"
#include "common/Settings.h"
#include "crosscountry/enlargement/Form58.h"
#include "crosscountry/pathlists/Form202.h"
#include "crosscountry/planner/FuelAnalysis.h"
#include "crosscountry/planner/PlannerHandoff.h"
#include "crosscountry/planner/TrackPlotDrawing.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/PictureBox.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/StatusStrip.h"
#include "platform/SymbolReplay.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

namespace trelkin {

namespace {

// Messages shown to the user; each failure path below picks one, and kCalculateFirst also marks
// the status strip when a redraw cannot be made.
constexpr const char* kLoadMessage = "Unexpected error; Check crft.dat file";
constexpr const char* kInputMessage = "Possible Input Error: Please Check Input Values";
constexpr const char* kPlotMessage = "Unexpected Error:  Check Input Data or Recalculate Parameters";
constexpr const char* kCalculateFirst = "Calculate Parameters before Moving Map Scroll Bar";
constexpr const char* kNoTrackWidth = "Track Width Must Be Greater Than Zero";
constexpr const char* kNoGroundSpeed = "Ground Speed Zero or Less: Head Wind Exceeds Airspeed";
constexpr const char* kNoReserve = "Total Fuel Must Exceed One Hour of Fuel Flow";

// The progress strip steps every kScanStep records of the count a scan plans for.
constexpr int kScanStep = 25;
// Record counts each scan plans its progress against, one for the airport database and one for the
// nav aid pass.
constexpr int kExpectedAirports = 5100;
constexpr int kExpectedNavAids = 2800;

// The plot's window along the track, in distance units.
constexpr int kPlotSpan = 100;

// Left edge and width in twips shared by the plot, its scroll bar and both strips, so all four
// line up in one column.
constexpr int kPictureLeft = 60;
constexpr int kPictureWidth = 9612;

// Where the label of the window's own caption stands beside a control.
QLabel* caption(QWidget* parent, const QString& forControl, const QString& text, int left, int top, int width) {
    // The label is named after the control it captions and stands 30 twips lower than the
    // control's top, 240 high against the text box's 285.
    return makeLabel(parent, "Caption_" + forControl, text, left, top + 30, width, 240);
}

// Section headings are bold and in palette colour 1, unlike the plain captions.
QLabel* heading(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
    QLabel* label = makeLabel(parent, name, text, left, top, width, 240);
    setLettering(label, "MS Sans Serif", 8.25, LetterWeight::Bold);
    setTextColor(label, paletteColor(1));
    return label;
}

// The picture laid over the output panel until the first calculation: a light aircraft
// climbing out over a horizon.
QImage outputPanelPicture(QSize size) {
    // Painted once at construction: a vertical sky gradient, a curved ground band across the lower
    // fifth, a tilted aircraft and a caption.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(40, 80, 160));
    sky.setColorAt(0.7, QColor(170, 200, 235));
    sky.setColorAt(1, QColor(235, 225, 190));
    p.fillRect(image.rect(), sky);
    const double w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 110, 60));
    QPainterPath ground;
    ground.moveTo(0, h);
    ground.lineTo(0, h * 0.8);
    ground.cubicTo(w * 0.3, h * 0.72, w * 0.6, h * 0.9, w, h * 0.78);
    ground.lineTo(w, h);
    p.drawPath(ground);
    // The aircraft is drawn around its own origin at 55% across and 35% down; with the nose at the
    // right, rotate(-12) turns it counterclockwise so the nose rises.
    p.translate(w * 0.55, h * 0.35);
    p.rotate(-12);
    p.setBrush(QColor(245, 245, 245));
    // Every aircraft part scales with s, a tenth of the shorter side: for a 152 by 100 image s is
    // 10, so the fuselage is 50 by 6.
    const double s = std::min(w, h) / 10;
    p.drawRoundedRect(QRectF(-2.5 * s, -0.3 * s, 5 * s, 0.6 * s), 0.3 * s, 0.3 * s);              // fuselage
    // The wing rectangle is stretched 2.4 s up and down, giving a 1.2 s by 5.04 s bar across the
    // fuselage as seen from above.
    p.drawRect(QRectF(-0.6 * s, -0.12 * s, 1.2 * s, 0.24 * s).adjusted(0, -2.4 * s, 0, 2.4 * s)); // wing
    p.drawRect(QRectF(-2.5 * s, -0.9 * s, 0.4 * s, 0.8 * s));                                     // fin
    p.setPen(QColor(20, 30, 60));
    QFont f = p.font();
    f.setBold(true);
    // The caption's pixel size follows s but never drops below 8.
    f.setPixelSize(std::max(8, static_cast<int>(s * 0.9)));
    // The transform is reset so the caption is neither moved nor rotated with the aircraft.
    p.resetTransform();
    p.setFont(f);
    p.drawText(QRectF(0, h * 0.82, w, h * 0.18), Qt::AlignCenter, "Trelkin+ Cross Country");
    return image;
}

// A box's number in single precision. Throws Failure when it holds none.
float single(const QLineEdit* box) { return parseSingle(stdtext(box)); }

} // namespace

// Lays out every control in twips, wires the plot's mouse and the scroll bar to their handlers,
// and adds the menu commands; values are filled in by load, not here.
Form201::Form201()
    : Form("Form201", "Cross Country Planner", 9840, 6270, FormStyle{.minimizeBox = true, .hasMenu = true}) {
    QWidget* c = client();

    trackPlot_ = new PictureBox(c, "Picture1", kPictureLeft, 60, kPictureWidth, 2052);
    trackPlot_->setBackColor(bgrColor(kPlotYellow));
    trackPlot_->setCursor(Qt::CrossCursor);
    trackPlot_->setFontName("Small Fonts");
    trackPlot_->setFontBold(true);
    trackPlot_->setDrawWidth(2);
    // Both mouse handlers drop the two integer arguments and take the two doubles, which they use
    // as plot coordinates along and across the track.
    connect(trackPlot_, &PictureBox::mouseMove, this,
            [this](int, int, double x, double y) { Picture1_MouseMove(x, y); });
    connect(trackPlot_, &PictureBox::mouseDown, this, [this](int, int, double x, double) { Picture1_MouseDown(x); });

    trackScroll_ = new QScrollBar(Qt::Horizontal, c);
    trackScroll_->setObjectName("HScroll1");
    trackScroll_->setGeometry(twipsRect(kPictureLeft, 2130, kPictureWidth, 255));
    // The scroll value is the right edge of a kPlotSpan-wide window, so a minimum of 100 keeps the
    // left edge at 0 or more; the starting 200 shows 100 to 200.
    trackScroll_->setRange(100, 3000);
    trackScroll_->setSingleStep(25);
    trackScroll_->setPageStep(100);
    trackScroll_->setValue(200);
    // A change is reported once the user lets go of the thumb, not while dragging it.
    trackScroll_->setTracking(false);
    connect(trackScroll_, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });

    auto* title = makeLabel(c, "Label19", "Cross Country Track Plotting Function Constraints", 60, 2450, 6000, 260);
    setLettering(title, "MS Sans Serif", 9.75, LetterWeight::Bold);
    setTextColor(title, paletteColor(4));

    // Makes the text box "Text<number>", 285 twips high, at the given place.
    auto text = [&](int number, int left, int top, int width) {
        return makeTextBox(c, QString("Text%1").arg(number), "", left, top, width, 285);
    };

    heading(c, "Label1", "Airport ID Input", 60, 2760, 2300);
    caption(c, "Text1", "From:", 60, 3030, 600);
    departureBox_ = text(1, 700, 3030, 1500);
    caption(c, "Text2", "To:", 60, 3390, 600);
    destinationBox_ = text(2, 700, 3390, 1500);
    caption(c, "Text3", "Track Width", 60, 3750, 1400);
    trackWidthBox_ = text(3, 1500, 3750, 700);
    caption(c, "Text9", "Rwy Lgths >", 60, 4110, 1400);
    minimumRunwayBox_ = text(9, 1500, 4110, 700);

    heading(c, "Label5", "Weather Data Input", 2460, 2760, 2400);
    caption(c, "Text4", "Wind Speed (Kts)", 2460, 3030, 1750);
    windSpeedBox_ = text(4, 4260, 3030, 600);
    caption(c, "Text5", "Wind Direction (True)", 2460, 3390, 1750);
    windDirectionBox_ = text(5, 4260, 3390, 600);
    airportsCheck_ = makeCheck(c, "Check1", "Airports", 2460, 3750, 1150, 270);
    navAidsCheck_ = makeCheck(c, "Check2", "Nav Aids", 3660, 3750, 1200, 270);
    stateLimitedCheck_ = makeCheck(c, "Check3", "State Limited Search", 2460, 4050, 2400, 270);
    courseFunctionCheck_ = makeCheck(c, "Check4", "Course Function", 2460, 4350, 2400, 270);

    heading(c, "Label8", "Aircraft Data Input", 5000, 2760, 2300);
    airspeedLabel_ = makeLabel(c, "Label9", "Airspeed (mph)", 5000, 3060, 1550, 240);
    airspeedBox_ = text(6, 6600, 3030, 700);
    caption(c, "Text7", "Fuel gph", 5000, 3390, 1550);
    fuelFlowBox_ = text(7, 6600, 3390, 700);
    caption(c, "Text8", "Total Fuel (gals)", 5000, 3750, 1550);
    totalFuelBox_ = text(8, 6600, 3750, 700);
    auto* calculate = makeButton(c, "Command1", "Calculate Parameters", 5000, 4110, 2300, 480);
    connect(calculate, &QPushButton::clicked, this, &Form201::Command1_Click);

    heading(c, "Label12", "Output Parameters", 7440, 2760, 2280);
    // Makes one output row: a caption at 7440 and an empty value label at 8700 in palette colour
    // 4; the value label is returned for the results.
    auto output = [&](const char* name, const char* text, int top) {
        makeLabel(c, QString("Caption_") + name, text, 7440, top, 1250, 240);
        QLabel* value = makeLabel(c, name, "", 8700, top, 1000, 240);
        setTextColor(value, paletteColor(4));
        return value;
    };
    courseLabel_ = output("Label17", "True Course", 3060);
    distanceLabel_ = output("Label20", "Distance", 3360);
    groundSpeedLabel_ = output("Label21", "Ground Speed", 3660);
    timeEnrouteLabel_ = output("Label22", "Time Enroute", 3960);
    // The picture covers the whole output panel's rectangle; raise puts it above the labels made
    // before it, and Command1_Click hides it.
    outputPanelCover_ = makeImage(c, "Image1", outputPanelPicture(twipsSize(2280, 1500)), 7440, 2760, 2280, 1500);
    outputPanelCover_->raise();

    phaseStrip_ = new StatusStrip(c, "Picture2", kPictureLeft, 4680, kPictureWidth, 240);
    phaseStrip_->setForeColor(paletteColor(4));
    auto* searching = makeLabel(c, "Label18", "SEARCHING DATA BASE", 60, 4980, 3000, 220);
    setLettering(searching, "MS Sans Serif", 7.8, LetterWeight::Bold);
    statusStrip_ = new StatusStrip(c, "Picture3", kPictureLeft, 5220, kPictureWidth, 260);
    statusStrip_->setForeColor(paletteColor(1));
    statusStrip_->setDrawWidth(20);

    // Each command opens the window named in its third argument.
    addOpeningCommand("fpfllll", "&Flight Planning Form", "Form22");
    addOpeningCommand("epfgggg", "&Enroute Planning Form", "Form23");
    addOpeningCommand("cpphelp", "&Help", "Form53");
}

// Fills the boxes from the aircraft profile and home location files, writes the notices onto the
// empty plot and sets its starting scale.
void Form201::load() {
    // An exception from any step ends the lambda there, and beepAndShow reports kLoadMessage.
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            minimumRunwayBox_->setText("2500");
            const AircraftProfile profile = readAircraftProfile(AppState::file(kAircraftProfileFile));
            // The profile's distance unit is kept for every later calculation and read-out, and
            // names the airspeed label's unit.
            distanceUnit_ = profile.distanceUnit();
            airspeedLabel_->setText(qtext("Airspeed (" + speedWord(distanceUnit_) + ")"));
            const HomeLocation home =
                readHomeLocation(AppState::file(kHomeLocationFile), HomeLocation::throughHomePosition);
            // Each profile value is parsed and formatted again, so the box shows the formatted
            // number rather than the file's raw text.
            auto number = [](const std::string& text) { return qtext(formatSingle(itemSingle(text))); };
            fuelFlowBox_->setText(number(profile.fuelFlowGph));
            totalFuelBox_->setText(number(profile.totalFuel));
            windSpeedBox_->setText(number(home.defaultWindSpeed));
            windDirectionBox_->setText(number(home.defaultWindDirection));
            airspeedBox_->setText(number(profile.cruiseSpeed));
            departureBox_->setText(qtext(home.departureIdentifier));
            destinationBox_->setText("???");
            for (QCheckBox* check : {airportsCheck_, navAidsCheck_, stateLimitedCheck_, courseFunctionCheck_})
                check->setChecked(true);

            trackPlot_->setForeColor(paletteColor(4));
            trackPlot_->setFontBold(true);
            // Five empty lines move the print position down before the first notice.
            for (int i = 0; i < 5; ++i) trackPlot_->print("");
            for (const char* notice : {"No Controlled Airspace Information Provided", "Only Longest Runway Shown",
                                       "Always Consult Latest Charts For Navigational Information"}) {
                // Centres each notice: x is half of what the plot's width leaves beside the text,
                // and y stays where the last print left it.
                trackPlot_->setCurrent((trackPlot_->scaleWidth() - trackPlot_->textWidth(notice)) * 0.5,
                                       trackPlot_->currentY());
                trackPlot_->print(notice);
            }
            trackWidthBox_->setText("25");
            // The height 50 is twice the default track width of 25, the same 0 to 2w scale
            // drawFirstPlotFrame uses after a calculation.
            trackPlot_->setScale(0, 0, planner::kFirstPlotSpan, 50);
        },
        beepAndShow(kLoadMessage));
}

// The wait cursor lasts for the whole calculation; an exception from it is reported with
// kInputMessage.
void Form201::Command1_Click() {
    WaitCursor hourglass;
    guarded([&] { calculate(); }, beepAndShow(kInputMessage));
    // Runs once guarded returns, so the cover also goes when calculate stops early on an unknown
    // identifier or a bad width.
    outputPanelCover_->hide();
}

void Form201::calculate() {
    trackPlot_->setLineStyle(LineStyle::Solid);
    // The status strip shows kCalculateFirst and is repainted at once, before the long database
    // scan holds up the window.
    statusStrip_->cls();
    statusStrip_->setScale(0, 0, 100, 2);
    statusStrip_->setCurrent(10, 0);
    statusStrip_->print(kCalculateFirst);
    statusStrip_->refreshNow();
    // From here on the track files may change: nothing is drawn from them until this
    // calculation has written them.
    route_.reset();
    airportFilesCurrent_ = false;
    navAidFilesCurrent_ = false;

    // The path lists belong to windows of their own; they are cleared when they exist.
    clearPathLists();
    // Whatever stops this calculation, no figure of the last one may stay beside it.
    windows().form<Form204>("Form204")->clearConditions();

    AppState::makeProgramFolderCurrent();
    // Identifiers are trimmed, so spaces typed around them do not stop a match.
    const std::string departure = trim(stdtext(departureBox_));
    const std::string destination = trim(stdtext(destinationBox_));
    trackPlot_->setForeColor(paletteColor(0));
    phaseStrip_->cls();
    statusStrip_->cls();
    phaseStrip_->showLine("Identifier");

    planner::EndPoints ends;
    {
        // The progress object lives only for this block, ending the identifier scan's progress
        // before the results are checked.
        ScanProgress progress(*statusStrip_, kScanStep, kExpectedAirports);
        ends = planner::findEndPoints(AppState::file(planner::kAirportDatabase), departure, destination,
                                      [&] { progress.step(); });
    }
    // The destination is checked first: when both identifiers are missing, only the destination is
    // reported.
    if (!ends.destination) {
        Services::messages().show("To Airport Identifier Not Found");
        statusStrip_->showLine("To Airport ID Not in Data Base");
        return;
    }
    if (!ends.departure) {
        Services::messages().show("From Airport Identifier Not Found");
        statusStrip_->showLine("From Airport ID Not in Data Base");
        return;
    }

    // Course and distance are shown before the width is checked, so they stay on screen even when
    // the width is rejected.
    const planner::Route route = planner::makeRoute(*ends.departure, *ends.destination, distanceUnit_);
    courseLabel_->setText(qtext(planner::courseText(route)));
    distanceLabel_->setText(qtext(planner::distanceText(route)));
    // A corridor without width finds nothing and cannot be drawn.
    const float width = single(trackWidthBox_);
    // Written as !(width > 0) so a width of 0, a negative one or NaN all stop here; route_ then
    // stays empty from the reset above.
    if (!(width > 0)) {
        groundSpeedLabel_->clear();
        timeEnrouteLabel_->clear();
        Services::messages().show(kNoTrackWidth);
        return;
    }
    route_ = route;
    drawFirstPlotFrame(route, width);

    const planner::CorridorFrame frame = route.frame(width);
    // The state-limited choice goes with the departure airport's state, the only state such a
    // search keeps.
    const planner::PassOptions options{stateLimitedCheck_->isChecked(), ends.departure->stateName};
    const double w = static_cast<double>(width);

    // Each airport found is plotted at its distance along the track and at w plus its cross-track
    // offset, so the centre line at w splits the corridor.
    if (airportsCheck_->isChecked()) {
        beginAirportPathList();
        phaseStrip_->cls();
        statusStrip_->cls();
        phaseStrip_->showLine("Airports");
        ScanProgress progress(*statusStrip_, kScanStep, kExpectedAirports);
        planner::airportPass(
            AppState::currentFolder(), route, frame, options, [&] { progress.step(); },
            [&](const AirportRecord& airport, const planner::CorridorPlace& place) {
                replaySymbol(*trackPlot_, symbols::firstPlotAirport(place.alongTrack, w + place.crossTrackOffset,
                                                                    airport.identifier));
            });
        // Set only after the pass returns: if it throws, the flag stays false and redrawPlot never
        // draws a half-written file.
        airportFilesCurrent_ = true;
        fillAirportPathList(AppState::currentFolder(), route.distance, distanceUnit_);
    }

    if (navAidsCheck_->isChecked()) {
        beginNavAidPathList();
        // Nav aid symbols are drawn unfilled and in a 6-point font, smaller than the airport
        // labels.
        trackPlot_->setFillStyle(FillStyle::Transparent);
        trackPlot_->setFontSize(6);
        phaseStrip_->cls();
        statusStrip_->cls();
        phaseStrip_->showLine("Nav Aids");
        ScanProgress progress(*statusStrip_, kScanStep, kExpectedNavAids);
        // A single object serves every nav aid of the pass, so whatever it keeps carries from one
        // symbol to the next.
        symbols::FirstPlotNavAids sides;
        planner::navAidPass(
            AppState::currentFolder(), route, frame, options, [&] { progress.step(); },
            [&](const NavAidRecord& navAid, const planner::CorridorPlace& place) {
                replaySymbol(*trackPlot_, sides.symbol(place.alongTrack, w + place.crossTrackOffset, navAid.identifier,
                                                       navAid.facilityType, navAid.frequency));
            });
        navAidFilesCurrent_ = true;
        fillNavAidPathList(AppState::currentFolder(), route.distance, distanceUnit_);
    }

    // Reached whether or not either pass ran, so wind and fuel are worked out even with both boxes
    // unchecked.
    analyseFuel(route);
}

// Clears the plot and scales it 0 to kFirstPlotSpan across and 0 to 2w down, so the centre line
// drawn at w lies mid-height.
void Form201::drawFirstPlotFrame(const planner::Route& route, float trackWidth) {
    const double w = static_cast<double>(trackWidth);
    trackPlot_->cls();
    trackPlot_->setScale(0, 0, planner::kFirstPlotSpan, 2 * w);
    trackPlot_->line(1, w, planner::kFirstPlotSpan, w, paletteColor(0));
    trackPlot_->setFontSize(8);
    trackPlot_->setForeColor(paletteColor(4));
    // The two ends of the route: the departure at the left, the destination where it
    // falls inside the first 150 units.
    trackPlot_->setCurrent(1, w - 5);
    trackPlot_->print(qtext(route.departure.identifier));
    if (route.distance < planner::kFirstPlotSpan) {
        // The destination label stands 10 units before its distance and 5 units on the other side
        // of the line from the departure's: for a distance of 80 and w of 25, it is at 70, 30 and
        // the departure at 1, 20.
        trackPlot_->setCurrent(route.distance - 10, w + 5);
        trackPlot_->print(qtext(route.destination.identifier));
    }
}

// Works out ground speed and time from the boxes and the route, then fills Form204 with fuel
// needed, tank use, range to the reserve and refuelling stops.
void Form201::analyseFuel(const planner::Route& route) {
    phaseStrip_->showLine("Wind Correction Calculation");
    statusStrip_->cls();

    planner::EnrouteInputs in;
    in.airspeed = single(airspeedBox_);
    in.windSpeedKnots = single(windSpeedBox_);
    in.windDirection = single(windDirectionBox_);
    in.course = route.course;
    in.distance = route.distance;
    in.distanceUnit = distanceUnit_;
    const planner::Enroute enroute = planner::enrouteWind(in);
    // Also rejects NaN; the fuel window is not opened on this path.
    if (!(enroute.groundSpeed > 0)) {
        // No time or fuel can follow from a head wind as strong as the airspeed.
        groundSpeedLabel_->clear();
        timeEnrouteLabel_->clear();
        phaseStrip_->cls();
        Services::messages().show(kNoGroundSpeed);
        return;
    }
    groundSpeedLabel_->setText(qtext(planner::groundSpeedText(enroute.groundSpeed, distanceUnit_)));
    timeEnrouteLabel_->setText(qtext(planner::timeEnrouteText(enroute.minutes)));

    phaseStrip_->showLine("Fuel Analysis");
    // Form204 is shown before its figures are written, so it is on screen even when a later step
    // stops the analysis.
    windows().show("Form204");
    auto* conditions = windows().form<Form204>("Form204");

    const float flow = single(fuelFlowBox_);
    const float total = single(totalFuelBox_);
    // A fuel flow of zero or less stops the analysis here, after ground speed and time are already
    // shown.
    require(flow > 0, "fuel flow not above 0");
    const double needed = planner::fuelNeeded(enroute.minutes, flow);
    // Fuel needed is shown before the reserve check, so it stays even when no range can follow.
    conditions->showFuelNeeded(planner::toTenths(needed));
    if (!planner::fuelCoversReserve(total, flow)) {
        // Without an hour's fuel in the tank there is no range to the reserve, and no
        // count of stops can be given.
        conditions->showNoReserve();
        phaseStrip_->cls();
        Services::messages().show(kNoReserve);
        return;
    }
    conditions->showTankUse(planner::gaugeUsedShare(total, needed));

    const double range = planner::oneHourReserveRange(enroute.groundSpeed, total, flow);
    conditions->showReserveRange(planner::toTenths(range));
    const long long stops = planner::refuelStops(route.distance, range);
    conditions->showRefuelStops(stops);
    // Candidates are listed only when the airport pass ran, since the refuel file comes from this
    // calculation's airport pass.
    if (stops == 0) {
        conditions->addRefuelLine("No Stops Needed");
    } else if (airportsCheck_->isChecked()) {
        const auto airports =
            planner::readTrackFile<planner::RefuelCandidateRecord>(AppState::file(planner::kRefuelFile));
        // A tank a hair above one hour of fuel makes thousands of short, overlapping stop
        // windows; the list stops at a length no pilot reads, so the window never hangs.
        int listed = 0;
        // listed counts lines written; the inner break fires on the candidate after the last
        // allowed one. With a limit of 3, three lines are added, the fourth candidate makes listed
        // 4, both loops end and "..." follows. Exactly three candidates give no "...".
        for (long long stop = 1; stop <= stops && listed <= planner::kMaxCandidateLines; ++stop) {
            const planner::StopWindow window = planner::stopWindow(stop, range, enroute.groundSpeed);
            for (const auto& airport : airports) {
                // Windows overlap, so one airport may be listed under more than one stop.
                if (!window.holds(airport.distanceValue())) continue;
                if (listed++ == planner::kMaxCandidateLines) break;
                conditions->addRefuelLine(planner::candidateLine(stop, airport));
            }
        }
        if (listed > planner::kMaxCandidateLines) conditions->addRefuelLine("...");
    }

    // "Done" appears only when the analysis reaches its end.
    phaseStrip_->showLine("Done");
    statusStrip_->cls();
}

void Form201::HScroll1_Change() {
    // The rollback puts redrawing_ back to false on any exit from this function, including an
    // exception from redrawPlot.
    if (redrawing_) return;
    QScopedValueRollback<bool> once(redrawing_, true);
    WaitCursor hourglass;
    // Any failure, such as no calculation yet in this run or an empty box, beeps, shows
    // kPlotMessage and writes kCalculateFirst to the status strip.
    guarded([&] { redrawPlot(); },
            [&](const std::exception&) {
                Services::messages().beep();
                Services::messages().show(kPlotMessage);
                statusStrip_->showLine(kCalculateFirst);
            });
}

void Form201::redrawPlot() {
    // The maximum is reset from the distance label's text on every redraw; this is what may move
    // the value and call the handler again.
    trackScroll_->setMaximum(planner::scrollMaximumFromLabel(stdtext(distanceLabel_->text())));

    const double trueCourse = planner::courseFromLabel(stdtext(courseLabel_->text()));
    const float minimumRunway = single(minimumRunwayBox_);
    // Checked after the labels and runway box are read, so a failure there is reported the same
    // way as a missing calculation.
    require(route_.has_value(), "no calculation in this run");

    // With the course function on, the route plan receives the wind and airspeed as the boxes read
    // now.
    if (courseFunctionCheck_->isChecked()) routeplan::useTrackData(trackConditions());

    trackPlot_->cls();
    trackPlot_->setForeColor(paletteColor(1));
    trackPlot_->setFontBold(true);
    const float width = single(trackWidthBox_);
    require(width > 0, "track width not above 0");
    const double w = static_cast<double>(width);
    // The window ends at the scroll value and starts kPlotSpan before it: a value of 350 shows 250
    // to 350.
    const double right = trackScroll_->value();
    const double left = right - kPlotSpan;
    trackPlot_->setScale(left, 0, right, 2 * w);

    trackPlot_->setLineStyle(LineStyle::Dash);
    trackPlot_->line(left, w, right, w, paletteColor(1));
    phaseStrip_->cls();
    statusStrip_->cls();
    phaseStrip_->showLine("Plotting Route");

    trackPlot_->setForeColor(paletteColor(2));
    // Five distance labels at 0, 25, 50, 75 and 100 into the window, printed at 90% of the height;
    // with w of 25 that is 45.
    for (int tick = 0; tick <= kPlotSpan; tick += 25) {
        trackPlot_->setCurrent(left + tick, 0.9 * 2 * w);
        trackPlot_->printNumber(left + tick);
    }
    trackPlot_->setForeColor(paletteColor(1));

    const planner::TrackView view{{left, right}, w, trueCourse, static_cast<double>(minimumRunway)};
    // Each kind is drawn only when its box is still checked and its pass wrote the file in this
    // calculation.
    if (airportsCheck_->isChecked() && airportFilesCurrent_)
        drawTrackAirports(
            *trackPlot_,
            planner::readTrackFile<planner::TrackAirportPlotRecord>(AppState::file(planner::kAirportPlotFile)), view,
            planner::AirportLabels::TrackPlot);
    if (navAidsCheck_->isChecked() && navAidFilesCurrent_)
        drawTrackNavAids(
            *trackPlot_,
            planner::readTrackFile<planner::TrackNavAidPlotRecord>(AppState::file(planner::kNavAidPlotFile)), view,
            symbols::NorthTick::StretchedAcross);

    phaseStrip_->showLine("Range Plotted");
}

routeplan::TrackConditions Form201::trackConditions() const {
    // The raw box texts are handed over unparsed, so the route plan sees them as typed, even after
    // a failed calculation.
    return {windSpeedBox_->text(), windDirectionBox_->text(), airspeedBox_->text()};
}

// Finds the planner window by its name through the window registry.
routeplan::TrackConditions plannerTrackConditions() { return windows().form<Form201>("Form201")->trackConditions(); }

void Form201::Picture1_MouseMove(double x, double y) {
    // A read-out that cannot be made (no number in a box, a ground speed of 0) simply
    // leaves the strips as far as they were written.
    silently([&] {
        // The width is read before any strip is cleared, so a bad width leaves all three strips
        // untouched.
        const double w = static_cast<double>(single(trackWidthBox_));
        StatusStrip* routeStrip = routeplan::routePlanStatus();
        phaseStrip_->cls();
        statusStrip_->cls();
        routeStrip->cls();
        // Ground speed comes from the output label, as the last calculation left it, while fuel
        // flow is read from its box as it stands now.
        const planner::PointerReadout readout =
            planner::pointerReadout(x, y, w, distanceUnit_, stdtext(groundSpeedLabel_->text()), stdtext(fuelFlowBox_));
        phaseStrip_->showLine(qtext("Dx = " + readout.distance));
        statusStrip_->showLine(qtext(readout.timeAndFuel));
        // The route plan's strip gets distance, time and fuel on one line.
        routeStrip->showLine(qtext("Dx = " + readout.distance + "  " + readout.timeAndFuel));
    });
}

void Form201::Picture1_MouseDown(double x) { Form58::enlargeTrackPlot(x); }

// A little wider than the gauge's marks need, so that "Empty" beside it shows whole.
Form204::Form204() : Form("Form204", "Fuel Conditions", 6735, 4410) {
    QWidget* c = client();
    auto* title = makeLabel(c, "Label1", "Enroute Fuel Status", 120, 60, 4000, 300);
    setLettering(title, "MS Sans Serif", 9.75, LetterWeight::Bold);
    setTextColor(title, paletteColor(1));
    const char* captions[] = {"Fuel Needed Gallons", "Distance Until one Hour Reserve Met", "No of Refuel Stops"};
    // Pointers to the three box members let one loop make the rows at 450, 810 and 1170 twips,
    // each caption 30 twips below its box's top.
    QLineEdit** figures[] = {&fuelNeededBox_, &reserveRangeBox_, &refuelStopsBox_};
    for (int i = 0; i < 3; ++i) {
        const int top = 450 + i * 360;
        makeLabel(c, QString("Label%1").arg(i + 2), captions[i], 120, top + 30, 2900, 240);
        *figures[i] = makeTextBox(c, QString("Text%1").arg(i + 1), "", 3100, top, 1100, 285);
    }
    makeLabel(c, "Label5", "Potential Refueling Airports", 120, 1560, 4000, 240);
    refuelList_ = makeListBox(c, "List1", 120, 1800, 4950, 1560);
    setLettering(refuelList_, "MS Sans Serif", 8, LetterWeight::Bold);
    connect(refuelList_, &QListWidget::itemClicked, this, [this] { List1_Click(); });

    fuelGauge_ = new PictureBox(c, "Picture1", 5400, 450, 600, 2910);
    fuelGauge_->setBackColor(Qt::white);
    fuelGauge_->setForeColor(paletteColor(1));
    fuelGauge_->setDrawWidth(25);
    makeLabel(c, "Label6", "Full", 6060, 450, 540, 240);
    makeLabel(c, "Label7", "Half", 6060, 1790, 540, 240);
    makeLabel(c, "Label8", "Empty", 6060, 3120, 540, 240);

    auto* note = makeLabel(c, "Label9",
                           "Note:  This function does not consider the amount of fuel needed for climb descent, "
                           "arrival and departure activities.",
                           120, 3420, 6300, 480);
    note->setWordWrap(true);
}

// Called at the start of each calculation, so no figure, gauge bar or candidate of the last one
// stays.
void Form204::clearConditions() {
    for (QLineEdit* box : {fuelNeededBox_, reserveRangeBox_, refuelStopsBox_}) box->clear();
    fuelGauge_->cls();
    refuelList_->clear();
}

void Form204::showFuelNeeded(double gallons) {
    fuelNeededBox_->setText(qtext(formatNumber(gallons)));
    // The gauge is cleared here; it stays empty until showTankUse draws a bar.
    fuelGauge_->cls();
}

void Form204::showNoReserve() {
    reserveRangeBox_->clear();
    refuelStopsBox_->clear();
}

void Form204::showTankUse(double usedShare) {
    // The scale runs 0 to 100 from top to bottom, and the bar runs from usedShare down to the
    // bottom: a share of 30 fills the lower 70%, the fuel left.
    fuelGauge_->setScale(0, 0, 2, 100);
    // A trip that needs more than the tank holds leaves the gauge empty: the bar would lie
    // wholly below it, all but the round end of the wide pen.
    if (usedShare < 100) fuelGauge_->line(1, usedShare, 1, 100);
}

void Form204::showReserveRange(double range) { reserveRangeBox_->setText(qtext(formatNumber(range))); }

void Form204::showRefuelStops(long long stops) { refuelStopsBox_->setText(QString::number(stops)); }

void Form204::addRefuelLine(const std::string& line) { refuelList_->addItem(qtext(line)); }

// The chosen line is written to the planner's status and to the route plan's status; nothing
// happens when no line is current.
void Form204::List1_Click() {
    silently([&] {
        QListWidgetItem* item = refuelList_->currentItem();
        if (!item) return;
        planner::showPlannerStatus(item->text());
        routeplan::showRoutePlanStatus(item->text());
    });
}

Form53::Form53()
    : Form("Form53", "Help - Flight Track", 6300, 4000, FormStyle{.hasMenu = true, .background = Qt::white}) {
    addOpeningCommand("lpbox", "&List Boxes", "Form52");
    connect(addMenuCommand("sls", "&State Limited Search"), &QAction::triggered, this, &Form53::sls_Click);

    // The help text is inset 240 twips from each side and top, leaving 120 twips at the bottom.
    const int w = clientWidthTwips();
    auto* text = makeLabel(
        client(), "Label1",
        "This function is very easy to use once you have used it a couple of times.  The first step is to input the "
        "from and to identifiers.  Then input the wind and aircraft information if it is different from that found "
        "on the preference form.  To identify airports and nav aids along the flight path use the command button "
        "\"Calculate Parameters\".  After the analyses is completed, one moves the scroll bar to scroll along the "
        "flight path.  The course function appears and allows one to calculate the distance, and magnetic heading "
        "between the input way points.  The seach can be limited to the departure state.",
        240, 240, w - 480, clientHeightTwips() - 360);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setLettering(text, "MS Sans Serif", 9.75, LetterWeight::Bold);
}

// The note's closing timer is started before the note is shown.
void Form53::sls_Click() {
    silently([] {
        windows().form<Form46>("Form46")->startClosing();
        windows().show("Form46");
    });
}

Form46::Form46() : Form("Form46", "Hint/Help", 4500, 1500, FormStyle{.background = Qt::white}) {
    auto* text = makeLabel(client(), "Label1",
                           "NOTE:  The State Limted Search limits the search and plotting to the departure State.", 120,
                           120, clientWidthTwips() - 240, clientHeightTwips() - 240);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    setLettering(text, "MS Sans Serif", 8.25, LetterWeight::Bold);
    setTextColor(text, paletteColor(4));
    // Created stopped; only startClosing runs the five seconds.
    closingTimer_ = new Timer(this, "Timer1", 5000, Timer::Starts::Stopped);
    connect(closingTimer_, &Timer::tick, this, &Form46::Timer1_Timer);
}

void Form46::startClosing() { closingTimer_->setEnabled(true); }

void Form46::Timer1_Timer() {
    silently([&] {
        // Disabled first so the timer fires once, then the note is closed through the registry.
        closingTimer_->setEnabled(false);
        windows().close("Form46");
    });
}

} // namespace trelkin
