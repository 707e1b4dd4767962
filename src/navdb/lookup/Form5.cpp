#include "navdb/lookup/Form5.h"

#include "common/NavDatabase.h"
#include "common/NumberText.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/StatusStrip.h"
#include "platform/WindowRegistry.h"
#include "platform/QtText.h"

#include <QAction>

namespace trelkin {

namespace {

constexpr const char* kSearchMessage = "Unanticipated Error Check Nav_1.dat Data File";


struct BoxPlace {
    int number;
    const char* caption;
    int left;
    int top;
};

} // namespace

Form5::Form5() : Form("Form5", "Navigation Aids", 9720, 6000, FormStyle{.hasMenu = true}) {
    QWidget* c = client();
    constexpr int kBoxHeight = 315;

    makeLabel(c, "Caption_Text1", "Nav Aid ID", 120, 165, 1500, 255);
    text_[1] = makeTextBox(c, "Text1", "", 1680, 120, 900, kBoxHeight);
    auto* command1 = makeButton(c, "Command1", "Search", 2700, 90, 1300, 375);
    connect(command1, &QPushButton::clicked, this, &Form5::Command1_Click);

    const BoxPlace boxes[] = {
        {2, "State", 120, 600},          {3, "City", 120, 1020},       {4, "Facility Name", 120, 1440},
        {5, "Latitude", 120, 1860},      {6, "Longitude", 120, 2280},  {7, "Elevation", 4920, 600},
        {8, "Magnetic Variation", 4920, 1020}, {9, "Facility Type", 4920, 1440}, {10, "Frequency", 4920, 1860},
    };
    for (const BoxPlace& b : boxes) {
        const QString name = QString("Text%1").arg(b.number);
        makeLabel(c, "Caption_" + name, b.caption, b.left, b.top + 45, 1500, 255);
        text_[b.number] = makeTextBox(c, name, "", b.left + 1560, b.top, 3000, kBoxHeight);
    }

    list1_ = makeListBox(c, "List1", 120, 2760, clientWidthTwips() - 240, 1920);
    connect(list1_, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    picture1_ = new StatusStrip(c, "Picture1", 120, 4800, clientWidthTwips() - 240, 240);
    picture1_->setForeColor(paletteColor(1));
    picture1_->setDrawWidth(3);

    QAction* nav = addMenuCommand("nav", "&Search States for Nav Aids");
    nav->setEnabled(windows().isRegistered("Form6"));
    connect(nav, &QAction::triggered, this, &Form5::nav_Click);
}

void Form5::load() { box(1)->setText("???"); }

void Form5::showMatch(const NavAidRecord& aid) {
    list1_->addItem(qtext("ID = " + aid.identifier + "    Type = " + aid.facilityType + "    State = " + aid.stateName));
    list1_->addItem(qtext("  City = " + aid.cityName + "    Name = " + aid.facilityName));
    list1_->addItem(qtext("  Latitude = " + aid.latitude + "    Longitude = " + aid.longitude +
                      "    Magnetic Var = " + aid.magneticVariation));
    list1_->addItem(qtext("  Elevation = " + aid.elevation + "    Frequency = " + aid.frequency));
    list1_->addItem("  ");
    box(2)->setText(qtext(aid.stateName));
    box(3)->setText(qtext(aid.cityName));
    box(4)->setText(qtext(aid.facilityName));
    box(5)->setText(qtext(aid.latitude));
    box(6)->setText(qtext(aid.longitude));
    box(7)->setText(qtext(aid.elevation));
    box(8)->setText(qtext(aid.magneticVariation));
    box(9)->setText(qtext(aid.facilityType));
    box(10)->setText(qtext(aid.frequency));
}

void Form5::Command1_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            list1_->clear();
            auto reader = RecordReader<NavAidRecord>::fromFile(AppState::file("nav_1.dat"));
            picture1_->cls();
            const std::string key = trim(stdtext(box(1)->text()));

            // Stations share identifiers, so the whole file is read; each match is shown
            // as it is found and the boxes end with the last one.
            ScanProgress progress(*picture1_, 25, 2700);
            bool found = false;
            while (!reader.atEnd()) {
                progress.step();
                const NavAidRecord aid = reader.next();
                if (!identifierMatch(aid.identifier, key)) continue;
                showMatch(aid);
                found = true;
            }
            if (!found) {
                for (int n : {2, 3, 5, 6, 7, 8, 9, 10}) box(n)->setText("**");
                box(4)->setText("NO DATA FOUND FOR NAV ID");
            }
            picture1_->showLine("Search Completed");
        },
        beepAndShow(kSearchMessage));
}

void Form5::List1_Click() {
    silently([&] {
        if (QListWidgetItem* item = list1_->currentItem()) picture1_->showLine(item->text());
    });
}

void Form5::nav_Click() {
    silently([] { windows().show("Form6"); });
}

} // namespace trelkin
