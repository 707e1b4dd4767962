/*
 * Installs test doubles for the program's services in SetUp and, in TearDown, closes windows, lets
 * deferred deletions run, then resets the services and the print service. The other methods work
 * against the fixture's temporary folder or drive controls for the tests. Some deliver real Qt
 * mouse and key events; clickLine instead emits the click signal itself. SetUp must run before
 * start(), so the program finds the doubles in place.
 */
#include "support/ProgramFixture.h"

#include "app/Program.h"
#include "common/FileText.h"
#include "platform/Printing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace trelkin::testing {

void ProgramFixture::SetUp() {
    // A failed assertion returns from SetUp here, before any service is replaced.
    ASSERT_TRUE(folder_.isValid());
    auto m = std::make_unique<RecordingMessages>();
    auto t = std::make_unique<ManualTimers>();
    auto c = std::make_unique<FixedClock>(QDateTime(QDate(2026, 7, 4), QTime(9, 30, 0)));
    auto r = std::make_unique<ScriptedRandom>(std::vector<double>{0.25, 0.75, 0.5});
    auto e = std::make_unique<RecordingExit>();
    // Services takes ownership of each double; the fixture keeps only these raw pointers, so tests
    // can script and inspect them.
    messages = m.get();
    timers = t.get();
    clock = c.get();
    random = r.get();
    exits = e.get();
    Services::setMessages(std::move(m));
    Services::setTimers(std::move(t));
    Services::setClock(std::move(c));
    Services::setRandom(std::move(r));
    Services::setExit(std::move(e));
}

void ProgramFixture::start() { startProgram(folder()); }

void ProgramFixture::TearDown() {
    // Windows are closed and their deferred deletions run before the services are reset.
    windows().closeAll();
    settle();
    windows().clearRegistrations();
    Services::reset();
    Printing::reset();
}

void ProgramFixture::writeFile(const std::string& name, const std::string& content) const {
    writeFileAtomically(folder() / name, content);
}

std::string ProgramFixture::readFile(const std::string& name) const { return readWholeFile(folder() / name); }

bool ProgramFixture::fileExists(const std::string& name) const { return std::filesystem::exists(folder() / name); }

void ProgramFixture::copyShippedFile(const std::string& name) const {
    // Overwrites, so a test may copy a shipped file over one it wrote earlier.
    std::filesystem::copy_file(std::filesystem::path(TRELKIN_PROGRAM_DIR) / name, folder() / name,
                               std::filesystem::copy_options::overwrite_existing);
}

PdfPrinting* ProgramFixture::printToPdf(const std::string& name) {
    // The fixture keeps a raw pointer to the printer; Printing owns it until Printing::reset in
    // TearDown.
    auto service = std::make_unique<PdfPrinting>(pdfFile(name));
    PdfPrinting* printer = service.get();
    Printing::setService(std::move(service));
    return printer;
}

QStringList ProgramFixture::listLines(const QListWidget* list) {
    QStringList all;
    for (int i = 0; i < list->count(); ++i) all << list->item(i)->text();
    return all;
}

void ProgramFixture::clickLine(QListWidget* list, int row) {
    // The row becomes current before the signal, so a handler that reads the current row sees the
    // clicked line.
    list->setCurrentRow(row);
    emit list->itemClicked(list->item(row));
}

void ProgramFixture::clickLineStartingWith(QListWidget* list, const QString& start) {
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text().startsWith(start)) {
            clickLine(list, row);
            return;
        }
    // A non-fatal failure: the test goes on.
    ADD_FAILURE() << "no line starting with " << start.toStdString() << " in " << list->objectName().toStdString();
}

void ProgramFixture::settle() {
    // Several rounds, because a deletion or posted event can queue further ones.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void ProgramFixture::clickListLine(QListWidget* list, int row) {
    QListWidgetItem* line = list->item(row);
    ASSERT_NE(line, nullptr) << "no line " << row << " in " << list->objectName().toStdString();
    // The line is scrolled into view first, so its rectangle's centre lies on the visible viewport
    // that receives the press and release.
    list->scrollToItem(line);
    QWidget* surface = list->viewport();
    const QPointF at = list->visualItemRect(line).center();
    const QPointF global = surface->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &release);
}

void ProgramFixture::pressKey(QWidget* widget, int key, const QString& text) {
    // Focus first, since widgets often act on keys only while focused.
    widget->setFocus();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

} // namespace trelkin::testing
