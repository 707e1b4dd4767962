#include "shell/preferences/Form501.h"

#include "common/NavDatabase.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Services.h"
#include "platform/StatusStrip.h"
#include "platform/WindowRegistry.h"

#include <QMenuBar>

namespace trelkin {

namespace {

struct Box {
    int number;        // TextN
    const char* label; // the caption beside it
    const char* labelName;
    int column; // 0 aircraft, 1 moment arms, 2 home location
    int row;
};

// Each box with the caption shown beside it.
const Box kBoxes[] = {
    {1, "Cruise Speed", "Label1", 0, 0},
    {2, "Fuel gph", "Label2", 0, 1},
    {3, "Gross Wght", "Label3", 0, 2},
    {4, "Empty Wght", "Label4", 0, 3},
    {12, "Total Fuel", "Label12", 0, 4},
    {13, "Mag Var", "Label13", 0, 5},
    {5, "Aircraft", "Label5", 1, 0},
    {6, "Pilot/Copilot", "Label6", 1, 1},
    {7, "Pass 1 and 2", "Label7", 1, 2},
    {8, "Pass 3 and 4", "Label8", 1, 3},
    {9, "Fuel", "Label9", 1, 4},
    {10, "Oil", "Label10", 1, 5},
    {11, "Baggage", "Label11", 1, 6},
    {14, "Departure Identifier", "Label14", 2, 0},
    {15, "Latitude", "Label15", 2, 1},
    {16, "Longitude", "Label16", 2, 2},
    {17, "Wind Speed Kts", "Label17", 2, 3},
    {18, "Wind Dir (True)", "Label18", 2, 4},
    {19, "Prefered Time Zone", "Label19", 2, 5},
    {20, "Aircraft ID", "Label20", 2, 6},
};

// The boxes that other windows read as numbers: the aircraft's figures, weights, arms
// and fuel, and the home wind. An empty one reads as 0 there.
constexpr int kNumberBoxes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18};

const char* captionOf(int box) {
    for (const Box& b : kBoxes)
        if (b.number == box) return b.label;
    return "";
}

struct Column {
    int labelLeft;
    int labelWidth;
    int boxLeft;
    int boxWidth;
    int top;
    int pitch;
};

// Layout, in twips of the client area.
constexpr int kClientWidth = 11400;
constexpr Column kColumns[] = {
    {120, 1200, 1340, 1100, 480, 400},  // aircraft
    {2760, 1300, 4100, 1000, 800, 340}, // moment arms, under their heading
    {5500, 1720, 7260, 1760, 480, 400}, // home location
};
constexpr int kSideLeft = 9180;
constexpr int kSideWidth = 2100;
constexpr int kBoxHeight = 285;
constexpr int kListTop = 3360;
constexpr int kStripTop = 5880;

// The menu bar's entries, each acting at once.
struct MenuEntry {
    const char* control;
    const char* caption;
    const char* opens;
};
const MenuEntry kMenu[] = {
    {"lhelp", "&Help", "Form56"},
    {"nadf", "&Create a New Aircraft Data File", "Form41"},
    {"oadf", "&Open or Delete an Aircraft Data File", "Form42"},
    {"carocdf", "Create a &ROC Data File", "Form44"},
};

// The airport position file the home airport is searched in, and how its scan draws
// the progress strip.
constexpr const char* kAirportPositionFile = "apt_2.dat";
constexpr int kSearchStep = 25;
constexpr int kSearchExpected = 5100;

std::string boxText(const QLineEdit* box) { return box->text().toStdString(); }
QString qtext(const std::string& text) { return QString::fromStdString(text); }

} // namespace

Form501::Form501() : Form("Form501", "Preferences", kClientWidth + 90, 7005, FormStyle{.hasMenu = true}) {
    buildMenus();
    buildBoxes();
}

void Form501::buildMenus() {
    for (const MenuEntry& m : kMenu) {
        QAction* entry = menuBar()->addAction(m.caption);
        entry->setObjectName(m.control);
        const QString opens = m.opens;
        // The dialogs of the aircraft data files and the climb tables may not be built yet.
        entry->setEnabled(windows().isRegistered(opens));
        connect(entry, &QAction::triggered, this, [opens] { silently([&] { windows().show(opens); }); });
    }
}

void Form501::buildBoxes() {
    QWidget* c = client();
    auto* title = makeLabel(c, "Label21", "UP DATE PREFERENCES", 0, 60, kClientWidth, 330);
    title->setAlignment(Qt::AlignHCenter);
    setLettering(title, "MS Sans Serif", 12, true);
    setTextColor(title, QColor(0, 0, 128));

    const Column& arms = kColumns[1];
    // Centred over the arms' labels and boxes, reaching into the gaps on both sides.
    const int headingLeft = arms.labelLeft - 160;
    auto* heading = makeLabel(c, "Label22", "Weight and Balance Moment Arms", headingLeft, 480,
                              arms.boxLeft + arms.boxWidth + 340 - headingLeft, 255);
    heading->setWordWrap(false);
    heading->setAlignment(Qt::AlignHCenter);
    setLettering(heading, "MS Sans Serif", 8.25, true);

    for (const Box& b : kBoxes) {
        const Column& col = kColumns[b.column];
        const int top = col.top + b.row * col.pitch;
        auto* label = makeLabel(c, b.labelName, b.label, col.labelLeft, top + 30, col.labelWidth, 255);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        texts_[static_cast<size_t>(b.number - 1)] =
            makeTextBox(c, QString("Text%1").arg(b.number), QString("Text%1").arg(b.number), col.boxLeft, top,
                        col.boxWidth, kBoxHeight);
    }

    auto* search = makeButton(c, "Command3", "Search Apt Data", kSideLeft, kColumns[2].top - 30, kSideWidth, 345);
    connect(search, &QPushButton::clicked, this, &Form501::Command3_Click);
    list2_ = makeListBox(c, "List2", kSideLeft, kColumns[2].top + kColumns[2].pitch, kSideWidth, 2300);
    connect(list2_, &QListWidget::itemClicked, this, &Form501::List2_Click);

    auto* frame = makeFrame(c, "Frame1", "Distance Units", 120, 2900, 2320, 900);
    option1_ = makeOption(frame, "Option1", "Statute Miles", 180, 270, 1900, 255);
    option2_ = makeOption(frame, "Option2", "Nautical Miles", 180, 570, 1900, 255);

    auto* update = makeButton(c, "Command1", "Up Date Preferences", 120, 3960, 2320, 420);
    connect(update, &QPushButton::clicked, this, &Form501::Command1_Click);
    auto* view = makeButton(c, "Command2", "View Aircraft Data", 120, 4500, 2320, 420);
    connect(view, &QPushButton::clicked, this, &Form501::Command2_Click);

    const int listLeft = kColumns[1].labelLeft;
    list1_ = makeListBox(c, "List1", listLeft, kListTop, kClientWidth - listLeft - 120, kStripTop - kListTop - 120);
    connect(list1_, &QListWidget::itemClicked, this, &Form501::List1_Click);

    picture1_ = new StatusStrip(c, "Picture1", 120, kStripTop, kClientWidth - 240, 300);
    picture1_->setForeColor(QColor(255, 0, 0));
    picture1_->setDrawWidth(20);
}

void Form501::load() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            // The zone names and the units option come first, so that a missing or short
            // loc.dat never leaves a nautical-miles user looking at an unset option (which
            // the next update would store as statute) or at an empty zone list.
            for (const char* zone : kTimeZoneNames) list2_->addItem(zone);
            const AircraftProfile profile = readAircraftProfile(AppState::file(kAircraftProfileFile));
            for (int i = 0; i < AircraftProfile::textCount; ++i)
                text(i + 1)->setText(qtext(profile.*AircraftProfile::texts[static_cast<size_t>(i)]));
            (isNautical(profile.distanceUnit()) ? option2_ : option1_)->setChecked(true);

            const HomeLocation home = readHomeLocation(AppState::file(kHomeLocationFile));
            text(14)->setText(qtext(home.departureIdentifier));
            text(17)->setText(qtext(home.defaultWindSpeed));
            text(18)->setText(qtext(home.defaultWindDirection));
            text(15)->setText(qtext(home.homeLatitude));
            text(16)->setText(qtext(home.homeLongitude));
            text(19)->setText(qtext(home.preferredTimeZone));
            text(20)->setText(qtext(home.aircraftId));
        },
        [](const std::exception&) {
            Services::messages().beep();
            Services::messages().show("Possible Input Error");
        });
}

void Form501::Command1_Click() {
    WaitCursor hourglass;
    // A box that does not read as a number would be stored and then fail every window that
    // reads it: nothing is written, and the pilot is told which box to mend.
    for (int number : kNumberBoxes) {
        const std::string typed = boxText(text(number));
        if (trim(typed).empty() || tryParseNumber(typed)) continue;
        Services::messages().beep();
        Services::messages().show(QString("Possible Input Error Check ") + captionOf(number));
        picture1_->cls();
        return;
    }
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            AircraftProfile profile;
            for (int i = 0; i < AircraftProfile::textCount; ++i)
                profile.*AircraftProfile::texts[static_cast<size_t>(i)] = boxText(text(i + 1));
            profile.distanceUnits = option2_->isChecked() ? 1 : 0;

            HomeLocation home;
            home.departureIdentifier = boxText(text(14));
            home.defaultWindSpeed = boxText(text(17));
            home.defaultWindDirection = boxText(text(18));
            home.homeLatitude = boxText(text(15));
            home.homeLongitude = boxText(text(16));
            home.preferredTimeZone = boxText(text(19));
            home.aircraftId = boxText(text(20));

            // Everything is converted before the first file is touched, and the three
            // files replace their old copies only once all are written.
            saveSettings(AppState::currentFolder(), prepareSettings(profile, home));
            picture1_->showLine("Done");
        },
        [&](const std::exception&) {
            Services::messages().beep();
            Services::messages().show("Possible Input Error");
            // Nothing was stored: the strip must not say "Done".
            picture1_->cls();
        });
}

void Form501::Command3_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const std::string key = trim(boxText(text(14)));
            ScanProgress progress(*picture1_, kSearchStep, kSearchExpected);
            const auto found = findAirportPosition(AppState::file(kAirportPositionFile), key, [&] { progress.step(); });
            picture1_->cls();
            if (!found) {
                picture1_->showLine(qtext("No Airport Data Found for " + key));
                return;
            }
            // Stored only by the next "Up Date Preferences".
            text(13)->setText(qtext(found->magneticVariation));
            text(15)->setText(qtext(found->latitude));
            text(16)->setText(qtext(found->longitude));
        },
        [](const std::exception&) {
            Services::messages().beep();
            Services::messages().show("Unanticipated Error; Check Airport Data File");
        });
}

void Form501::Command2_Click() {
    WaitCursor hourglass;
    int count = 0;
    const auto finished = [&] {
        picture1_->showLine(QString("Finished; Listed %1 Single Engine Aircraft").arg(count));
    };
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            ItemReader items = ItemReader::fromFile(AppState::file(kAircraftCatalogFile));
            picture1_->showLine("Adding Aircraft Data to List");
            // The list is not cleared: a second click lists the catalogue again below.
            while (!items.atEnd()) {
                ++count;
                const AircraftCatalogEntry entry = AircraftCatalogEntry::read(items);
                for (const std::string& line : entry.listLines()) list1_->addItem(qtext(line));
            }
            finished();
        },
        [&](const std::exception&) {
            Services::messages().beep();
            Services::messages().show("Possible Data Error Check Input File aircrft.dat");
            finished();
        });
}

void Form501::List1_Click(QListWidgetItem* item) {
    guarded(
        [&] {
            if (!item) return;
            const std::string line = item->text().toStdString();
            picture1_->showLine(item->text());
            const CatalogPick pick = pickFromCatalogLine(line, option2_->isChecked());
            if (pick.grossWeight) text(3)->setText(qtext(*pick.grossWeight));
            if (pick.totalFuel) text(12)->setText(qtext(*pick.totalFuel));
            if (pick.cruiseSpeed) text(1)->setText(qtext(*pick.cruiseSpeed));
        },
        [](const std::exception&) {
            Services::messages().beep();
            Services::messages().show("An Unanticipated Error Occured");
        });
}

void Form501::List2_Click(QListWidgetItem* item) {
    silently([&] {
        if (item) text(19)->setText(item->text());
    });
}

} // namespace trelkin
