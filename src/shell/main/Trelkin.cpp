#include "shell/main/Trelkin.h"

#include "crosscountry/routeplan/RoutePlanHandoff.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "shell/Artwork.h"
#include "shell/PicturesAhead.h"

#include <QMenu>
#include <QTimer>

namespace trelkin {

namespace {

// One entry of the menus, the buttons or the feature labels.
struct Entry {
    const char* control; // the control's name; in a menu, a separator when `caption` is null
    const char* caption;
    const char* opens; // the window it shows
};

struct Menu {
    const char* control;
    const char* caption;
    std::initializer_list<Entry> rows;
};

const Menu kMenus[] = {
    {"trelkinf",
     "&Trelkin Functions",
     {{"wc", "Wind Correction", "Form100"},
      {"dapge", "Density Altitude", "Form30"},
      {"apge", "Airspeed", "Form40"},
      {"hi1", nullptr, nullptr},
      {"cpge", "Calculator", "Calculator"},
      {"hi2", nullptr, nullptr},
      {"exit01", "Exit", "Form32"}}},
    {"ccpge",
     "&Cross Country",
     {{"rppge", "Route Plan", "Form14"},
      {"ftpge", "Flight Track", "Form201"},
      {"macmap", "Macro Map", "Form800"},
      {"hi3", nullptr, nullptr},
      {"uscpge", "U.S. Cities", "Form37"},
      {"regroutes", "Regular Routes", "Form43"},
      {"ttagft", "Time to Altitude", "Form45"}}},
    {"ndpge",
     "&Navigational Data",
     {{"aptpge", "Airport Data", "Form2"}, {"nadpge", "Nav Aid Data", "Form5"}, {"dmpge", "Data Map", "Form17"}}},
    {"cccpge",
     "C&onversions",
     {{"ac1", "Aviation Conversions # 1", "Form20"},
      {"ac2", "Aviation Conversions # 2", "Form8"},
      {"kj1", nullptr, nullptr},
      {"wcconv", "Wx Conversions", "Form64"},
      {"lgmt", "Time (Local/GMT)", "Form35"}}},
    {"schpge",
     "&Search",
     {{"sfapge", "States for Airports", "Form3"},
      {"scnpeg", "States for Nav Aids", "Form6"},
      {"aptscna", "Airports Near a City", "Form7"}}},
    {"pfpgh",
     "&Planning Forms",
     {{"fpform", "Flight Plan", "Form22"},
      {"kp1", nullptr, nullptr},
      {"enrouteplan", "Enroute Plan", "Form23"},
      {"kp2", nullptr, nullptr},
      {"wxchecklist", "Wx Checklist", "Form26"},
      {"wxcurrent", "Wx Current", "Form27"},
      {"wxforecast", "Wx Forecast", "Form28"},
      {"kp3", nullptr, nullptr},
      {"weight", "Weight/Balance", "Form29"},
      {"kp4", nullptr, nullptr},
      {"opcst", "Operating Costs", "Form700"}}},
    {"options",
     "Op&tions",
     {{"preferences", "Preferences", "Form501"},
      {"kl1", nullptr, nullptr},
      {"madpge", "Modify Airport Data", "form301"},
      {"mndara", "Modify Nav Data", "Form302"},
      {"kl2", nullptr, nullptr},
      {"updateaptdata", "Up Date Airport Data", "Form620"},
      {"upnavdata", "Up Date Nav Data", "Form601"}}},
    {"hlppge",
     "&General Information",
     {{"intropge", "Introduction", "Form4"},
      {"trelkinfunc", "Trelkin Functions", "Form12"},
      {"routepge", "Route Plan", "Form34"},
      {"datanavform", "Nav Data", "Form15"},
      {"conhelp", "Conversions", "Form10"},
      {"datamaplll", "Data Map", "Form21"},
      {"flghttrck", "Flight Track", "Form31"},
      {"frmpge", "Forms", "Form24"},
      {"searchpge", "Search", "Form16"}}},
};

// The pointers over the buttons.
constexpr Qt::CursorShape kHourglass = Qt::BusyCursor;         // "arrow and hourglass"
constexpr Qt::CursorShape kQuestionMark = Qt::WhatsThisCursor; // "arrow and question mark"

struct Button {
    Entry entry;
    Qt::CursorShape pointer;
};

const Button kButtons[] = {
    {{"Command1", "Wind", "Form100"}, kQuestionMark},       {{"Command2", "DenAlt", "Form30"}, kQuestionMark},
    {{"Command3", "Airspeed", "Form40"}, kQuestionMark},    {{"Command4", "Airports", "Form2"}, kHourglass},
    {{"Command6", "Nav Aids", "Form5"}, kHourglass},        {{"Command12", "Search", "Form7"}, kHourglass},
    {{"Command10", "Cities", "Form37"}, kHourglass},        {{"Command7", "Flight Track", "Form201"}, kHourglass},
    {{"Command8", "Route Plan", "Form14"}, kHourglass},     {{"Command11", "Data Map", "Form17"}, kHourglass},
    {{"Command9", "Conversions", "Form20"}, kQuestionMark}, {{"Command5", "Exit", "Form32"}, kQuestionMark},
};

constexpr Entry kFeatureLabels[] = {
    {"Label3", "Trelkin", "Form12"},
    {"Label4", "Cross Country", "Form31"},
    {"Label5", "Navigational Data", "Form15"},
    {"Label6", "Conversions", "Form10"},
    {"Label7", "Search", "Form16"},
    {"Label8", "Planning Forms", "Form24"},
    {"Label9", "General Information", "Form4"},
};
static_assert(std::size(kFeatureLabels) == Trelkin::kFeatureLabelCount);
// The labels show one after the other, one a tick, then a tick with none.
constexpr int kFeatureSteps = Trelkin::kFeatureLabelCount + 1;
constexpr int kFeatureTickMs = 1000;

// What stands in for a picture until it is painted.
QImage plainSky(QSize size) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(QColor(120, 160, 215));
    return image;
}

// Layout, in twips of the client area.
constexpr int kPictureWidth = 7692;
constexpr int kRightLeft = 7740;
constexpr int kRightWidth = 1692;
constexpr int kButtonTop = 240;
constexpr int kButtonPitch = 360;
constexpr int kButtonHeight = 330;
constexpr int kFrameHeight = kButtonTop + 11 * kButtonPitch + kButtonHeight + 90;
constexpr int kStripHeight = 420;
constexpr int kSmallImageSize = 600;    // Image1 and Image2, square
constexpr int kLowerRightHeight = 1452; // Picture2 and Image3
constexpr int kLowerRightTop = kFrameHeight + 60;
// The twelve buttons' frame and the lower-right picture under it need a client area
// 6192 twips high, 729 more than a window 6168 twips high has: the window is that much
// taller, and the backdrop (5412 twips in the layout) grows to fill the left part,
// with the picture strip still along its bottom.
constexpr int kClientHeight = kLowerRightTop + kLowerRightHeight + 60;
constexpr int kPictureHeight = kClientHeight;

FormStyle mainWindowStyle() {
    return FormStyle{.closeBox = false, .minimizeBox = true, .hasMenu = true, .background = QColor(192, 192, 192)};
}

} // namespace

Trelkin::Trelkin()
    : Form("Trelkin", " Trelkin+ Flight Planning Utilities", 9564,
           heightForClientTwips(kClientHeight, mainWindowStyle()), mainWindowStyle()) {
    buildMenus();
    buildPictures();
    buildButtons();
    // Both wait for the about box, which starts them and gives the start-up its length.
    startupTimer_ = new Timer(this, "Timer1", 0, Timer::Starts::Stopped);
    featureTimer_ = new Timer(this, "Timer2", kFeatureTickMs, Timer::Starts::Stopped);
    connect(startupTimer_, &Timer::tick, this, &Trelkin::Timer1_Timer);
    connect(featureTimer_, &Timer::tick, this, &Trelkin::Timer2_Timer);
}

void Trelkin::buildMenus() {
    for (const Menu& m : kMenus) {
        QMenu* menu = addMenu(m.control, m.caption);
        for (const Entry& row : m.rows) {
            if (!row.caption) {
                addMenuSeparator(menu, row.control);
                continue;
            }
            QAction* item = addMenuItem(menu, row.control, row.caption);
            const QString opens = row.opens;
            // An entry whose window has not been built yet stays disabled.
            item->setEnabled(windows().isRegistered(opens));
            connect(item, &QAction::triggered, this, [this, opens] { entry_Click(opens); });
        }
    }
}

void Trelkin::buildPictures() {
    backdrop_ = makeImage(client(), "Picture1", {}, 0, 0, kPictureWidth, kPictureHeight);
    // The backdrop and the panel strip are the costliest pictures to paint. During start-up
    // the loading screen stands in front of them, so they are painted right after the
    // window's first frame (a plain sky stands in until then) and the program comes up
    // sooner.
    backdrop_->setPicture(plainSky(backdrop_->size()));
    backdrop_->installEventFilter(this);

    auto* title = makeLabel(backdrop_, "Label1", "TRELKIN+ FLIGHT PLANNING UTILITIES", 0, 150, kPictureWidth, 500);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setLettering(title, "MS Sans Serif", 18, LetterWeight::Bold);
    setTextColor(title, QColor(255, 0, 0));

    new LineControl(backdrop_, 600, 700, kPictureWidth - 600, 700, Qt::white, 2);

    compassRose_ = makeImage(backdrop_, "Image1", {}, 240, 2520, kSmallImageSize, kSmallImageSize);
    artwork::showPaintedAhead(compassRose_, artwork::smallImage1);
    aircraftOverRose_ = makeImage(backdrop_, "Image2", {}, 240, 2520, kSmallImageSize, kSmallImageSize);
    artwork::showPaintedAhead(aircraftOverRose_, artwork::smallImage2);

    // The feature labels, stacked at the lower left, each opening its information text.
    int top = 3180;
    for (size_t i = 0; i < featureLabels_.size(); ++i) {
        const Entry& f = kFeatureLabels[i];
        auto* label = featureLabels_[i] = makeClickLabel(backdrop_, f.control, f.caption, 240, top, 2600, 240);
        setLettering(label, "MS Sans Serif", 9.75, LetterWeight::Bold);
        setTextColor(label, QColor(255, 255, 0));
        setTransparent(label);
        label->setCursor(kQuestionMark);
        const QString opens = f.opens;
        connect(label, &ClickLabel::clicked, this, [this, opens] { entry_Click(opens); });
        top += 240;
    }

    bottomStrip_ = makeImage(client(), "Picture3", {}, 0, kPictureHeight - kStripHeight, kPictureWidth, kStripHeight);
    bottomStrip_->setPicture(plainSky(bottomStrip_->size()));

    lowerRightPicture_ =
        makeImage(client(), "Picture2", {}, kRightLeft, kLowerRightTop, kRightWidth, kLowerRightHeight);
    // Hidden behind the start-up image until start-up ends.
    lowerRightPicture_->setPictureWhenNeeded(artwork::mainLowerRight);
    startupImage_ = makeImage(client(), "Image3", {}, kRightLeft, kLowerRightTop, kRightWidth, kLowerRightHeight);
    artwork::showPaintedAhead(startupImage_, artwork::mainStartupImage);
    startupImage_->hide();
}

void Trelkin::paintPicturesAhead() {
    artwork::paintAhead(artwork::mainStartupImage, twipsSize(kRightWidth, kLowerRightHeight));
    artwork::paintAhead(artwork::smallImage1, twipsSize(kSmallImageSize, kSmallImageSize));
    artwork::paintAhead(artwork::smallImage2, twipsSize(kSmallImageSize, kSmallImageSize));
}

void Trelkin::buildButtons() {
    auto* frame = makeFrame(client(), "Frame1", "Functions", kRightLeft, 0, kRightWidth, kFrameHeight);
    setTextColor(frame, QColor(255, 0, 0));
    int top = kButtonTop;
    for (const Button& b : kButtons) {
        auto* button = makeButton(frame, b.entry.control, b.entry.caption, 120, top, kRightWidth - 240, kButtonHeight);
        setTextColor(button, Qt::black);
        button->setCursor(b.pointer);
        const QString opens = b.entry.opens;
        button->setEnabled(windows().isRegistered(opens));
        connect(button, &QPushButton::clicked, this, [this, opens] { entry_Click(opens); });
        top += kButtonPitch;
    }
}

bool Trelkin::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !artworkPainted_ && watched == backdrop_) {
        artworkPainted_ = true;
        QTimer::singleShot(0, this, &Trelkin::paintArtwork);
    }
    return Form::eventFilter(watched, event);
}

void Trelkin::paintArtwork() {
    backdrop_->setPicture(artwork::mainBackdrop(backdrop_->size()));
    bottomStrip_->setPicture(artwork::mainBottomStrip(bottomStrip_->size()));
}

void Trelkin::load() {
    // The loading screen first, then the about box, whose load step starts our timers.
    windows().show("Form33");
    windows().show("Form13");
}

void Trelkin::entry_Click(const QString& opens) {
    silently([&] {
        // The route plan opened from here always searches the FAA database files.
        if (opens == routeplan::kRoutePlanForm) routeplan::useFaaData();
        windows().show(opens);
    });
}

void Trelkin::Timer1_Timer() {
    // End of start-up: the three start-up windows go, the lower-right picture returns.
    silently([&] {
        windows().close("Form33");
        startupImage_->hide();
        lowerRightPicture_->show();
        windows().close("Form13");
        windows().close("Form1");
        startupTimer_->setEnabled(false);
    });
}

void Trelkin::Timer2_Timer() {
    silently([&] {
        for (ClickLabel* label : featureLabels_) label->hide();
        compassRose_->show();
        aircraftOverRose_->hide();
        ++featureStep_;
        if (featureStep_ >= kFeatureSteps) {
            featureStep_ = 0;
            return;
        }
        featureLabels_[static_cast<size_t>(featureStep_ - 1)]->show();
        // The aircraft stands over the compass rose on every other step.
        if (featureStep_ % 2 == 0) aircraftOverRose_->show();
    });
}

} // namespace trelkin
