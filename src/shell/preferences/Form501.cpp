#include "shell/preferences/Form501.h"

#include "common/NavDatabase.h"
#include "common/NumberText.h"
#include "common/Settings.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/StatusStrip.h"

#include <utility>

namespace trelkin {

namespace {

using namespace preferences;

struct BoxLayout {
    PreferenceBox box;
    const char* caption; // the label beside it
    const char* labelName;
    int column; // 0 aircraft, 1 moment arms, 2 home location
    int row;
};

// Each box with the caption shown beside it.
const BoxLayout kBoxes[] = {
    {kCruiseSpeedBox, "Cruise Speed", "Label1", 0, 0},
    {kFuelFlowBox, "Fuel gph", "Label2", 0, 1},
    {kGrossWeightBox, "Gross Wght", "Label3", 0, 2},
    {kEmptyWeightBox, "Empty Wght", "Label4", 0, 3},
    {kTotalFuelBox, "Total Fuel", "Label12", 0, 4},
    {kMagneticVariationBox, "Mag Var", "Label13", 0, 5},
    {kAircraftArmBox, "Aircraft", "Label5", 1, 0},
    {kPilotArmBox, "Pilot/Copilot", "Label6", 1, 1},
    {kFrontPassengersArmBox, "Pass 1 and 2", "Label7", 1, 2},
    {kRearPassengersArmBox, "Pass 3 and 4", "Label8", 1, 3},
    {kFuelArmBox, "Fuel", "Label9", 1, 4},
    {kOilArmBox, "Oil", "Label10", 1, 5},
    {kBaggageArmBox, "Baggage", "Label11", 1, 6},
    {kDepartureBox, "Departure Identifier", "Label14", 2, 0},
    {kLatitudeBox, "Latitude", "Label15", 2, 1},
    {kLongitudeBox, "Longitude", "Label16", 2, 2},
    {kWindSpeedBox, "Wind Speed Kts", "Label17", 2, 3},
    {kWindDirectionBox, "Wind Dir (True)", "Label18", 2, 4},
    {kTimeZoneBox, "Prefered Time Zone", "Label19", 2, 5},
    {kAircraftIdBox, "Aircraft ID", "Label20", 2, 6},
};

// The boxes other windows read as numbers or as a variation, with what a save holds each
// to. They are checked in the order of their numbers, each whole before the next, and
// the first that fails is the one the pilot is told of.
constexpr std::pair<PreferenceBox, SettingRule> kCheckedBoxes[] = {
    {kCruiseSpeedBox, SettingRule::AboveZero},
    {kFuelFlowBox, SettingRule::AboveZero},
    {kGrossWeightBox, SettingRule::Number},
    {kEmptyWeightBox, SettingRule::Number},
    {kAircraftArmBox, SettingRule::Number},
    {kPilotArmBox, SettingRule::Number},
    {kFrontPassengersArmBox, SettingRule::Number},
    {kRearPassengersArmBox, SettingRule::Number},
    {kFuelArmBox, SettingRule::Number},
    {kOilArmBox, SettingRule::Number},
    {kBaggageArmBox, SettingRule::Number},
    {kTotalFuelBox, SettingRule::AboveZero},
    {kMagneticVariationBox, SettingRule::Variation},
    {kWindSpeedBox, SettingRule::WindSpeed},
    {kWindDirectionBox, SettingRule::WindDirection},
};

// The aircraft profile's texts stand in the first boxes, in record order.
static_assert(kMagneticVariationBox + 1 == AircraftProfile::textCount);

// The home location's items and the boxes that show them.
const std::pair<std::string HomeLocation::*, PreferenceBox> kHomeBoxes[] = {
    {&HomeLocation::departureIdentifier, kDepartureBox},
    {&HomeLocation::defaultWindSpeed, kWindSpeedBox},
    {&HomeLocation::defaultWindDirection, kWindDirectionBox},
    {&HomeLocation::homeLatitude, kLatitudeBox},
    {&HomeLocation::homeLongitude, kLongitudeBox},
    {&HomeLocation::preferredTimeZone, kTimeZoneBox},
    {&HomeLocation::aircraftId, kAircraftIdBox},
};

const char* captionOf(PreferenceBox box) {
    for (const BoxLayout& b : kBoxes)
        if (b.box == box) return b.caption;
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

// The airport position file the home airport is searched in, and how its scan draws
// the progress strip.
constexpr const char* kAirportPositionFile = "apt_2.dat";
constexpr int kSearchStep = 25;
constexpr int kSearchExpected = 5100;

} // namespace

Form501::Form501() : Form("Form501", "Preferences", kClientWidth + 90, 7005, FormStyle{.hasMenu = true}) {
    // The menu bar's entries, each acting at once.
    addOpeningCommand("lhelp", "&Help", "Form56");
    addOpeningCommand("nadf", "&Create a New Aircraft Data File", "Form41");
    addOpeningCommand("oadf", "&Open or Delete an Aircraft Data File", "Form42");
    addOpeningCommand("carocdf", "Create a &ROC Data File", "Form44");
    buildBoxes();
}

void Form501::buildBoxes() {
    QWidget* c = client();
    auto* title = makeLabel(c, "Label21", "UP DATE PREFERENCES", 0, 60, kClientWidth, 330);
    title->setAlignment(Qt::AlignHCenter);
    setLettering(title, "MS Sans Serif", 12, LetterWeight::Bold);
    setTextColor(title, QColor(0, 0, 128));

    const Column& arms = kColumns[1];
    // Centred over the arms' labels and boxes, reaching into the gaps on both sides.
    const int headingLeft = arms.labelLeft - 160;
    auto* heading = makeLabel(c, "Label22", "Weight and Balance Moment Arms", headingLeft, 480,
                              arms.boxLeft + arms.boxWidth + 340 - headingLeft, 255);
    heading->setWordWrap(false);
    heading->setAlignment(Qt::AlignHCenter);
    setLettering(heading, "MS Sans Serif", 8.25, LetterWeight::Bold);

    for (const BoxLayout& b : kBoxes) {
        const Column& col = kColumns[b.column];
        const int top = col.top + b.row * col.pitch;
        auto* label = makeLabel(c, b.labelName, b.caption, col.labelLeft, top + 30, col.labelWidth, 255);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A box shows its own name until the load step fills it.
        const QString name = preferenceBoxName(b.box);
        boxes_[static_cast<size_t>(b.box)] = makeTextBox(c, name, name, col.boxLeft, top, col.boxWidth, kBoxHeight);
    }

    auto* search = makeButton(c, "Command3", "Search Apt Data", kSideLeft, kColumns[2].top - 30, kSideWidth, 345);
    connect(search, &QPushButton::clicked, this, &Form501::Command3_Click);
    timeZoneList_ = makeListBox(c, "List2", kSideLeft, kColumns[2].top + kColumns[2].pitch, kSideWidth, 2300);
    connect(timeZoneList_, &QListWidget::itemClicked, this, &Form501::List2_Click);

    auto* frame = makeFrame(c, "Frame1", "Distance Units", 120, 2900, 2320, 900);
    statuteOption_ = makeOption(frame, kStatuteOption, "Statute Miles", 180, 270, 1900, 255);
    nauticalOption_ = makeOption(frame, kNauticalOption, "Nautical Miles", 180, 570, 1900, 255);

    auto* update = makeButton(c, "Command1", "Up Date Preferences", 120, 3960, 2320, 420);
    connect(update, &QPushButton::clicked, this, &Form501::Command1_Click);
    auto* view = makeButton(c, "Command2", "View Aircraft Data", 120, 4500, 2320, 420);
    connect(view, &QPushButton::clicked, this, &Form501::Command2_Click);

    const int listLeft = kColumns[1].labelLeft;
    catalogList_ =
        makeListBox(c, "List1", listLeft, kListTop, kClientWidth - listLeft - 120, kStripTop - kListTop - 120);
    connect(catalogList_, &QListWidget::itemClicked, this, &Form501::List1_Click);

    statusStrip_ = new StatusStrip(c, "Picture1", 120, kStripTop, kClientWidth - 240, 300);
    statusStrip_->setForeColor(QColor(255, 0, 0));
    statusStrip_->setDrawWidth(20);
}

DistanceUnit Form501::chosenUnit() const {
    return nauticalOption_->isChecked() ? DistanceUnit::Nautical : DistanceUnit::Statute;
}

void Form501::load() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            // The zone names and the units option come first, so that a missing or short
            // loc.dat never leaves a nautical-miles user looking at an unset option (which
            // the next update would store as statute) or at an empty zone list.
            for (const char* zone : kTimeZoneNames) timeZoneList_->addItem(zone);
            const AircraftProfile profile = readAircraftProfile(AppState::file(kAircraftProfileFile));
            for (int i = 0; i < AircraftProfile::textCount; ++i)
                box(PreferenceBox(i))->setText(qtext(profile.*AircraftProfile::texts[static_cast<size_t>(i)]));
            (isNautical(profile.distanceUnit()) ? nauticalOption_ : statuteOption_)->setChecked(true);

            const HomeLocation home = readHomeLocation(AppState::file(kHomeLocationFile));
            for (const auto& [item, shownIn] : kHomeBoxes) box(shownIn)->setText(qtext(home.*item));
        },
        beepAndShow("Possible Input Error"));
}

void Form501::Command1_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            // A value its readers cannot take as typed (a word, a speed or fuel of 0 that
            // every plan divides by, a wind past any wind, "1e3E" for 13E) would be stored
            // and then fail, or mislead, every window that reads it: nothing is written,
            // and the pilot is told which box to mend.
            for (const auto& [checked, rule] : kCheckedBoxes) {
                if (meetsSettingRule(stdtext(box(checked)), rule)) continue;
                Services::messages().beep();
                Services::messages().show(QString("Possible Input Error Check ") + captionOf(checked));
                statusStrip_->cls();
                return;
            }

            AppState::makeProgramFolderCurrent();
            AircraftProfile profile;
            for (int i = 0; i < AircraftProfile::textCount; ++i)
                profile.*AircraftProfile::texts[static_cast<size_t>(i)] = stdtext(box(PreferenceBox(i)));
            profile.distanceUnits = isNautical(chosenUnit()) ? 1 : 0;

            HomeLocation home;
            for (const auto& [item, shownIn] : kHomeBoxes) home.*item = stdtext(box(shownIn));

            // Everything is converted before the first file is touched, and the three
            // files replace their old copies only once all are written.
            saveSettings(AppState::currentFolder(), prepareSettings(profile, home));
            statusStrip_->showLine("Done");
        },
        [&](const std::exception&) {
            Services::messages().beep();
            Services::messages().show("Possible Input Error");
            // Nothing was stored: the strip must not say "Done".
            statusStrip_->cls();
        });
}

void Form501::Command3_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const std::string key = trim(stdtext(box(kDepartureBox)));
            ScanProgress progress(*statusStrip_, kSearchStep, kSearchExpected);
            const auto found = findAirportPosition(AppState::file(kAirportPositionFile), key, [&] { progress.step(); });
            statusStrip_->cls();
            if (!found) {
                statusStrip_->showLine(qtext("No Airport Data Found for " + key));
                return;
            }
            // Stored only by the next "Up Date Preferences".
            box(kMagneticVariationBox)->setText(qtext(found->magneticVariation));
            box(kLatitudeBox)->setText(qtext(found->latitude));
            box(kLongitudeBox)->setText(qtext(found->longitude));
        },
        beepAndShow("Unanticipated Error; Check Airport Data File"));
}

void Form501::Command2_Click() {
    WaitCursor hourglass;
    int count = 0;
    const auto finished = [&] {
        statusStrip_->showLine(QString("Finished; Listed %1 Single Engine Aircraft").arg(count));
    };
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            ItemReader items = ItemReader::fromFile(AppState::file(kAircraftCatalogFile));
            statusStrip_->showLine("Adding Aircraft Data to List");
            // The list is not cleared: a second click lists the catalogue again below.
            while (!items.atEnd()) {
                ++count;
                addLines(catalogList_, AircraftCatalogEntry::read(items).listLines());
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
            statusStrip_->showLine(item->text());
            const CatalogPick pick = pickFromCatalogLine(stdtext(item->text()), isNautical(chosenUnit()));
            if (pick.grossWeight) box(kGrossWeightBox)->setText(qtext(*pick.grossWeight));
            if (pick.totalFuel) box(kTotalFuelBox)->setText(qtext(*pick.totalFuel));
            if (pick.cruiseSpeed) box(kCruiseSpeedBox)->setText(qtext(*pick.cruiseSpeed));
        },
        beepAndShow("An Unanticipated Error Occured"));
}

void Form501::List2_Click(QListWidgetItem* item) {
    silently([&] {
        if (item) box(kTimeZoneBox)->setText(item->text());
    });
}

} // namespace trelkin
