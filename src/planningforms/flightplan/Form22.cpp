/*
 * Builds the flight plan sheet on a white client from check boxes, small headings, black rules and
 * one box per flightplan::Item. Each box is recorded in itemBoxes_ as either a one-line or a
 * several-line box. texts() gathers the item texts in item order. Save writes them through
 * flightPlanLine after a confirmation, and Open reads them back through readFlightPlan into the
 * same boxes. The menu also prints the window image and opens reference windows by their
 * registered names. Form25 and Form36 are fixed reference windows made of labels; Form36 adds a
 * yellow divider with a dot.
 */
#include "planningforms/flightplan/Form22.h"

#include "common/FileText.h"
#include "planningforms/PrintForm.h"
#include "planningforms/SheetParts.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/Twips.h"

#include <QAction>
#include <QPainter>

#include <iterator>
#include <tuple>

namespace trelkin {

namespace {

// Asked before overwriting. Cancel makes the handler return with nothing written or changed.
constexpr const char* kSaveQuestion = "Saving Flight Plan Data Will Over Write Existing Flight Plan Data File";
constexpr const char* kOpenQuestion = "Opening Flight Plan Data Will Over Write Displayed Flight Plan Data";
constexpr const char* kSaveMessage = "An Error Occured; Possible related to Data File faa.flt";
constexpr const char* kOpenMessage = "An error occured; Possibly related to file faa.flt";

// The ruled sheet: the outer edges and the rows of cells, in twips of the client area.
constexpr int kLeft = 15;
constexpr int kRight = 8385;
// Six horizontal rules bound the sheet's five bands of cells. The first and last are also where
// the side edges start and end.
constexpr int kRows[] = {600, 1500, 2100, 3000, 3800, 4330};
constexpr int kTop = kRows[0];
constexpr int kBottom = kRows[std::size(kRows) - 1];

// The lettering of the cell headings, small enough for the longest of them to fit.
void smallType(QWidget* widget) { setLettering(widget, "MS Sans Serif", 6.75); }

// Builds the labels and lines of a ruled form. Labels have no names of their own on the
// paper form; they are numbered in the order they are placed.
class Sheet {
public:
    // Sheet only places controls on client; the controls belong to client, not to the Sheet.
    explicit Sheet(QWidget* client) : client_(client) {}

    QLabel* heading(const QString& text, int left, int top, int width, int height = 200) {
        // The counter makes headings Label1, Label2 and so on in call order, so reordering calls
        // renames them.
        auto* label = makeLabel(client_, QString("Label%1").arg(++labels_), text, left, top, width, height);
        smallType(label);
        label->setWordWrap(true);
        // Headings wrap within their width and hug the top-left corner of their cell, above the
        // box.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    void line(int x1, int y1, int x2, int y2) { rule(client_, x1, y1, x2, y2); }

private:
    QWidget* client_;
    int labels_ = 0;
};

// Each item's box is named after its place in the record: Text1 to Text20.
QString boxName(flightplan::Item item) { return QString("Text%1").arg(item + 1); }

// A filled circle, the centre mark of the cruising altitude chart.
class FilledCircle : public QWidget {
public:
    // The geometry is a square of size twips; the widget is transparent to the mouse, so clicks
    // reach whatever lies under it.
    FilledCircle(QWidget* parent, const QString& name, int left, int top, int size, QColor color)
        : QWidget(parent), color_(color) {
        setObjectName(name);
        setGeometry(twipsRect(left, top, size, size));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(color_);
        painter.setBrush(color_);
        // The rectangle is shrunk one pixel right and bottom so the outline stays inside the
        // widget.
        painter.drawEllipse(rect().adjusted(0, 0, -1, -1));
    }

private:
    QColor color_;
};

} // namespace

Form22::Form22() : Form("Form22", "Flight Plan Form", 8496, 5052, FormStyle{.hasMenu = true, .background = Qt::white}) {
    using namespace flightplan;
    Sheet s(client());

    // Top band: the briefing checks, the form's name and the cells kept for the FSS.
    makeCheck(client(), "Check1", "Pilot Briefing", 60, 40, 1300, 240);
    makeCheck(client(), "Check2", "StopOver", 1400, 40, 1100, 240);
    makeCheck(client(), "Check3", "VNR", 2540, 40, 800, 240);
    setTitleLettering(s.heading("FLIGHT PLAN", 60, 320, 2400, 260));
    s.heading("(FAA Use Only)", 3500, 360, 1800);
    s.heading("Time Started", 5640, 60, 1320);
    s.heading("Specialist initials", 7040, 60, 1320);
    // These rules make the two-by-two block at top right; "Time Started" and "Specialist initials"
    // head its two columns.
    for (int x : {5600, 7000, 8385}) s.line(x, 40, x, 580);
    for (int y : {40, 260, 580}) s.line(5600, y, 8385, y);

    // Every band rule runs the full width from kLeft to kRight.
    for (int y : kRows) s.line(kLeft, y, kRight, y);
    s.line(kLeft, kTop, kLeft, kBottom);
    s.line(kRight, kTop, kRight, kBottom);

    // Items 1 to 7.
    for (int x : {900, 2000, 3400, 4400, 5700, 7300}) s.line(x, 600, x, 1500);
    s.heading("1. Type", 40, 620, 840);
    // The lowest check ends at 1260 + 210 = 1470, 30 twips above the band's rule at 1500.
    for (auto [name, caption, top] :
         {std::tuple{"Check4", "VFR", 830}, {"Check5", "IFR", 1045}, {"Check6", "DVFR", 1260}}) {
        // Each as tall as its square (14 pixels), a pixel apart, all three inside the cell.
        auto* check = makeCheck(client(), name, caption, 60, top, 820, 210);
        smallType(check);
    }
    s.heading("2. Aircraft Identification", 940, 620, 1020, 380);
    addOneLine(kAircraftIdentification, 940, 1050, 1020);
    s.heading("3. Aircraft type/ Special Equipment", 2040, 620, 1320, 380);
    addSeveralLines(kAircraftType, 2040, 1000, 1320, 480);
    s.heading("4. True Airspeed", 3440, 620, 920, 380);
    addOneLine(kTrueAirspeed, 3440, 1050, 920);
    s.heading("5. Departure Point", 4440, 620, 1220, 380);
    addOneLine(kDeparturePoint, 4440, 1050, 1220);
    s.heading("6. Departure Time", 5740, 620, 1520);
    // Item 6's cell is split below its heading, at 6500, into a Proposed half and an Actual half.
    s.line(5700, 840, 7300, 840);
    s.line(6500, 840, 6500, 1500);
    s.heading("Proposed", 5740, 860, 720);
    s.heading("Actual", 6540, 860, 720);
    addOneLine(kProposedDeparture, 5740, 1100, 720);
    addOneLine(kActualDeparture, 6540, 1100, 720);
    s.heading("7. Cruising Altitude", 7340, 620, 1020, 380);
    addOneLine(kCruisingAltitude, 7340, 1050, 1020);

    // Item 8 across the sheet.
    s.heading("8. Route of Flight", 40, 1520, 3000);
    // The route box spans almost the whole sheet, 40 to 8360.
    addSeveralLines(kRoute, 40, 1730, 8320, 350);

    // Items 9 to 11.
    for (int x : {2400, 4000}) s.line(x, 2100, x, 3000);
    s.heading("9. Dest. (Airport/City Name)", 40, 2120, 2320);
    addSeveralLines(kDestination, 40, 2330, 2320, 650);
    s.heading("10.  EST Time Enroute", 2440, 2120, 1520);
    // Item 10's cell is split at 3200 into Hours and Minutes.
    s.line(2400, 2340, 4000, 2340);
    s.line(3200, 2340, 3200, 3000);
    s.heading("Hours", 2440, 2360, 720);
    s.heading("Minutes", 3240, 2360, 720);
    addOneLine(kHoursEnroute, 2440, 2600, 720);
    addOneLine(kMinutesEnroute, 3240, 2600, 720);
    s.heading("11. Remarks", 4040, 2120, 4320);
    addSeveralLines(kRemarks, 4040, 2330, 4320, 650);

    // Items 12 to 15.
    for (int x : {1600, 3400, 7000}) s.line(x, 3000, x, 3800);
    s.heading("12. Fuel On Board", 40, 3020, 1520);
    // Item 12's cell is split at 800 into a fuel hours box and a fuel minutes box, with no
    // sub-headings.
    s.line(800, 3240, 800, 3800);
    addOneLine(kFuelHours, 40, 3300, 720);
    addOneLine(kFuelMinutes, 840, 3300, 720);
    s.heading("13. Alternate Airports", 1640, 3020, 1720);
    addSeveralLines(kAlternateAirports, 1640, 3230, 1720, 550);
    s.heading("14.  Pilot's name, address phone number, home base", 3440, 3020, 3520);
    addSeveralLines(kPilot, 3440, 3230, 3520, 550);
    s.heading("15. Number Aboard", 7040, 3020, 1320);
    addOneLine(kNumberAboard, 7040, 3300, 1320);

    // Items 16 and 17 and the closing note.
    for (int x : {2400, 5400}) s.line(x, 3800, x, 4330);
    s.heading("16. Color of Aircraft", 40, 3820, 2320);
    addSeveralLines(kAircraftColour, 40, 4030, 2320, 290);
    s.heading("17. Destination Contact/Telephone (Optional)", 2440, 3820, 2920);
    addSeveralLines(kDestinationContact, 2440, 4030, 2920, 290);
    s.heading("Close VFR Flight Plan with FSS on Arrival", 5440, 3820, 2920);
    addOneLine(kClosingFss, 5440, 4030, 2920);

    // The three opening commands name windows by their registered names; Form25 and Form36 are
    // built below.
    connect(addMenuCommand("pf", "&Print Form"), &QAction::triggered, this, &Form22::pf_Click);
    addOpeningCommand("ses", "Special &Equipment Suffix", "Form25");
    addOpeningCommand("lgmt", "&Time (Local to GMT)", "Form35");
    addOpeningCommand("Cruise", "&Cruising Altitudes", "Form36");
    connect(addMenuCommand("sdata", "&Save Data"), &QAction::triggered, this, &Form22::sdata_Click);
    connect(addMenuCommand("odata", "&Open Data"), &QAction::triggered, this, &Form22::odata_Click);
}

// The frame is off so the sheet's rules are the only borders, on screen and in print.
void Form22::addOneLine(flightplan::Item item, int left, int top, int width) {
    auto* box = makeTextBox(client(), boxName(item), "", left, top, width, 285);
    box->setFrame(false);
    itemBoxes_[item].oneLine = box;
}

// Frame and scroll bars are off so the cell shows, and prints, only text.
void Form22::addSeveralLines(flightplan::Item item, int left, int top, int width, int height) {
    auto* box = makeMultiLineBox(client(), boxName(item), left, top, width, height);
    box->setFrameStyle(QFrame::NoFrame);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    itemBoxes_[item].severalLines = box;
}

// Chooses the box by which pointer the add function set for this item.
QString Form22::ItemBox::text() const { return oneLine ? oneLine->text() : severalLines->toPlainText(); }

void Form22::ItemBox::setText(const QString& text) const {
    if (oneLine)
        oneLine->setText(text);
    else
        severalLines->setPlainText(text);
}

// Reads the boxes in item order, so the record follows the Item numbering rather than the sheet's
// layout.
flightplan::FlightPlanTexts Form22::texts() const {
    flightplan::FlightPlanTexts all;
    for (size_t item = 0; item < all.size(); ++item) all[item] = stdtext(itemBoxes_[item].text());
    return all;
}

void Form22::pf_Click() { printFormImage(this); }

// Cancel returns before anything is written. Any failure beeps and shows the faa.flt message.
void Form22::sdata_Click() {
    guarded(
        [&] {
            if (!Services::messages().askOkCancel(kSaveQuestion, {.title = "Trelkin+"})) return;
            AppState::makeProgramFolderCurrent();
            // Written whole or not at all: a failed save leaves the plan saved before.
            writeFileAtomically(AppState::file(flightplan::kFlightPlanFile), flightplan::flightPlanLine(texts()));
        },
        beepAndShow(kSaveMessage));
}

// The folder is made current before the question, and cancel returns with no file read.
void Form22::odata_Click() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            if (!Services::messages().askOkCancel(kOpenQuestion, {.title = "Trelkin+"})) return;
            // All twenty items are read before any box changes, so a short file leaves
            // the form as it was.
            const flightplan::FlightPlanTexts saved =
                flightplan::readFlightPlan(readWholeFile(AppState::file(flightplan::kFlightPlanFile)));
            // Each box gets the saved text of its own item, one-line or several-line alike.
            for (size_t item = 0; item < saved.size(); ++item) itemBoxes_[item].setText(qtext(saved[item]));
        },
        beepAndShow(kOpenMessage));
}

// A bold title over nine letter and meaning rows placed 270 twips apart.
Form25::Form25() : Form("Form25", "Special Equipment Suffix", 5520, 3600) {
    auto* title = makeLabel(client(), "Label1", "SPECIAL EQUIPMENT SUFFIX", 120, 120, 5200, 300);
    letterAsTitle(title);
    const char* const rows[][2] = {
        {"A", "DME, transponder with altitude encoding"},
        {"B", "DME, transponder with no altitude encoding"},
        {"C", "RNAV, transponder with no altitude encoding"},
        {"D", "DME, no transponder"},
        {"R", "RNAV, transponder with altitude encoding"},
        {"T", "Transponder with no altitude encoding"},
        {"U", "Transponder with altitude encoding"},
        {"W", "RNAV, no transponder"},
        {"X", "No transponder"},
    };
    int top = 540;
    // Label1 is the title. Each row takes two numbers, so the nine rows are Label2 to Label19.
    int n = 2;
    for (const auto& row : rows) {
        makeLabel(client(), QString("Label%1").arg(n++), row[0], 360, top, 400, 240);
        makeLabel(client(), QString("Label%1").arg(n++), row[1], 900, top, 4400, 240);
        top += 270;
    }
}

// Two halves, west and east, each with its VFR and IFR rule in framed boxes; the window has no
// minimize box.
Form36::Form36() : Form("Form36", "MSL Cruising Altitudes", 6600, 2700, FormStyle{.minimizeBox = false}) {
    QWidget* c = client();
    auto boxed = [&](const char* name, const char* text, int left, int top) {
        // Each rule is a 2900 by 420 centred label with a plain box frame.
        auto* label = makeLabel(c, name, text, left, top, 2900, 420);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    auto* west = makeLabel(c, "Label1", "180 to 359 degrees", 120, 120, 2900, 300);
    auto* east = makeLabel(c, "Label2", "0 to 179 degrees", 3390, 120, 2900, 300);
    for (QLabel* heading : {west, east}) letterAsTitle(heading);
    boxed("Label3", "VFR:   Even Thousands Plus 500 Feet", 120, 600);
    boxed("Label4", "IFR:   Even Thousands", 120, 1380);
    boxed("Label5", "VFR:   Odd Thousands Plus 500 Feet", 3390, 600);
    boxed("Label6", "IFR:   Odd Thousands", 3390, 1380);
    // A thick yellow line parts the two halves, with a yellow dot on it.
    const QColor yellow = paletteColor(14);
    constexpr int kMiddle = 3255;
    constexpr int kPenWidth = 3;
    // The divider runs from 60 to 1900 down the middle, three pixels wide.
    auto* split = new LineControl(c, kMiddle, 60, kMiddle, 1900, yellow, kPenWidth);
    split->setObjectName("Line1");
    constexpr int kDotSize = 240; // fits the gap between the two columns of boxes
    // The dot spans 3135 to 3375 across, inside the gap from 3020 to 3390 between the columns, and
    // is centred at height 1000.
    new FilledCircle(c, "Shape1", kMiddle - kDotSize / 2, 1000 - kDotSize / 2, kDotSize, yellow);
}

} // namespace trelkin
