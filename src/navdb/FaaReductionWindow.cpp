/*
 * Builds the shared window of the two FAA reductions and runs a reduction in it. The constructor
 * lays out the title, instructions, chained drive, folder and file lists, the file-name box, the
 * button and five status strips. The lists keep each other in step through their change handlers,
 * and a file click copies its name into the box. Command1_Click calls the subclass's reduce in the
 * folder list's folder. Each facility reduce reports goes through noteFacility, which copies it
 * and draws it at most every kRedraw. drawFacility draws the last one when the run ends, and the
 * summary strip then gets the result line. Form620 and Form601 supply only their texts and adapt
 * their own reduction's status to Facility.
 */
#include "navdb/FaaReductionWindow.h"

#include "navdb/reduction/AirportReduction.h"
#include "navdb/reduction/NavAidReduction.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/FileLists.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/StatusStrip.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace trelkin {

namespace {

constexpr int kWidth = 9840;
constexpr int kHeight = 6480;
constexpr const char* kErrorMessage = "An Unanticipated Error Occured";

// The five strips differ only in place, width and text colour. All are 300 high, with a white
// background and bold 8.25-point lettering.
StatusStrip* statusPicture(QWidget* parent, const QString& name, int left, int top, int width, const QColor& color) {
    auto* picture = new StatusStrip(parent, name, left, top, width, 300);
    picture->setBackColor(Qt::white);
    picture->setForeColor(color);
    picture->setFontName("MS Sans Serif");
    picture->setFontSize(8.25);
    picture->setFontBold(true);
    return picture;
}

// Puts the program's folder back as the current one on every way out of a reduction.
struct ProgramFolderAgain {
    // As a local in the guarded lambda, this restores the program folder whether reduce returns or
    // throws.
    ~ProgramFolderAgain() { AppState::makeProgramFolderCurrent(); }
};

} // namespace

FaaReductionWindow::FaaReductionWindow(const Kind& kind)
    : Form(kind.name, kind.caption, kWidth, kHeight, FormStyle{.closeBox = true, .minimizeBox = true}) {
    QWidget* c = client();
    // Every control starts at 120, so subtracting 240 leaves a 120 margin on each side.
    const int inner = clientWidthTwips() - 240;

    auto* title = makeLabel(c, "Label2", kind.title, 120, 60, inner, 360);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setLettering(title, "MS Sans Serif", 12, LetterWeight::Bold);
    setTextColor(title, QColor(0, 0, 255));
    auto* instructions = makeLabel(c, "Label1", kind.instructions, 120, 480, inner, 1080);
    setLettering(instructions, "MS Sans Serif", 8.25);

    const QString current = qtext(AppState::currentFolder().string());
    // All three lists start at the current folder. The file list takes its path from the folder
    // list, so the two agree from the start.
    driveList_ = new DriveListBox(c, "Drive1", 120, 1680, 3120, 315);
    driveList_->setDrive(current);
    folderList_ = new DirListBox(c, "Dir1", 120, 2100, 3120, 2400);
    folderList_->setPath(current);
    fileList_ = new FileListBox(c, "File1", 3360, 1680, 3000, 2820);
    fileList_->setPattern("*.*");
    fileList_->setPath(folderList_->path());

    makeLabel(c, "Label3", "Input FAA File Name", 6480, 1680, 3120, 255);
    faaFileBox_ = makeTextBox(c, "Text1", "", 6480, 1980, 3120, 315);
    auto* reduceButton = makeButton(c, "Command1", kind.button, 6480, 2520, 3120, 600);

    identifierStrip_ = statusPicture(c, "Picture2", 120, 4680, 2000, QColor(255, 0, 0));
    // The name strip runs from 2240 to 2240 + inner - 2120 = inner + 120, the same right edge as
    // the summary strip. The city and state strips split that width in halves with a 120 gap.
    nameStrip_ = statusPicture(c, "Picture5", 2240, 4680, inner - 2120, QColor(0, 0, 255));
    cityStrip_ = statusPicture(c, "Picture3", 120, 5100, inner / 2 - 60, QColor(0, 0, 255));
    stateStrip_ = statusPicture(c, "Picture4", 120 + inner / 2 + 60, 5100, inner / 2 - 60, QColor(0, 0, 255));
    summaryStrip_ = statusPicture(c, "Picture1", 120, 5520, inner, QColor(0, 0, 255));

    connect(driveList_, &DriveListBox::changed, this, &FaaReductionWindow::Drive1_Change);
    connect(folderList_, &DirListBox::changed, this, &FaaReductionWindow::Dir1_Change);
    connect(folderList_, &DirListBox::unreadable, this, [] { Services::messages().beep(); });
    connect(fileList_, &FileListBox::clicked, this, &FaaReductionWindow::File1_Click);
    connect(reduceButton, &QPushButton::clicked, this, &FaaReductionWindow::Command1_Click);
}

void FaaReductionWindow::Drive1_Change() {
    silently([&] {
        // A volume that cannot be read now (gone, or no permission): the folder list
        // stays where it was and the drive list goes back to that folder's volume.
        if (!folderList_->setPath(driveList_->drive())) {
            Services::messages().beep();
            // Blocking signals keeps setDrive from raising changed and re-entering this handler.
            const QSignalBlocker quiet(driveList_);
            driveList_->setDrive(folderList_->path());
        }
    });
}

void FaaReductionWindow::Dir1_Change() {
    // The file list always follows the folder list's path.
    silently([&] { fileList_->setPath(folderList_->path()); });
}

void FaaReductionWindow::File1_Click() {
    // Only the bare file name is copied. Command1_Click resolves a relative name after making the
    // folder list's folder current.
    guarded([&] { faaFileBox_->setText(fileList_->fileName()); }, beepAndShow(kErrorMessage));
}

void FaaReductionWindow::Command1_Click() {
    WaitCursor hourglass;
    // Setting drawn_ makes drawFacility do nothing until a facility of this run is noted. A run
    // that fails early therefore draws nothing over the cleared strips. lastDrawn_ is reset to the
    // clock's epoch, so the throttle no longer counts from the previous run.
    drawn_ = true;
    lastDrawn_ = {};
    // Nothing of an earlier run may stand beside this one: a run that fails before its
    // first facility would otherwise leave the earlier run's result line showing.
    for (StatusStrip* strip : {summaryStrip_, identifierStrip_, cityStrip_, stateStrip_, nameStrip_}) strip->cls();
    guarded(
        [&] {
            // The reduction works in the folder of the folder list, and writes its files there.
            ProgramFolderAgain afterwards;
            const std::filesystem::path folder = folderList_->path().toStdString();
            AppState::setCurrentFolder(folder);
            const std::string name = stdtext(faaFileBox_);
            std::filesystem::path input = name;
            // An empty name stays an empty path. A relative one goes through AppState::file, and
            // an absolute one is kept.
            if (!name.empty() && input.is_relative()) input = AppState::file(name);

            const std::string result = reduce(input, folder, [this](const Facility& f) { noteFacility(f); });
            // This draws the last facility if the throttle skipped it. It must come before the
            // result line, since drawFacility also writes the summary strip and would overwrite
            // that line.
            drawFacility();
            summaryStrip_->showLine(qtext(result));
            // The new database files are in the folder the file list shows.
            fileList_->refresh();
        },
        [&](const std::exception& error) {
            // On failure the last facility noted is drawn, so the strips show where the reduction
            // stopped before the message appears.
            drawFacility();
            beepAndShow(kErrorMessage)(error);
        });
}

// The views are only borrowed from the reduction's status and the drawing may come after this call
// returns, so the text is copied. assign reuses last_'s buffers from one facility to the next.
void FaaReductionWindow::noteFacility(const Facility& f) {
    last_.identifier.assign(f.identifier);
    last_.count = f.count;
    last_.name.assign(f.name);
    last_.city.assign(f.city);
    last_.state.assign(f.state);
    last_.summary.assign(f.summary);
    drawn_ = false;
    // With facilities arriving every 10 ms, one is drawn, the next nine are only copied, and the
    // one 100 ms later is drawn.
    if (std::chrono::steady_clock::now() - lastDrawn_ >= kRedraw) drawFacility();
}

void FaaReductionWindow::drawFacility() {
    // drawn_ stops the same facility from being drawn twice, for example by the final call after a
    // throttled draw.
    if (drawn_) return;
    identifierStrip_->showLine(qtext(last_.identifier));
    const QString name = qtext(last_.name);
    // A count of 12 shows as "12 NAME". Any negative count shows the name alone.
    nameStrip_->showLine(last_.count < 0 ? name : QString::number(last_.count) + " " + name);
    cityStrip_->showLine(qtext(last_.city));
    stateStrip_->showLine(qtext(last_.state));
    summaryStrip_->showLine(qtext(last_.summary));
    drawn_ = true;
    lastDrawn_ = std::chrono::steady_clock::now();
}

Form620::Form620()
    : FaaReductionWindow(
          {"Form620", "FAA Airport Data Reduction", "Up Date Trelkin+ Airport Data with FAA Data",
           "This function requires the FAA Airport data file.  Create a new directory and copy the FAA Airport data "
           "to this directory.  Use the update command button to update the Trelkin+ Airport data base files.  When "
           "completed copy the two files data.dat and apt_2.dat to the directory in which the Trelkin+ program is "
           "found.  This procedure keeps one from inadvertently deleting the Airport data files during the update "
           "process if an error occurs.",
           "Up Date Trelkin+ Airport Data Base"}) {}

std::string Form620::reduce(const std::filesystem::path& faaFile, const std::filesystem::path& folder,
                            const FacilitySink& show) {
    const AirportReductionResult result = reduceAirports(faaFile, folder, [&](const AirportStatus& s) {
        // The airport reduction's writtenBefore becomes the count, so each name is shown with that
        // number.
        show(Facility{s.identifier, s.writtenBefore, s.name, s.city, s.state, s.summary});
    });
    return airportResultLine(result);
}

Form601::Form601()
    : FaaReductionWindow(
          {"Form601", "FAA Navigational Data Reduction ", "Up Date Trelkin+ Navigational Data With FAA Data",
           "This function requires the FAA navigational data tape.  Create a new directory and copy the FAA Nav data "
           "to this directory.  Use the update command button to update the Trelkin+ nav data base files.  When "
           "completed copy the two files nav_1.dat and nav_2.dat to the directory in which the Trelkin+ program is "
           "found.  This procedure keeps one from inadvertently deleting the Nav data files during the update "
           "process if an error occurs.",
           "Up Date Trelkin+ Nav Data Base"}) {}

std::string Form601::reduce(const std::filesystem::path& faaFile, const std::filesystem::path& folder,
                            const FacilitySink& show) {
    const NavAidReductionResult result = reduceNavAids(faaFile, folder, [&](const NavAidStatus& s) {
        // The navigation-aid status has no count, so -1 makes the name strip show the name alone.
        show(Facility{s.identifier, -1, s.name, s.city, s.state, s.summary});
    });
    return navAidResultLine(result);
}

} // namespace trelkin
