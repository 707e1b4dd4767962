/*
 * Builds the editor for rate-of-climb tables. The list box holds the table's lines. Add appends a
 * line built from the altitude, rate and airspeed boxes, and Delete removes the selected line.
 * Clicking a file loads that table into the list and its base name into the name box. Save writes
 * the list to the program folder as name plus ".roc", and the menu command deletes the clicked
 * file. Both then close the window. Every file action first makes the program folder current and
 * builds its path with programFile. Each handler reports failures through beepAndShow.
 */
#include "flightcomputer/timetoaltitude/Form44.h"

#include "common/ClimbTable.h"
#include "common/Failure.h"
#include "common/FileText.h"
#include "common/TypedFileName.h"
#include "flightcomputer/timetoaltitude/ClimbTableList.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/FileLists.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QMenu>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace trelkin {

namespace {

constexpr int kWidth = 8640;
constexpr int kHeight = 5400;
constexpr const char* kErrorMessage = "An Unanticipated Error Occured";

// A table needs two lines to bracket an altitude.
constexpr int kFewestTableLines = 2;

} // namespace

Form44::Form44() : Form("Form44", "Input Rate of Climb Data", kWidth, kHeight, FormStyle{.hasMenu = true}) {
    // The only menu command deletes whichever file is selected in the file list.
    QAction* remove = addMenuCommand("dsrocdf", "&Delete Selected Rate of Climb Data File");
    connect(remove, &QAction::triggered, this, &Form44::dsrocdf_Click);

    QWidget* c = client();
    climbTableList_ = makeListBox(c, "List1", 240, 120, 5160, 2160);

    makeLabel(c, "Label1", "File Name", 240, 2400, 2400, 255);
    fileNameBox_ = makeTextBox(c, "Text1", "", 240, 2670, 2400, 315);
    makeLabel(c, "Label2", "Altitude", 240, 3120, 1560, 255);
    altitudeBox_ = makeTextBox(c, "Text2", "", 240, 3390, 1560, 315);
    makeLabel(c, "Label3", "Rate of Climb", 1920, 3120, 1560, 255);
    rateOfClimbBox_ = makeTextBox(c, "Text3", "", 1920, 3390, 1560, 315);
    makeLabel(c, "Label4", "Air Speed", 3600, 3120, 1560, 255);
    airspeedBox_ = makeTextBox(c, "Text4", "", 3600, 3390, 1560, 315);

    auto* add = makeButton(c, "Command2", "Add ROC List Data", 240, 3900, 2400, 420);
    connect(add, &QPushButton::clicked, this, &Form44::Command2_Click);
    auto* drop = makeButton(c, "Command3", "Delete ROC List Data", 2760, 3900, 2400, 420);
    connect(drop, &QPushButton::clicked, this, &Form44::Command3_Click);
    auto* save = makeButton(c, "Command1", "Save As \"*.roc\"", 2760, 2580, 2400, 420);
    connect(save, &QPushButton::clicked, this, &Form44::Command1_Click);

    makeLabel(c, "Label5", "Current ROC Files", 5640, 120, 2760, 255);
    // Only .roc files are listed. A click loads the table through File1_Click.
    climbFiles_ = new FileListBox(c, "File1", 5640, 390, 2760, 3930);
    climbFiles_->setPattern("*.roc");
    connect(climbFiles_, &FileListBox::clicked, this, &Form44::File1_Click);
}

void Form44::load() {
    guarded(
        [&] {
            // The list shows the program's folder, where every operation of this window
            // reads, writes and deletes, whatever folder is current now.
            climbFiles_->setPath(qtext(AppState::programFolder().string()));
            for (QLineEdit* box : {fileNameBox_, altitudeBox_, rateOfClimbBox_, airspeedBox_}) box->setText("???");
        },
        beepOnly);
}

void Form44::Command2_Click() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            // The line is appended at the end of the list and is not sorted here.
            climbTableList_->addItem(
                qtext(climbTableLine(stdtext(altitudeBox_), stdtext(rateOfClimbBox_), stdtext(airspeedBox_))));
        },
        beepAndShow("An Unexpected Error Occured"));
}

void Form44::Command3_Click() {
    guarded(
        [&] {
            const int row = climbTableList_->currentRow();
            // currentRow can stay at a row even when nothing is selected, so the item must also be
            // selected. A failed require ends in the beepAndShow handler with no line removed.
            require(row >= 0 && climbTableList_->currentItem() && climbTableList_->currentItem()->isSelected(),
                    "no line selected");
            // takeItem removes the row and hands its item to the caller, hence the delete.
            delete climbTableList_->takeItem(row);
        },
        beepAndShow("Am Unanticipated Error Occured"));
}

void Form44::File1_Click() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const std::string fileName = stdtext(climbFiles_->fileName());
            // The name is set before the table is read. If reading throws, the name box already
            // shows the new name while the list is left empty.
            fileNameBox_->setText(qtext(climbTableBaseName(fileName)));
            showClimbTable(fileName, climbTableList_);
        },
        beepAndShow(kErrorMessage));
}

void Form44::Command1_Click() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const std::string name = stdtext(fileNameBox_);
            // The name is typed by the user: it may only name a table in the program's folder,
            // which is the name with ".roc" added.
            requireTypedFileName(name);
            // A shorter list is no table; it is refused rather than reported as saved.
            require(climbTableList_->count() >= kFewestTableLines, "a table of fewer than two lines");
            // The text is built from every list line, in list order, and written as one atomic
            // write.
            writeFileAtomically(AppState::programFile(name + ".roc"), climbTableText(listLines(climbTableList_)));
            Services::messages().show(qtext(name + " Added"));
            // The window closes after saving, so a reopened window lists the new file.
            windows().close("Form44");
        },
        beepAndShow(kErrorMessage));
}

void Form44::dsrocdf_Click() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const std::string fileName = stdtext(climbFiles_->fileName());
            // The base name is taken before removal, for the message.
            const std::string base = climbTableBaseName(fileName);
            removeOwnFile(AppState::programFile(fileName));
            Services::messages().show(qtext("File " + base + " Deleted"));
            windows().close("Form44");
        },
        beepAndShow(kErrorMessage));
}

} // namespace trelkin
