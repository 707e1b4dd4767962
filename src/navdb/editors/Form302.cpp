#include "navdb/editors/Form302.h"

#include "common/NavDatabase.h"
#include "navdb/editors/NavAidEditorHandoff.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/QtText.h"
#include "platform/StatusStrip.h"
#include "platform/WindowRegistry.h"

#include <QVariant>

#include <optional>

namespace trelkin {

namespace {

// An update or delete with no navigation aid in the boxes to change, or of one whose line
// in nav_1.dat is no longer the one found.
constexpr const char* kNothingShown = "No Nav Aid Shown Use Identifier Search First Change Not Made";
constexpr const char* kChangedSinceSearch = "Nav Aid Data Changed Since Search Change Not Made";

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

// What stands between the values of a picker line.
constexpr const char* kPickSeparator = "; ";

// What a picker line carries besides its text: where its record stood, the record's line
// as read (kept as bytes, so it compares exactly) and the identifier searched for.
constexpr int kPickedRecordRole = Qt::UserRole;

QVariant pickedRecordData(const editors::ShownRecord& found) {
    return QVariantList{found.position, QByteArray::fromStdString(found.line), QByteArray::fromStdString(found.key)};
}

std::optional<editors::ShownRecord> pickedRecord(const QListWidgetItem& item) {
    const QVariantList data = item.data(kPickedRecordRole).toList();
    if (data.size() != 3) return std::nullopt;
    return editors::ShownRecord{data[0].toInt(), data[1].toByteArray().toStdString(),
                                data[2].toByteArray().toStdString()};
}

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
// picker and the boxes end with the last one, which is the one shown until another is
// picked.
void Form302::Command1_Click() {
    WaitCursor hourglass;
    shown_.reset();
    guarded(
        [&] {
            QListWidget* picks = editors::emptyNavAidPicker();
            AppState::makeProgramFolderCurrent();
            auto reader = RecordReader<NavAidRecord>::fromFile(AppState::file("nav_1.dat"));
            const std::string key = searchKey();
            showStatus("Searching for Nav Aid");
            ScanProgress progress(*progressStrip_, kScanStep, kExpectedNavAids);
            int matches = 0;
            for (int position = 0; !reader.atEnd(); ++position) {
                progress.step();
                const NavAidRecord aid = reader.next();
                if (!identifierMatch(aid.identifier, key)) continue;
                ++matches;
                showRecord(aid);
                shown_ = editors::shownRecord(position, aid, key);
                Form57::addLine(picks, aid, *shown_);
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

// The navigation aid shown becomes the boxes; every other record stays as it was, also
// one of the same identifier.
void Form302::Command2_Click() {
    if (!showsRecord(kNothingShown)) return;
    const editors::ShownRecord shown = *shown_;
    editors::RecordEdit<NavAidRecord> edit(rewriteNavAids, AppState::programFolder(),
                                           editProgress({}, "Writing New Data Files", FirstPassExtent::Whole));
    runEdit(
        qtext("Modifying Nav Data For " + shown.key), edit,
        [&] {
            const RewriteOutcome outcome = edit.update(shown, fromBoxes(), kChangedSinceSearch);
            if (outcome == RewriteOutcome::Rewritten) shown_->line = edit.replacementLine();
            return outcome;
        },
        "Possible Data File Error Check File Nav_1.Dat",
        [this, &shown] {
            Services::messages().show("Navigational Aid Identifier Not Found Change Not Made");
            showStatus(qtext("Nav ID " + shown.key + " Not Found"));
        });
}

// The boxes as a new record right after the first navigation aid of the state in the
// state box; nothing is rewritten when no navigation aid of that state was found. The aid
// shown stays the one shown.
void Form302::Command3_Click() {
    const std::string state = trimmed(kStateBox);
    const QString added = "Added Data for " + box(kIdentifierBox)->text();
    editors::RecordEdit<NavAidRecord> edit(
        rewriteNavAids, AppState::programFolder(),
        editProgress([this, added] { showStatus(added); }, "Writing New Nav Data Files"));
    runEdit(
        "Adding Nav Aid Data", edit,
        [&] {
            const RewriteOutcome outcome =
                edit.add(state, fromBoxes(), {.trimStoredState = true, .rewriteWhenNotAdded = false});
            keepShownAfterAdd(outcome, edit);
            return outcome;
        },
        "Possible Data Error Check File Nav_1.Dat",
        [this] {
            Services::messages().show("Change Not Made State Not Identified");
            showStatus("State Not Located");
        });
}

// The navigation aid shown is left out; every other record stays. No confirmation is
// asked.
void Form302::Command4_Click() {
    if (!showsRecord(kNothingShown)) return;
    const editors::ShownRecord shown = *shown_;
    editors::RecordEdit<NavAidRecord> edit(
        rewriteNavAids, AppState::programFolder(),
        editProgress([this, shown] { showStatus(qtext("Deleted Nav Aid " + shown.key)); },
                     "Writing New Nav Data Files"));
    runEdit(
        "Modifying Nav Data", edit,
        [&] {
            const RewriteOutcome outcome = edit.remove(shown, kChangedSinceSearch);
            if (outcome == RewriteOutcome::Rewritten) shown_.reset();
            return outcome;
        },
        "Possible Data Error Check File NAV_1.Dat",
        [this, &shown] {
            Services::messages().show("Navigational Aid Identifier Not Found Change Not Made");
            showStatus(qtext("Nav Aid ID " + shown.key + " Not Found"));
        });
}

void Form302::showPicked(const NavAidRecord& aid, const editors::ShownRecord& picked) {
    NavAidRecord boxes = aid;
    for (std::string* item :
         {&boxes.identifier, &boxes.facilityType, &boxes.stateName, &boxes.cityName, &boxes.facilityName,
          &boxes.latitude, &boxes.longitude, &boxes.elevation, &boxes.magneticVariation, &boxes.frequency})
        *item = trim(*item);
    showRecord(boxes);
    showNote(qtext(boxes.identifier + "   " + boxes.stateName + "   " + boxes.cityName + "   " + boxes.facilityType));
    shown_ = picked;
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
    const std::string* values[] = {&aid.identifier, &aid.stateName, &aid.cityName,          &aid.facilityName,
                                   &aid.latitude,   &aid.longitude, &aid.magneticVariation, &aid.facilityType,
                                   &aid.frequency,  &aid.elevation};
    QStringList parts;
    for (const std::string* value : values) parts << qtext(*value);
    return parts.join(kPickSeparator);
}

void Form57::addLine(QListWidget* picks, const NavAidRecord& aid, const editors::ShownRecord& found) {
    auto* line = new QListWidgetItem(lineOf(aid), picks);
    line->setData(kPickedRecordRole, pickedRecordData(found));
}

// The picked line's record into the editor's boxes, and it becomes the record the editor
// shows. The record is read again from its line as the search read it, not taken apart
// from the text the line shows: a value holding the picker's "; " is still a value of its
// own. A click on an empty list fills nothing, without a message.
void Form57::List1_Click() {
    silently([&] {
        QListWidgetItem* item = pickList_->currentItem();
        if (!item) return;
        const auto picked = pickedRecord(*item);
        if (!picked) return;
        RecordReader<NavAidRecord> reader(picked->line);
        const NavAidRecord aid = reader.next();
        windows().form<Form302>(editors::kNavAidEditorForm)->showPicked(aid, *picked);
    });
}

} // namespace trelkin
