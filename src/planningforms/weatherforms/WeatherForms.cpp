/*
 * Builds the three weather sheets, each a blank form for hand entry. Each constructor lays out
 * labels, check boxes and text boxes at twip positions on a white client area, then draws the
 * table lines with rule. Each sheet gets a single menu command that prints the form's image. The
 * helpers below give all three sheets the same title and the same frameless boxes. No code here
 * reads, stores or computes anything.
 */
#include "planningforms/weatherforms/WeatherForms.h"

#include "planningforms/PrintForm.h"
#include "planningforms/SheetParts.h"
#include "platform/Controls.h"

#include <QAction>

#include <initializer_list>
#include <iterator>

namespace trelkin {

namespace {

// Every sheet has a menu bar, which holds its print command, and a white background so it looks
// like the printed page.
FormStyle whiteSheet() { return FormStyle{.hasMenu = true, .background = Qt::white}; }

// The title is always named "Label1" and placed at 120, 60 with height 300. Each constructor calls
// this once, so later labels number from 2.
QLabel* title(QWidget* client, const QString& text, int width) {
    auto* label = makeLabel(client, "Label1", text, 120, 60, width, 300);
    letterAsTitle(label);
    return label;
}

// Draws the four sides separately from two corners, for example (60, 380) and (8250, 1720).
void ruledBox(QWidget* client, int left, int top, int right, int bottom) {
    rule(client, left, top, right, top);
    rule(client, left, bottom, right, bottom);
    rule(client, left, top, left, bottom);
    rule(client, right, top, right, bottom);
}

// The frame is turned off so that the ruled lines alone bound the box. The fixed height of 285
// matches the single-line boxes elsewhere.
QLineEdit* borderless(QWidget* client, int number, int left, int top, int width) {
    auto* box = makeTextBox(client, QString("Text%1").arg(number), "", left, top, width, 285);
    box->setFrame(false);
    return box;
}

QPlainTextEdit* borderlessSeveral(QWidget* client, int number, int left, int top, int width, int height) {
    auto* box = makeMultiLineBox(client, QString("Text%1").arg(number), left, top, width, height);
    box->setFrameStyle(QFrame::NoFrame);
    return box;
}

} // namespace

Form26::Form26() : Form("Form26", "Weather Checklist", 7800, 2700, whiteSheet()) {
    QWidget* c = client();
    title(c, "WEATHER GO OR NO GO CHECKLIST", 7460);
    const char* const captions[] = {
        "Synopsis Area Wx",        "Adverse Wx", "Current Enroute Wx", "Forecast Enroute Wx", "Destination Forecast",
        "Winds Aloft Forecast",    "PIREPS",     "Freezing Levels",    "Temp Dew Pt. Spread", "Better Wx Area Forecast",
        "Alternate Apt Forecasts", "NOTAMS",
    };
    // Three columns of four checks, filled down each column in turn.
    const int columns[] = {60, 2590, 5120, 7650};
    // With 4 checks per column, caption i goes to column i/4 and row i%4. For example, "PIREPS" is
    // i = 6, which lands in column 1 (left 2590 + 120 = 2710) and row 2 (top 500 + 720 = 1220).
    // The fourth entry of columns is only the right edge rule.
    constexpr int kChecksPerColumn = 4;
    for (int i = 0; i < static_cast<int>(std::size(captions)); ++i) {
        const int left = columns[i / kChecksPerColumn] + 120;
        const int top = 500 + (i % kChecksPerColumn) * 360;
        makeCheck(c, QString("Check%1").arg(i + 1), captions[i], left, top, 2300, 260);
    }
    // The table spans 420 to 1920, enclosing the lowest check row, which ends at 1580 + 260 =
    // 1840.
    rule(c, columns[0], 420, columns[3], 420);
    rule(c, columns[0], 1920, columns[3], 1920);
    for (int x : columns) rule(c, x, 420, x, 1920);

    // The menu command's name and its handler name must match the names the form already uses.
    connect(addMenuCommand("Pform26", "&Print Form"), &QAction::triggered, this, &Form26::Pform26_Click);
}

void Form26::Pform26_Click() { printFormImage(this); }

Form27::Form27() : Form("Form27", "Current Weather Recording Form", 8400, 5400, whiteSheet()) {
    QWidget* c = client();
    title(c, "CURRENT WEATHER DATA FORM", 8070);

    // Three columns: the place, then its weather at the first and at the second time.
    const int columns[] = {60, 2800, 5520, 8250};
    // The header row holds the place's caption and the two times, which are typed into Text16 and
    // Text17 beside the "Time" labels.
    makeLabel(c, "Label2", "Location", 120, 480, 2600, 240);
    makeLabel(c, "Label3", "Time", 2860, 480, 600, 240);
    borderless(c, 16, 3480, 450, 1980);
    makeLabel(c, "Label4", "Time", 5580, 480, 600, 240);
    borderless(c, 17, 6200, 450, 1980);

    // Each row's boxes in those three columns, by the numbers of their names (Text1 onwards).
    const int rows[][3] = {{1, 2, 3}, {4, 8, 9}, {5, 10, 11}, {6, 12, 13}, {7, 14, 15}};
    constexpr int kHeaderBottom = 760;
    constexpr int kRowHeight = 420;
    int top = kHeaderBottom;
    // Each box is inset 60 from its column lines. For example, column 1 gives left 2860 and width
    // 5520 − 2800 − 120 = 2600.
    for (const auto& row : rows) {
        for (int col = 0; col < 3; ++col)
            borderless(c, row[col], columns[col] + 60, top + 60, columns[col + 1] - columns[col] - 120);
        top += kRowHeight;
    }
    // Five rows of 420 below 760 end the table at 2860.
    const int tableBottom = top;
    rule(c, columns[0], 420, columns[3], 420);
    // Rules fall at 760, 1180 and so on to 2860. The rule at 420 above closes the header.
    for (int y = kHeaderBottom; y <= tableBottom; y += kRowHeight) rule(c, columns[0], y, columns[3], y);
    for (int x : columns) rule(c, x, 420, x, tableBottom);

    // The summary sits below the table, wherever the rows end, so adding a row moves it down.
    makeLabel(c, "Label5", "Enroute Weather Summary", 120, tableBottom + 120, 4000, 240);
    borderlessSeveral(c, 18, 120, tableBottom + 420, 8070, 1260);
    ruledBox(c, columns[0], tableBottom + 380, columns[3], tableBottom + 1720);

    connect(addMenuCommand("pf27", "&Print Form"), &QAction::triggered, this, &Form27::pf27_Click);
}

void Form27::pf27_Click() { printFormImage(this); }

Form28::Form28() : Form("Form28", "Wx Forecast Form", 8400, 6000, whiteSheet()) {
    QWidget* c = client();
    title(c, "WEATHER FORECAST DATA FORM", 8070);
    struct Section {
        const char* heading;
        int boxNumber;
        int top;
        int height;
    };
    const Section sections[] = {
        {"Enroute Forecasts", 1, 420, 1400},
        {"Terminal Forecasts", 2, 2160, 1400},
        {"Winds Aloft", 3, 3900, 1040},
    };
    // Numbering starts at 2 because the title is Label1.
    int label = 2;
    for (const Section& s : sections) {
        makeLabel(c, QString("Label%1").arg(label++), s.heading, 120, s.top, 4000, 240);
        // The box sits 40 inside its ruled box at top and bottom. For the Enroute section the
        // ruled box runs from 680 to 2080 and the box from 720 to 2040.
        borderlessSeveral(c, s.boxNumber, 120, s.top + 300, 8070, s.height - 80);
        ruledBox(c, 60, s.top + 260, 8250, s.top + 260 + s.height);
    }

    connect(addMenuCommand("pfm28", "&Print Form"), &QAction::triggered, this, &Form28::pfm28_Click);
}

void Form28::pfm28_Click() { printFormImage(this); }

} // namespace trelkin
