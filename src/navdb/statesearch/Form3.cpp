#include "navdb/statesearch/Form3.h"

#include "common/NavDatabase.h"
#include "navdb/lookup/SurfaceHandoff.h"
#include "navdb/statesearch/StateList.h"
#include "navdb/statesearch/StateSearch.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/QtText.h"
#include "platform/StatusStrip.h"
#include "platform/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace trelkin {

namespace {

constexpr const char* kAirportMessage = "Unexpected Error Check Airport Data File";
constexpr const char* kNoAirports = "NO AIRPORT DATA FOUND";

} // namespace

Form3::Form3() : Form("Form3", "Airport Identifier Search", 9600, 6450) {
    QWidget* c = client();
    const int width = clientWidthTwips();
    constexpr int kListTop = 870, kListHeight = 3900, kStateWidth = 2520, kRight = 2760;

    auto* title = makeLabel(c, "Label1", "SEARCH FOR STATE CITIES WITH AIRPORTS", 0, 120, width, 330);
    title->setAlignment(Qt::AlignHCenter);
    setLettering(title, "MS Sans Serif", 9.75, true);
    setTextColor(title, paletteColor(1));

    makeLabel(c, "Label2", "STATE", 120, 600, kStateWidth, 255);
    makeLabel(c, "Label3", "STATE CITIES WITH AIRPORTS", kRight, 600, width - kRight - 120, 255);
    list2_ = makeListBox(c, "List2", 120, kListTop, kStateWidth, kListHeight);
    connect(list2_, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    list1_ = makeListBox(c, "List1", kRight, kListTop, width - kRight - 120, kListHeight);
    connect(list1_, &QListWidget::itemClicked, this, [this] { List1_Click(); });

    constexpr int kRowTop = kListTop + kListHeight + 150;
    makeLabel(c, "Label4", "No.", 120, kRowTop + 45, 480, 255);
    text3_ = makeTextBox(c, "Text3", "", 600, kRowTop, 900, 315);
    makeLabel(c, "Label5", "SEARCHING", 1680, kRowTop + 45, 1080, 255);
    picture1_ = new StatusStrip(c, "Picture1", kRight, kRowTop + 30, width - kRight - 120, 255);
    picture1_->setForeColor(paletteColor(1));
    picture1_->setDrawWidth(3);

    auto* instruction = makeLabel(c, "Label6",
                                  "Select State Name to Add State Cities to City List.  Select City Name to  "
                                  "Calculate Density Altitude and Cross Wind Component for Airport of Interest",
                                  120, kRowTop + 480, width - 240, 510);
    instruction->setAlignment(Qt::AlignHCenter);
}

void Form3::load() { statesearch::fillStateList(list2_); }

void Form3::List2_Click() {
    WaitCursor hourglass;
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            auto reader = RecordReader<AirportRecord>::fromFile(AppState::file("data.dat"));
            QListWidgetItem* state = list2_->currentItem();
            require(state != nullptr, "no state selected");
            // Taken as listed: the state match itself ignores the blanks around a name.
            const std::string chosen = stdtext(state->text());
            list1_->clear();
            picture1_->cls();

            ScanProgress progress(*picture1_, 30, 5100);
            int count = 0;
            while (!reader.atEnd()) {
                progress.step();
                const AirportRecord airport = reader.next();
                if (!statesearch::stateMatches(airport.stateName, chosen)) continue;
                ++count;
                if (const auto block = statesearch::airportBlock(airport))
                    for (const std::string& line : *block) list1_->addItem(qtext(line));
            }
            if (count == 0) list1_->addItem(kNoAirports);
            text3_->setText(QString::number(count));
            picture1_->showLine("Search Completed");
        },
        beepAndShow(kAirportMessage));
}

void Form3::List1_Click() {
    WaitCursor hourglass;
    // Nothing is reported here: a line that gives nothing simply opens nothing.
    silently([&] {
        QListWidgetItem* item = list1_->currentItem();
        if (!item) return;
        const QString line = item->text();
        picture1_->showLine(line);

        const statesearch::AirportHandoff handoff = statesearch::airportHandoffFromLine(stdtext(line));
        if (handoff.title) windows().control<QLabel>(kSurfaceForm, "Label3")->setText(qtext(*handoff.title));
        if (handoff.elevation)
            windows().control<QLineEdit>(kSurfaceForm, "Text1")->setText(qtext(*handoff.elevation));
        if (!handoff.opens) return;
        windows().control<QLineEdit>(kSurfaceForm, "Text5")->setText(qtext(handoff.runway.value_or("")));
        windows().show(kSurfaceForm);
    });
}

} // namespace trelkin
