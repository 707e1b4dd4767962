/*
 * Builds the data map's four result lists on one base form. The base form lays out an optional
 * coloured heading and a list filling the rest of the window. The subclasses differ in caption,
 * heading, colour and how a click's failure is reported. The two airport lists send the clicked
 * line to the map's strip and then to the surface calculations, reporting failure with a beep and
 * a message. "Nav Aids" swallows failures silently. "Local Navigational Aids" only beeps.
 */
#include "navdb/datamap/Form18.h"

#include "navdb/datamap/DataMapHandoff.h"
#include "navdb/lookup/SurfaceHandoff.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Palette.h"
#include "platform/QtText.h"
#include "platform/Services.h"

#include <QListWidget>

namespace trelkin {

namespace {

constexpr int kBlue = 1;
constexpr int kRed = 4;
constexpr int kWidth = 5400;
constexpr int kHeight = 6600;

} // namespace

DataMapListForm::DataMapListForm(const char* name, const char* caption, const char* heading, int colour)
    : Form(name, caption, kWidth, kHeight) {
    QWidget* c = client();
    int top = 60;
    // The local lists pass no heading, so their list starts at 60.
    if (heading) {
        auto* label = makeLabel(c, "Label1", heading, 120, top, clientWidthTwips() - 240, 300);
        setLettering(label, "MS Sans Serif", 9.75, LetterWeight::Bold);
        setTextColor(label, paletteColor(colour));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // Moves the list below the 300-high heading with a 60 gap.
        top += 360;
    }
    // The list fills down to 120 above the client's bottom edge.
    list_ = makeListBox(c, "List1", 120, top, clientWidthTwips() - 240, clientHeightTwips() - top - 120);
    setLettering(list_, "Small Fonts", 6.75, LetterWeight::Bold);
    setTextColor(list_, paletteColor(colour));
}

QString DataMapListForm::clickedLine() const {
    const QListWidgetItem* item = list_->currentItem();
    // With no current item an empty text is returned, and that empty text is what gets shown on
    // the map.
    return item ? item->text() : QString();
}

void DataMapListForm::showOnMap() const { datamap::showOnDataMap(clickedLine()); }

void DataMapListForm::airportLineClicked() const {
    WaitCursor hourglass;
    guarded(
        [&] {
            // The strip is updated first, so it shows the line even when the handoff to the
            // surface calculations throws. If the strip update throws, the handoff is skipped.
            showOnMap();
            handLineToSurfaceCalculations(stdtext(clickedLine()));
        },
        beepAndShow(kListSelectionMessage));
}

Form18::Form18() : DataMapListForm("Form18", "Airports", "AIRPORTS", kBlue) {
    connect(list(), &QListWidget::itemClicked, this, [this] { List1_Click(); });
}

void Form18::List1_Click() { airportLineClicked(); }

Form19::Form19() : DataMapListForm("Form19", "Nav Aids", "Navigational Aids", kRed) {
    connect(list(), &QListWidget::itemClicked, this, [this] { List1_Click(); });
}

void Form19::List1_Click() {
    silently([&] { showOnMap(); });
}

Form61::Form61() : DataMapListForm("Form61", "Local Airports", nullptr, kBlue) {
    setBackColor(client(), bgrColor(0x00FFE0C0));
    connect(list(), &QListWidget::itemClicked, this, [this] { List1_Click(); });
}

void Form61::List1_Click() { airportLineClicked(); }

Form62::Form62() : DataMapListForm("Form62", "Local Navigational Aids", nullptr, kRed) {
    connect(list(), &QListWidget::itemClicked, this, [this] { List1_Click(); });
}

void Form62::List1_Click() {
    guarded([&] { showOnMap(); }, beepOnly);
}

} // namespace trelkin
