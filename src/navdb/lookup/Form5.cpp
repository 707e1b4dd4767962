/*
 * Builds the "Navigation Aids" window and searches nav_1.dat for the typed identifier. The
 * constructor lays out its labelled boxes from a table and wires the Search button and the list.
 * Command1_Click reads every NavAidRecord and passes each match to showMatch, which adds it to the
 * list and writes it into the boxes. A click on a list line copies that line into the status
 * strip. Positions and sizes are in twips.
 */
#include "navdb/lookup/Form5.h"

#include "common/NavDatabase.h"
#include "common/NumberText.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/QtText.h"
#include "platform/StatusStrip.h"
#include "platform/WindowRegistry.h"

namespace trelkin {

namespace {

// Shown with a beep when any step of the search throws.
constexpr const char* kSearchMessage = "Unanticipated Error Check Nav_1.dat Data File";
// The progress strip steps every kScanStep records of the kExpectedNavAids it plans for.
constexpr int kScanStep = 25;
// Only what the progress strip plans for: the read below runs to atEnd whatever the file's length.
constexpr int kExpectedNavAids = 2700;

// One row of the layout table: the control's name, its caption, the caption's top-left corner, and
// the member that receives the created box.
struct BoxPlace {
    const char* name;
    const char* caption;
    int left;
    int top;
    QLineEdit** box;
};

} // namespace

Form5::Form5() : Form("Form5", "Navigation Aids", 9720, 6000, FormStyle{.hasMenu = true}) {
    QWidget* c = client();
    constexpr int kBoxHeight = 315;

    makeLabel(c, "Caption_Text1", "Nav Aid ID", 120, 165, 1500, 255);
    identifierBox_ = makeTextBox(c, "Text1", "", 1680, 120, 900, kBoxHeight);
    auto* searchButton = makeButton(c, "Command1", "Search", 2700, 90, 1300, 375);
    connect(searchButton, &QPushButton::clicked, this, &Form5::Command1_Click);

    // Two columns, at left 120 and 4920, with rows 420 twips apart, from 600 down to 2280.
    const BoxPlace boxes[] = {
        {"Text2", "State", 120, 600, &stateBox_},
        {"Text3", "City", 120, 1020, &cityBox_},
        {"Text4", "Facility Name", 120, 1440, &facilityBox_},
        {"Text5", "Latitude", 120, 1860, &latitudeBox_},
        {"Text6", "Longitude", 120, 2280, &longitudeBox_},
        {"Text7", "Elevation", 4920, 600, &elevationBox_},
        {"Text8", "Magnetic Variation", 4920, 1020, &variationBox_},
        {"Text9", "Facility Type", 4920, 1440, &typeBox_},
        {"Text10", "Frequency", 4920, 1860, &frequencyBox_},
    };
    for (const BoxPlace& b : boxes) {
        const QString name = b.name;
        // The caption sits 45 below the box's top and the box 1560 to its right; for "Text7" the
        // caption "Caption_Text7" is at 4920,645 and the box at 6480,600.
        makeLabel(c, "Caption_" + name, b.caption, b.left, b.top + 45, 1500, 255);
        *b.box = makeTextBox(c, name, "", b.left + 1560, b.top, 3000, kBoxHeight);
    }

    // The list and the status strip both leave a 120-twip margin on each side of the client area.
    matchList_ = makeListBox(c, "List1", 120, 2760, clientWidthTwips() - 240, 1920);
    connect(matchList_, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    statusStrip_ = new StatusStrip(c, "Picture1", 120, 4800, clientWidthTwips() - 240, 240);
    statusStrip_->setForeColor(paletteColor(1));
    statusStrip_->setDrawWidth(3);

    addOpeningCommand("nav", "&Search States for Nav Aids", "Form6");
}

void Form5::load() { identifierBox_->setText("???"); }

// Each match adds four text lines and a blank spacer line, then overwrites every box, so a later
// match replaces an earlier one in the boxes.
void Form5::showMatch(const NavAidRecord& aid) {
    matchList_->addItem(
        qtext("ID = " + aid.identifier + "    Type = " + aid.facilityType + "    State = " + aid.stateName));
    matchList_->addItem(qtext("  City = " + aid.cityName + "    Name = " + aid.facilityName));
    matchList_->addItem(qtext("  Latitude = " + aid.latitude + "    Longitude = " + aid.longitude +
                              "    Magnetic Var = " + aid.magneticVariation));
    matchList_->addItem(qtext("  Elevation = " + aid.elevation + "    Frequency = " + aid.frequency));
    matchList_->addItem("  ");
    stateBox_->setText(qtext(aid.stateName));
    cityBox_->setText(qtext(aid.cityName));
    facilityBox_->setText(qtext(aid.facilityName));
    latitudeBox_->setText(qtext(aid.latitude));
    longitudeBox_->setText(qtext(aid.longitude));
    elevationBox_->setText(qtext(aid.elevation));
    variationBox_->setText(qtext(aid.magneticVariation));
    typeBox_->setText(qtext(aid.facilityType));
    frequencyBox_->setText(qtext(aid.frequency));
}

void Form5::Command1_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            // The list is cleared before the file is opened, so a failed open leaves it empty
            // rather than holding the previous search.
            matchList_->clear();
            auto reader = RecordReader<NavAidRecord>::fromFile(AppState::file("nav_1.dat"));
            statusStrip_->cls();
            const std::string key = trim(stdtext(identifierBox_));

            // Stations share identifiers, so the whole file is read; each match is shown
            // as it is found and the boxes end with the last one.
            ScanProgress progress(*statusStrip_, kScanStep, kExpectedNavAids);
            // Set by the first match; without one the boxes below get the no-data marks instead of
            // keeping the previous search's values.
            bool found = false;
            while (!reader.atEnd()) {
                progress.step();
                const NavAidRecord aid = reader.next();
                if (!identifierMatch(aid.identifier, key)) continue;
                showMatch(aid);
                found = true;
            }
            // The identifier box is left as typed; the other eight boxes get "**", and the
            // facility box gets the message.
            if (!found) {
                for (QLineEdit* box : {stateBox_, cityBox_, latitudeBox_, longitudeBox_, elevationBox_, variationBox_,
                                       typeBox_, frequencyBox_})
                    box->setText("**");
                facilityBox_->setText("NO DATA FOUND FOR NAV ID");
            }
            statusStrip_->showLine("Search Completed");
        },
        beepAndShow(kSearchMessage));
}

void Form5::List1_Click() {
    silently([&] {
        // With no current item nothing is written.
        if (QListWidgetItem* item = matchList_->currentItem()) statusStrip_->showLine(item->text());
    });
}

} // namespace trelkin
