#include "navdb/editors/Form302.h"

#include "common/NavDatabase.h"
#include "navdb/editors/NavAidEditorHandoff.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/QtText.h"
#include "platform/StatusStrip.h"

namespace trelkin {

namespace {

// The progress strip steps every kScanStep records of the kExpectedNavAids it plans for.
constexpr int kScanStep = 25;
constexpr int kExpectedNavAids = 2800;

// The boxes of the record, at their Text numbers.
enum Box : int {
    kIdentifierBox = editors::kNavAidFirstBox,
    kStateBox = 3,
    kCityBox = 4,
    kNameBox = 5,
    kLatitudeBox = 6,
    kLongitudeBox = 7,
    kVariationBox = 8,
    kTypeBox = 9,
    kFrequencyBox = 10,
    kElevationBox = 11,
};

const EditorLayout kLayout{
    "UP DATE NAVAGATIONAL AID INFORMATION",
    {
        {"ID, State, City", {kIdentifierBox, kStateBox, kCityBox}},
        {"Name", {kNameBox}},
        {"Latitude, Longitude, Magnetic Variation", {kLatitudeBox, kLongitudeBox, kVariationBox}},
        {" Type, Frequency and Elevation", {kTypeBox, kFrequencyBox, kElevationBox}},
    },
    {{"Command2", "Up Date Nav Aids"}, {"Command3", "Add Nav Aids"}, {"Command4", "Delete Nav Aid"}},
    "CAUTION: make a backup copy of the files data.dat, apt_2.dat, nav_1.dat and nav_2.dat before you change the "
    "data base.  The program's functions need the data base in the FAA's character format: follow the format of an "
    "existing record, such as BOI or GR.",
};

// The ten values of a picker line, in the editor's box order from the identifier box on.
constexpr const char* kPickSeparator = "; ";
constexpr int kPickValues = 10;

} // namespace

Form302::Form302()
    : RecordEditorForm(editors::kNavAidEditorForm, "Up Date Nav Aid Information", kLayout, MenuBar::Without) {
    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, &Form302::Command1_Click);
    connect(control<QPushButton>("Command2"), &QPushButton::clicked, this, &Form302::Command2_Click);
    connect(control<QPushButton>("Command3"), &QPushButton::clicked, this, &Form302::Command3_Click);
    connect(control<QPushButton>("Command4"), &QPushButton::clicked, this, &Form302::Command4_Click);
}

NavAidRecord Form302::fromBoxes() const {
    NavAidRecord aid;
    aid.identifier = trimmed(kIdentifierBox);
    aid.facilityType = trimmed(kTypeBox);
    aid.stateName = trimmed(kStateBox);
    aid.cityName = trimmed(kCityBox);
    aid.facilityName = trimmed(kNameBox);
    aid.latitude = trimmed(kLatitudeBox);
    aid.longitude = trimmed(kLongitudeBox);
    aid.elevation = trimmed(kElevationBox);
    aid.magneticVariation = trimmed(kVariationBox);
    aid.frequency = trimmed(kFrequencyBox);
    return aid;
}

void Form302::showRecord(const NavAidRecord& aid) {
    setBox(kIdentifierBox, aid.identifier);
    setBox(kStateBox, aid.stateName);
    setBox(kCityBox, aid.cityName);
    setBox(kNameBox, aid.facilityName);
    setBox(kLatitudeBox, aid.latitude);
    setBox(kLongitudeBox, aid.longitude);
    setBox(kVariationBox, aid.magneticVariation);
    setBox(kTypeBox, aid.facilityType);
    setBox(kFrequencyBox, aid.frequency);
    setBox(kElevationBox, aid.elevation);
}

// Navigation aids share identifiers: the whole file is read, every match goes into the
// picker and the boxes end with the last one.
void Form302::Command1_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            QListWidget* picks = editors::emptyNavAidPicker();
            AppState::makeProgramFolderCurrent();
            auto reader = RecordReader<NavAidRecord>::fromFile(AppState::file("nav_1.dat"));
            const std::string key = searchKey();
            showStatus("Searching for Nav Aid");
            ScanProgress progress(*progressStrip_, kScanStep, kExpectedNavAids);
            int matches = 0;
            while (!reader.atEnd()) {
                progress.step();
                const NavAidRecord aid = reader.next();
                if (!identifierMatch(aid.identifier, key)) continue;
                ++matches;
                showRecord(aid);
                picks->addItem(Form57::lineOf(aid));
            }
            if (matches > 1) {
                editors::showNavAidPicker();
                statusStrip_->cls();
            } else if (matches == 1) {
                showStatus("Done");
            } else {
                Services::messages().show("Navagational Aid Identifier Not Found");
                showStatus(qtext("Nav ID = " + key + " Not Found"));
            }
        },
        beepAndShow("Possible Data Error Check File Nav_1.Dat"));
}

// Every record of the searched identifier becomes the boxes.
void Form302::Command2_Click() {
    const std::string key = searchKey();
    editors::RecordEdit<NavAidRecord> edit(rewriteNavAids, AppState::programFolder(),
                                           editProgress({}, "Writing New Data Files", FirstPassExtent::Whole));
    runEdit(
        qtext("Modifying Nav Data For " + key), edit, [&] { return edit.update(key, fromBoxes()); },
        "Possible Data File Error Check File Nav_1.Dat",
        [this, &key] {
            Services::messages().show("Navigational Aid Identifier Not Found Change Not Made");
            showStatus(qtext("Nav ID " + key + " Not Found"));
        });
}

// The boxes as a new record right after the first navigation aid of the state in the
// state box;
// nothing is rewritten when no navigation aid of that state was found.
void Form302::Command3_Click() {
    const std::string state = trimmed(kStateBox);
    const QString added = "Added Data for " + box(kIdentifierBox)->text();
    editors::RecordEdit<NavAidRecord> edit(
        rewriteNavAids, AppState::programFolder(),
        editProgress([this, added] { showStatus(added); }, "Writing New Nav Data Files"));
    runEdit(
        "Adding Nav Aid Data", edit,
        [&] { return edit.add(state, fromBoxes(), {.trimStoredState = true, .rewriteWhenNotAdded = false}); },
        "Possible Data Error Check File Nav_1.Dat",
        [this] {
            Services::messages().show("Change Not Made State Not Identified");
            showStatus("State Not Located");
        });
}

// Every record of the searched identifier is left out. No confirmation is asked.
void Form302::Command4_Click() {
    const std::string key = searchKey();
    editors::RecordEdit<NavAidRecord> edit(
        rewriteNavAids, AppState::programFolder(),
        editProgress([this, key] { showStatus(qtext("Deleted Nav Aid " + key)); }, "Writing New Nav Data Files"));
    runEdit(
        "Modifying Nav Data", edit, [&] { return edit.remove(key); }, "Possible Data Error Check File NAV_1.Dat",
        [this, &key] {
            Services::messages().show("Navigational Aid Identifier Not Found Change Not Made");
            showStatus(qtext("Nav Aid ID " + key + " Not Found"));
        });
}

Form57::Form57() : Form(editors::kNavAidPickerForm, "Multiple Nav IDs Found", 9600, 3300) {
    QWidget* c = client();
    pickList_ = makeListBox(c, "List1", 120, 120, clientWidthTwips() - 240, clientHeightTwips() - 600);
    connect(pickList_, &QListWidget::itemClicked, this, &Form57::List1_Click);
    auto* caption = makeLabel(c, "Label1", "Select Data From Above Navigational Aid Listings", 120,
                              clientHeightTwips() - 390, clientWidthTwips() - 240, 255);
    caption->setAlignment(Qt::AlignHCenter);
}

QString Form57::lineOf(const NavAidRecord& aid) {
    const std::string* values[kPickValues] = {
        &aid.identifier, &aid.stateName,         &aid.cityName,     &aid.facilityName, &aid.latitude,
        &aid.longitude,  &aid.magneticVariation, &aid.facilityType, &aid.frequency,    &aid.elevation};
    QStringList parts;
    for (const std::string* value : values) parts << qtext(*value);
    return parts.join(kPickSeparator);
}

// The picked line into the editor's boxes. A line that does not split into its ten values
// (the list is empty, or a value itself holds "; ") fills nothing, without a message.
void Form57::List1_Click() {
    silently([&] {
        QListWidgetItem* item = pickList_->currentItem();
        if (!item) return;
        const QStringList values = item->text().split(kPickSeparator);
        if (values.size() != kPickValues) return;
        QStringList boxes;
        for (const QString& value : values) boxes << value.trimmed();
        const auto value = [&](Box box) { return boxes[box - kIdentifierBox]; };
        const QString summary =
            QStringList{value(kIdentifierBox), value(kStateBox), value(kCityBox), value(kTypeBox)}.join("   ");
        editors::fillNavAidEditor(boxes, summary);
    });
}

} // namespace trelkin
