#include "flightcomputer/metar/MetarKeys.h"

#include "common/Failure.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>

#include <iterator>

namespace trelkin {

namespace {

struct KeyLine {
    const char* text;        // the list line
    const char* explanation; // what the panel shows for it
};

// The wind and cloud groups read alike in both reports.
constexpr const char* kWindText =
    "Wind: 3-digit true-north direction, nearest 10 degrees (or VaRiaBle); next 2-3 digits for speed and "
    "units, KT (KMH or MPS); as needed, Gust and maximum speed; 0000KT for calm; if direction varies "
    "more than 60 degrees or more Variability appended, e.g. 180V260";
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

constexpr KeyLine kQualifiers[] = {
    {"-", "Light"},     {"'No Sign'", "Medium"},
    {"+", "Heavy"},     {"VC", "Vicinity; but not at airport, within 5 to 10 SM"},
    {"MI", "Shallow"},  {"BC", "Patches"},
    {"PR", "Partial"},  {"TS", "Thunderstorm"},
    {"BL", "Blowing"},  {"SH", "Showers"},
    {"DR", "Drifting"}, {"FZ", "Freezing"},
};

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

constexpr const char* kMetarSample =
    "KPIT 091955Z COR 22015G25KT 3/4SM R28L/2600FT TSRA OVC010CB 18/16 A2992 RMK SLP045 T01820159";
constexpr const char* kTafSample =
    "KPIT 091730Z 091818 15005KT 5SM HZ FEW020 WS010/31022KT FM1930 30015G25KT 3SM SHRA OVC015 TEMPO 2022 "
    "1/2SM +TSRA OVC008CB FM0100 27008KT 5SM SHRA BKN020 OVC040 PROB40 0407 1SM -RA BR FM1015 18005KT 6SM "
    "-SHRA OVC020 BECMG 1315 P6SM NSW SKC";

template <size_t N>
void fill(QListWidget* list, const KeyLine (&table)[N]) {
    list->clear();
    for (const KeyLine& line : table) list->addItem(QString::fromUtf8(line.text));
}

// The explanation of the clicked line: the line's position selects the table row.
template <size_t N>
QString explanationOf(const QListWidget* list, QListWidgetItem* item, const KeyLine (&table)[N]) {
    const int row = list->row(item);
    require(row >= 0 && static_cast<size_t>(row) < N, "no such list line");
    return QString::fromUtf8(table[row].explanation);
}

// The texts here are reference only; a fault can only be a stray click, so the trap
// just beeps.
auto beepOnly() {
    return [](const std::exception&) { Services::messages().beep(); };
}

QLabel* title(QWidget* parent, const char* text, int width) {
    auto* label = makeLabel(parent, "Label1", text, 120, 60, width, 285);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setLettering(label, "MS Sans Serif", 9.75, true);
    setTextColor(label, QColor(0, 0, 128));
    return label;
}

// The explanation panel: bordered, blue lettering on white, centred and wrapped.
QLabel* panel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
              bool bold) {
    auto* label = makeLabel(parent, name, text, left, top, width, height);
    label->setTextFormat(Qt::PlainText); // "<2,000 ft" is text, not markup
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(6);
    setBackColor(label, Qt::white);
    setTextColor(label, Qt::blue);
    setLettering(label, "MS Sans Serif", 9.75, bold);
    return label;
}

QLabel* sample(QWidget* parent, const char* name, const char* text, int top, int width, int height) {
    auto* label = makeLabel(parent, name, text, 120, top, width, height);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setLettering(label, "MS Sans Serif", 8.25, true);
    return label;
}

} // namespace

Form66::Form66() : Form("Form66", "METAR", 8460, 5280, FormStyle{.hasMenu = true}) {
    QWidget* c = client();
    const int width = clientWidthTwips() - 240;
    title(c, "KEY TO AVIATION ROUTINE WEATHER REPORT (METAR)", width);
    sample(c, "Label3", kMetarSample, 420, width, 480);
    list1_ = makeListBox(c, "List1", 120, 960, 2400, 3480);
    connect(list1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        list1_->setCurrentItem(item);
        List1_Click();
    });
    label2_ = panel(c, "Label2", "", 2640, 960, width - 2520, 3480, true);
    connect(addMenuCommand("djfij", "Abbreviations"), &QAction::triggered, this, &Form66::djfij_Click);
}

void Form66::load() {
    guarded([&] { fill(list1_, kMetarKeys); }, beepOnly());
}

void Form66::List1_Click() {
    guarded([&] { label2_->setText(explanationOf(list1_, list1_->currentItem(), kMetarKeys)); }, beepOnly());
}

void Form66::djfij_Click() {
    guarded([] { windows().show("Form67"); }, beepOnly());
}

Form68::Form68() : Form("Form68", "TAF", 8460, 5280, FormStyle{.hasMenu = true}) {
    QWidget* c = client();
    const int width = clientWidthTwips() - 240;
    title(c, "KEY TO AERODROME FORECAST (TAF)", width);
    sample(c, "Label2", kTafSample, 420, width, 660);
    list1_ = makeListBox(c, "List1", 120, 1200, 2400, 3240);
    connect(list1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        list1_->setCurrentItem(item);
        List1_Click();
    });
    label3_ = panel(c, "Label3", "", 2640, 1200, width - 2520, 3240, true);
    connect(addMenuCommand("abbs", "Abbreviations"), &QAction::triggered, this, &Form68::abbs_Click);
}

void Form68::load() {
    guarded([&] { fill(list1_, kTafKeys); }, beepOnly());
}

void Form68::List1_Click() {
    guarded([&] { label3_->setText(explanationOf(list1_, list1_->currentItem(), kTafKeys)); }, beepOnly());
}

void Form68::abbs_Click() {
    guarded([] { windows().show("Form67"); }, beepOnly());
}

Form67::Form67() : Form("Form67", "METAR/TAF Abbreviations", 6300, 4500) {
    QWidget* c = client();
    auto caption = [&](const char* name, const char* text, int left) {
        auto* label = makeLabel(c, name, text, left, 120, 1500, 255);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setLettering(label, "MS Sans Serif", 8.25, true);
    };
    caption("Label1", "QUALIFIER", 120);
    list1_ = makeListBox(c, "List1", 120, 405, 1500, 3480);
    caption("Label2", "WEATHER", 1740);
    list2_ = makeListBox(c, "List2", 1740, 405, 1500, 3480);
    label3_ = panel(c, "Label3", "", 3360, 405, clientWidthTwips() - 3480, 3480, false);
    connect(list1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        list1_->setCurrentItem(item);
        List1_Click();
    });
    connect(list2_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        list2_->setCurrentItem(item);
        List2_Click();
    });
}

void Form67::load() {
    guarded(
        [&] {
            label3_->setText(" Acroynm Output ");
            fill(list1_, kQualifiers);
            fill(list2_, kWeatherCodes);
        },
        beepOnly());
}

void Form67::List1_Click() {
    guarded([&] { label3_->setText(explanationOf(list1_, list1_->currentItem(), kQualifiers)); }, beepOnly());
}

void Form67::List2_Click() {
    guarded([&] { label3_->setText(explanationOf(list2_, list2_->currentItem(), kWeatherCodes)); }, beepOnly());
}

} // namespace trelkin
