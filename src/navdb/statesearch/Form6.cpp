#include "navdb/statesearch/Form6.h"

#include "common/NavDatabase.h"
#include "common/NumberText.h"
#include "navdb/statesearch/StateList.h"
#include "navdb/statesearch/StateSearch.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/QtText.h"
#include "platform/StatusStrip.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace trelkin {

namespace {

constexpr const char* kNavAidMessage = "Unexpected error Please Check Input Data";
constexpr const char* kNoNavAids = "NO NAVAGATIONAL DATA FOUND";

} // namespace

Form6::Form6() : Form("Form6", "Nav Aid Identifier Search", 9600, 6450) {
    QWidget* c = client();
    const int width = clientWidthTwips();
    constexpr int kListTop = 870, kListHeight = 3900, kStateWidth = 2520, kRight = 2760;

    auto* title = makeLabel(c, "Label1", "SEARCH FOR NAVIGATIONAL AIDS BY STATE", 0, 120, width, 330);
    title->setAlignment(Qt::AlignHCenter);
    setLettering(title, "MS Sans Serif", 9.75, true);
    setTextColor(title, paletteColor(1));

    makeLabel(c, "Label2", "STATE", 120, 600, kStateWidth, 255);
    makeLabel(c, "Label3", "STATE CITIES WITH NAV AIDS", kRight, 600, width - kRight - 120, 255);
    list2_ = makeListBox(c, "List2", 120, kListTop, kStateWidth, kListHeight);
    connect(list2_, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    list1_ = makeListBox(c, "List1", kRight, kListTop, width - kRight - 120, kListHeight);
    connect(list1_, &QListWidget::itemClicked, this, [this] { List1_Click(); });

    constexpr int kRowTop = kListTop + kListHeight + 150;
    makeLabel(c, "Label4", "No.", 120, kRowTop + 45, 480, 255);
    text3_ = makeTextBox(c, "Text3", "", 600, kRowTop, 900, 315);
    makeLabel(c, "Label5", "Searching", 1680, kRowTop + 45, 1080, 255);
    picture1_ = new StatusStrip(c, "Picture1", kRight, kRowTop + 30, width - kRight - 120, 255);
    picture1_->setForeColor(paletteColor(1));
    picture1_->setDrawWidth(3);

    auto* instruction =
        makeLabel(c, "Label6", "Select State Name to Add City to State City List", 120, kRowTop + 480, width - 240, 255);
    instruction->setAlignment(Qt::AlignHCenter);
}

void Form6::load() { statesearch::fillStateList(list2_); }

void Form6::List2_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            auto reader = RecordReader<NavAidRecord>::fromFile(AppState::file("nav_1.dat"));
            QListWidgetItem* state = list2_->currentItem();
            require(state != nullptr, "no state selected");
            const std::string chosen = trim(stdtext(state->text()));
            list1_->clear();
            picture1_->cls();

            ScanProgress progress(*picture1_, 25, 2700);
            int count = 0;
            while (!reader.atEnd()) {
                progress.step();
                const NavAidRecord aid = reader.next();
                if (!statesearch::stateMatches(aid.stateName, chosen)) continue;
                ++count;
                for (const std::string& line : statesearch::navAidBlock(aid)) list1_->addItem(qtext(line));
            }
            if (count == 0) list1_->addItem(kNoNavAids);
            text3_->setText(QString::number(count));
            picture1_->showLine("Search Completed");
        },
        beepAndShow(kNavAidMessage));
}

void Form6::List1_Click() {
    silently([&] {
        if (QListWidgetItem* item = list1_->currentItem()) picture1_->showLine(item->text());
    });
}

} // namespace trelkin
