/*
 * Builds the two aircraft data file dialogs and handles their clicks. On load, each lists the
 * program folder's *.adf files. A click on a listed file copies its name into the name box. The
 * command buttons make the program folder current, turn the box's text into a file name with
 * `aircraftDataFileName`, and then write the preferences page to that file or read it back into
 * the page. Every handler runs its work inside `guarded` with a failure handler (`beepOnly` or
 * `beepAndShow` with a message). The save and open buttons then close their dialog whatever
 * happened.
 */
#include "shell/aircraftfiles/AircraftFileWindows.h"

#include "common/AircraftDataFile.h"
#include "common/Failure.h"
#include "common/FileText.h"
#include "common/TypedFileName.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/FileLists.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "shell/Artwork.h"
#include "shell/preferences/PreferencesHandoff.h"

#include <QAction>

namespace trelkin {

namespace {

// The one pattern both file lists filter by, so neither shows any other file.
constexpr const char* kPattern = "*.adf";

// Both dialogs list the files beside which a save would sit: the program's folder.
void listProgramFolder(FileListBox* files) {
    // Run through `silently`, unlike the click handlers, which give `guarded` a beep or a message
    // for a failure.
    silently([&] {
        // The program folder is made current first, because the path shown is whatever
        // `currentFolder` reports afterwards.
        AppState::makeProgramFolderCurrent();
        files->setPath(qtext(AppState::currentFolder().string()));
    });
}

} // namespace

// ---------------------------------------------------------------------------------------

Form41::Form41() : Form("Form41", "Create or Modify New Aircraft Data File", 9444, 2400) {
    QWidget* c = client();
    makeLabel(c, "Label1", "Aircraft Data File Name", 240, 120, 3000, 255);
    fileNameBox_ = makeTextBox(c, "Text1", "", 240, 400, 3000, 315);
    auto* save = makeButton(c, "Command1", "Save Aircraft Data File Preferences", 240, 840, 3000, 495);
    connect(save, &QPushButton::clicked, this, &Form41::Command1_Click);

    makeLabel(c, "Label2", "Current Aircraft Preference Data Files", 3480, 120, 3360, 255);
    fileList_ = new FileListBox(c, "File1", 3480, 400, 3360, 1000);
    fileList_->setPattern(kPattern);
    connect(fileList_, &FileListBox::clicked, this, &Form41::File1_Click);

    // The picture is painted at `twipsSize(1080, 1080)`, the same extent as the 1080 by 1080 twips
    // box it is placed in.
    const QSize pictureSize = twipsSize(1080, 1080);
    makeImage(c, "Picture1", artwork::aircraftSheet(pictureSize, Qt::white), 7500, 260, 1080, 1080);

    // The note spans the client width less 240 twips on each side, which lines its left edge up
    // with the name box and button above.
    auto* note = makeLabel(c, "Label3",
                           "This function - routine saves the data found on the preferences form to a data file "
                           "with the above name and file extension .adf.",
                           240, 1480, clientWidthTwips() - 480, 420);
    note->setWordWrap(true);
}

// The list is filled in load, not in the constructor.
void Form41::load() { listProgramFolder(fileList_); }

// Only the name part goes into the box, through `aircraftDataBaseName`. `Command1_Click` then
// builds the full file name from it.
void Form41::File1_Click() {
    // A listed name whose ".adf" is in another case has no name part to give: only a beep.
    guarded([&] { fileNameBox_->setText(qtext(aircraftDataBaseName(stdtext(fileList_->fileName())))); }, beepOnly);
}

// The box's text is turned into a file name only after the program folder is current, so
// `AppState::file(name)` points into that folder.
void Form41::Command1_Click() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const std::string name = aircraftDataFileName(stdtext(fileNameBox_));
            // An existing file of that name is replaced without a question.
            writeAircraftDataFile(AppState::file(name), preferences::preferencePage());
        },
        beepAndShow(
            "Possible File Name Error or an Error on Preference Form Check to be sure there are no BLANK Values"));
    // The dialog has done its one job, whether it worked or not.
    windows().close(objectName());
}

// ---------------------------------------------------------------------------------------

Form42::Form42()
    : Form("Form42", "Open/Delete An Aircraft Preference Data File", 9540, 2160, FormStyle{.hasMenu = true}) {
    QWidget* c = client();
    // The delete command lives in the window's menu, not on a button, so it is never run by a
    // click on the list.
    QAction* remove = addMenuCommand("dsapf", "&Delete Selected Aircraft Preference File");
    connect(remove, &QAction::triggered, this, &Form42::dsapf_Click);

    makeLabel(c, "Label1", "Open This Preference File", 240, 90, 2040, 255);
    fileNameBox_ = makeTextBox(c, "Text1", "", 2340, 60, 2400, 315);
    auto* open = makeButton(c, "Command1", "Open and Write Preference Data", 240, 480, 4500, 375);
    connect(open, &QPushButton::clicked, this, &Form42::Command1_Click);

    makeLabel(c, "Label2", "Aircraft Preference Files", 4920, 90, 1860, 255);
    fileList_ = new FileListBox(c, "File1", 6840, 60, 1560, 780);
    fileList_->setPattern(kPattern);
    connect(fileList_, &FileListBox::clicked, this, &Form42::File1_Click);

    makeImage(c, "Picture1", artwork::folder(twipsSize(720, 720)), 8520, 60, 720, 720);
    // This sheet is painted pale yellow, where Form41's is white.
    makeImage(c, "Picture2", artwork::aircraftSheet(twipsSize(480, 480), QColor(255, 255, 224)), 5640, 380, 480, 480);

    auto* note = makeLabel(c, "Label3",
                           "This function-routine writes stored aircraft preference data into the Preference  "
                           "Form.  This function-routine can also be used to delete preference data by use of "
                           "the menu.",
                           240, 930, clientWidthTwips() - 480, 480);
    note->setWordWrap(true);
}

void Form42::load() { listProgramFolder(fileList_); }

// Unlike Form41, the listed name goes into the box whole, extension included.
void Form42::File1_Click() {
    guarded([&] { fileNameBox_->setText(fileList_->fileName()); }, beepAndShow("An Unanticipated Error Occured"));
}

// Same steps as Form41's save, with the direction reversed: the file is read and its record handed
// to the preferences page.
void Form42::Command1_Click() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const std::string name = aircraftDataFileName(stdtext(fileNameBox_));
            // The whole record is read and checked before the page is touched, so a
            // short or damaged file changes none of the boxes.
            preferences::showOnPreferencePage(readAircraftDataFile(AppState::file(name)));
        },
        beepAndShow("Possible Error in Data File Name"));
    windows().close(objectName());
}

// Deletes the file selected in the list, whatever was typed in the box. The box is overwritten
// with the listed name so it shows what was removed. Unlike the two buttons, this leaves the
// dialog open.
void Form42::dsapf_Click() {
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            const QString listed = fileList_->fileName();
            // With nothing selected, `require` fails here, before the box or any file is touched.
            require(!listed.isEmpty(), "no file selected");
            fileNameBox_->setText(listed);
            const std::string name = stdtext(listed);
            // The name is checked by `requireTypedFileName` before `removeOwnFile` is reached.
            requireTypedFileName(name);
            removeOwnFile(AppState::file(name));
            // The list is left as it is: the deleted name stays until the dialog opens again.
        },
        beepAndShow("Unanticipated Error with File Delete"));
}

} // namespace trelkin
