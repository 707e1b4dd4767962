/*
 * Builds three reference windows from constant tables of KeyLine pairs, with ReportKeyForm serving
 * the METAR and TAF keys through a ReportKeyTexts bundle and Form67 the codes window. Loading
 * fills each list with the text of every table row, in table order. A click goes through
 * onLineClicked, which makes the line current and then calls the window's handler, which uses the
 * line's row number to fetch the explanation from the same table. The lists must therefore keep
 * the tables' order: sorting or editing them would pair lines with the wrong explanations. Every
 * handler runs inside guarded, so a fault ends in a beep.
 */
#include "flightcomputer/metar/MetarKeys.h"

#include "common/Failure.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"

#include <QLabel>
#include <QListWidget>

#include <string>
#include <vector>

namespace trelkin {

namespace {

// The wind and cloud groups read alike in both reports.
constexpr const char* kWindText =
    "Wind: 3-digit true-north direction, nearest 10 degrees (or VaRiaBle); next 2-3 digits for speed and "
    "units, KT (KMH or MPS); as needed, Gust and maximum speed; 0000KT for calm; if direction varies "
    "more than 60 degrees or more Variability appended, e.g. 180V260";
// Shared by the METAR row "OVC010CB" and the TAF row "FEW020", so an edit here changes both keys
// at once.
constexpr const char* kCloudText =
    "Cloud amount, height and type: SKy Clear 0/8, FEW >0/8-2/8, SCaTtered 3/8-4/8, BroKeN 5/8-7/8, "
    "OVerCast 8/8; 3-digit height in hundreds of feet; Towering CUmulus or CumulonimBus.  Vertical "
    "Visibility for obscured sky and height 'VV004'.  More than 1 layer may be reported or forecast.  In "
    "automated METAR reports only, CLeaR for clear below 12,000 feet";

// The sample report's wind group is listed as "22015GT25KT" although the report itself
// reads "22015G25KT"; both are shown as they have always been.
constexpr KeyLine kMetarKeys[] = {
    {"KPIT", "ICAO location indicator"},
    {"091955Z", "Issuance time: ALL times in UTC 'Z', 2-digit date, 4-digit time"},
    {"COR", "CORrected observation; or AUTOmated observation for automated report with no human intervention; "
            "omitted when observer logs on"},
    {"22015GT25KT", kWindText},
    {"3/4SM", "Prevailing visibility in Statute Miles and fractions"},
    {"R28L/2600FT", "Runway Visual Range: R; 2-digit runway designator Left, Center, or Right as needed; '/', Minus or "
                    "Plus 4 digit value FeeT; 4 digit value Variability, 4-digit value (and tendency Down, Up or No "
                    "change"},
    {"TSRA", "Significant observations present, forecast, and recent weather"},
    {"OVC010CB", kCloudText},
    {"18/16", "Temperature: degrees Celsius; first 2-digits, temperature '/' last 2-digits, dew point temperature; "
              "Minus for below zero, e.g. M06"},
    {"A2992", "Altimeter setting; indicator and 4 digits; A-inches and hundreths; Q-hectopascals"},
    {"RMK", "ReMarK indicator and remarks.  For example: Sea Level Pressure in hectoPascals and tenths as shown; "
            "1004.5 hPa; Temp/dew point in tenths as shown in C; temp 18.2, dew point 15.9"},
};

// Lookup goes by row, so each code and its explanation must stay together in one entry; the list
// shows the entries in exactly this order.
constexpr KeyLine kTafKeys[] = {
    {"KPIT", "ICAO location indicator"},
    {"091730Z", "Issuance time: ALL times in UTC 'Z', 2-digit date, 4-digit time"},
    {"091818", "Valid period: 2-digit date; 2-digit beginning; 2-digit ending times"},
    {"15005KT", kWindText},
    {"5SM", "Prevailing visibility in Statute Miles and fractions"},
    {"HZ", "Significant observations present, forecast, and recent weather"},
    {"FEW020", kCloudText},
    {"WS010/31022KT", "Non convective low-level (<2,000 ft) Wind Shear; 3-digit height (hundreds of feet) '/', 3-digit "
                      "wind direction and 2-3 digit wind speed above the indicated height, and unit, KT"},
    {"FM1930", "FroM and 2-digit hour and 2 digit minute beginning time; indicates significant change.  Unlike this "
               "example, each FM starts on a new line, idented 5 spaces"},
    {"TEMPO 2022",
     "TEMPorary: change expected < 1 hour and in total, < half of 2-digit hour beginning and 2-digit hour "
     "ending time period"},
    {"PROB40 0407", "PROBability and 2-digit percent (30 or 40); probable condition during 2-digit hour begining and "
                    "2-digit hour ending time period"},
    {"BECMG 1315", "BECoMinG: change expected during 2-digit hour beginning and 2-digit hour ending time period"},
};

// Two entries per source line is only layout: the list shows one per line, so row 0 is "-", row 1
// "'No Sign'" and row 3 "VC".
constexpr KeyLine kQualifiers[] = {
    {"-", "Light"},     {"'No Sign'", "Medium"},
    {"+", "Heavy"},     {"VC", "Vicinity; but not at airport, within 5 to 10 SM"},
    {"MI", "Shallow"},  {"BC", "Patches"},
    {"PR", "Partial"},  {"TS", "Thunderstorm"},
    {"BL", "Blowing"},  {"SH", "Showers"},
    {"DR", "Drifting"}, {"FZ", "Freezing"},
};

// "+FC" is a row of its own beside "FC"; since lookup is by row and not by code, codes that look
// alike never clash.
constexpr KeyLine kWeatherCodes[] = {
    {"DZ", "Drizzle"},
    {"RA", "Rain"},
    {"SN", "Snow"},
    {"SG", "Snow Grains"},
    {"IC", "Ice Crystals"},
    {"PE", "Ice Pellets"},
    {"GR", "Hail"},
    {"GS", "Small Hail/Snow Pellets"},
    {"UP", "Unknown Precipitation"},
    {"BR", "Mist (>5/8 SM)"},
    {"FG", "Fog (<5/8 SM)"},
    {"FU", "Smoke"},
    {"VA", "Volcanic Ash"},
    {"SA", "Sand"},
    {"HZ", "Haze"},
    {"PY", "Spray"},
    {"DU", "Wide Spread Dust"},
    {"SQ", "Squall"},
    {"SS", "Sandstorm"},
    {"DS", "Dust Storm"},
    {"PO", "Well Developed Dust/Sand Whirls"},
    {"FC", "Funnel Cloud"},
    {"+FC", "Tornado/Water Spout"},
    {"NSW", "No Significant Weather"},
};

// Only shown as the window's sample text; the key rows are not matched against it.
constexpr const char* kMetarSample =
    "KPIT 091955Z COR 22015G25KT 3/4SM R28L/2600FT TSRA OVC010CB 18/16 A2992 RMK SLP045 T01820159";
constexpr const char* kTafSample =
    "KPIT 091730Z 091818 15005KT 5SM HZ FEW020 WS010/31022KT FM1930 30015G25KT 3SM SHRA OVC015 TEMPO 2022 "
    "1/2SM +TSRA OVC008CB FM0100 27008KT 5SM SHRA BKN020 OVC040 PROB40 0407 1SM -RA BR FM1015 18005KT 6SM "
    "-SHRA OVC020 BECMG 1315 P6SM NSW SKC";

// The list afresh with the table's lines.
void fill(QListWidget* list, std::span<const KeyLine> table) {
    // Only the texts go to the list; the explanations stay in the table and are reached later by
    // row.
    std::vector<std::string> lines;
    lines.reserve(table.size());
    for (const KeyLine& line : table) lines.emplace_back(line.text);
    // Clearing first keeps a second load from appending a second copy, whose rows would lie past
    // the table's end and fail the lookup.
    list->clear();
    addLines(list, lines);
}

// The explanation of the clicked line: the line's position selects the table row. The
// texts are reference only, so a fault can only be a stray click: the trap just beeps.
QString explanationOf(const QListWidget* list, std::span<const KeyLine> table) {
    // The row is negative when the list has no current line, which the check below rejects.
    const int row = list->row(list->currentItem());
    require(row >= 0 && static_cast<size_t>(row) < table.size(), "no such list line");
    return QString::fromUtf8(table[static_cast<size_t>(row)].explanation);
}

// A clicked line becomes the list's current line (as one chosen with the keyboard
// already is) before `handler` reads it.
template <class Window>
void onLineClicked(QListWidget* list, Window* window, void (Window::*handler)()) {
    // The handler is bound to `window` as its context, so the connection goes away together with
    // the window.
    QObject::connect(list, &QListWidget::itemClicked, window, [list, window, handler](QListWidgetItem* item) {
        // explanationOf reads the current line rather than the clicked item, so the current line
        // has to be set before the handler runs.
        list->setCurrentItem(item);
        (window->*handler)();
    });
}

QLabel* title(QWidget* parent, const char* text, int width) {
    auto* label = makeLabel(parent, "Label1", text, 120, 60, width, 285);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setLettering(label, "MS Sans Serif", 9.75, LetterWeight::Bold);
    setTextColor(label, QColor(0, 0, 128));
    return label;
}

// The explanation panel: bordered, blue lettering on white, centred and wrapped.
QLabel* panel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
              LetterWeight weight) {
    // All the panel's styling is set here, so the two report keys and the codes window can differ
    // only in the weight of the lettering.
    auto* label = makeLabel(parent, name, text, left, top, width, height);
    label->setTextFormat(Qt::PlainText); // "<2,000 ft" is text, not markup
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(6);
    setBackColor(label, Qt::white);
    setTextColor(label, Qt::blue);
    setLettering(label, "MS Sans Serif", 9.75, weight);
    return label;
}

// The sample starts at the left margin and is as wide as the title, centred above the list.
QLabel* sample(QWidget* parent, const char* name, const char* text, int top, int width, int height) {
    auto* label = makeLabel(parent, name, text, 120, top, width, height);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setLettering(label, "MS Sans Serif", 8.25, LetterWeight::Bold);
    return label;
}

} // namespace

// keys_ only refers to the table that texts names, so that table must live as long as the form;
// the static tables in this file do.
ReportKeyForm::ReportKeyForm(const QString& name, const QString& caption, const ReportKeyTexts& texts)
    : Form(name, caption, 8460, 5280, FormStyle{.hasMenu = true}), keys_(texts.keys) {
    QWidget* c = client();
    // This leaves a 120-twip margin on each side. For example, the panel starts at 2640 and is
    // width - 2520 wide, so its right edge lands at width + 120, the same as the title's.
    const int width = clientWidthTwips() - 240;
    constexpr int kSampleTop = 420;
    constexpr int kBottom = 4440;
    const int listTop = texts.listTop;
    title(c, texts.title, width);
    sample(c, texts.sampleName, texts.sample, kSampleTop, width, texts.sampleHeight);
    // The list runs down to kBottom: for METAR that is 4440 - 960 = 3480 twips high, for TAF 4440
    // - 1200 = 3240.
    groupList_ = makeListBox(c, "List1", 120, listTop, 2400, kBottom - listTop);
    onLineClicked(groupList_, this, &ReportKeyForm::List1_Click);
    explanationPanel_ = panel(c, texts.panelName, "", 2640, listTop, width - 2520, kBottom - listTop,
                              LetterWeight::Bold); // the report keys explain in bold
    // If the codes window cannot be opened, the only response is a beep.
    addOpeningCommand(texts.abbreviationsCommand, "Abbreviations", "Form67", OpenFailure::Beep);
}

void ReportKeyForm::load() {
    // The list is rebuilt from keys_ on every load.
    guarded([&] { fill(groupList_, keys_); }, beepOnly);
}

void ReportKeyForm::List1_Click() {
    guarded([&] { explanationPanel_->setText(explanationOf(groupList_, keys_)); }, beepOnly);
}

// The sample spans 420 to 900, above the list at 960.
Form66::Form66()
    : ReportKeyForm("Form66", "METAR",
                    {.title = "KEY TO AVIATION ROUTINE WEATHER REPORT (METAR)",
                     .sampleName = "Label3",
                     .sample = kMetarSample,
                     .sampleHeight = 480,
                     .listTop = 960,
                     .panelName = "Label2",
                     .abbreviationsCommand = "djfij",
                     .keys = kMetarKeys}) {}

// The taller sample spans 420 to 1080, which is why the list starts lower, at 1200.
Form68::Form68()
    : ReportKeyForm("Form68", "TAF",
                    {.title = "KEY TO AERODROME FORECAST (TAF)",
                     .sampleName = "Label2",
                     .sample = kTafSample,
                     .sampleHeight = 660,
                     .listTop = 1200,
                     .panelName = "Label3",
                     .abbreviationsCommand = "abbs",
                     .keys = kTafKeys}) {}

Form67::Form67() : Form("Form67", "METAR/TAF Abbreviations", 6300, 4500) {
    QWidget* c = client();
    // The column captions share the height and width of the lists below them.
    auto caption = [&](const char* name, const char* text, int left) {
        auto* label = makeLabel(c, name, text, left, 120, 1500, 255);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setLettering(label, "MS Sans Serif", 8.25, LetterWeight::Bold);
    };
    caption("Label1", "QUALIFIER", 120);
    qualifierList_ = makeListBox(c, "List1", 120, 405, 1500, 3480);
    caption("Label2", "WEATHER", 1740);
    // Each list is 1500 wide with a 120 gap, so the second starts at 1740 and the panel at 1740 +
    // 1500 + 120 = 3360.
    weatherList_ = makeListBox(c, "List2", 1740, 405, 1500, 3480);
    // The width clientWidthTwips() - 3480 leaves the same 120-twip margin on the right.
    explanationPanel_ = panel(c, "Label3", "", 3360, 405, clientWidthTwips() - 3480, 3480,
                              LetterWeight::Normal); // the codes window in plain lettering
    // Both lists write into the one panel, so it shows whichever line was clicked last.
    onLineClicked(qualifierList_, this, &Form67::List1_Click);
    onLineClicked(weatherList_, this, &Form67::List2_Click);
}

void Form67::load() {
    guarded(
        [&] {
            // The placeholder stays in the panel until a line of either list is clicked.
            explanationPanel_->setText(" Acroynm Output ");
            fill(qualifierList_, kQualifiers);
            fill(weatherList_, kWeatherCodes);
        },
        beepOnly);
}

void Form67::List1_Click() {
    // Each handler pairs its own list with its own table, since row numbers mean different codes
    // in the two lists.
    guarded([&] { explanationPanel_->setText(explanationOf(qualifierList_, kQualifiers)); }, beepOnly);
}

void Form67::List2_Click() {
    guarded([&] { explanationPanel_->setText(explanationOf(weatherList_, kWeatherCodes)); }, beepOnly);
}

} // namespace trelkin
