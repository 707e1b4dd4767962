#pragma once
// A test fixture that starts the whole program in-process against a temporary program
// folder, with every service replaced by a test double.
#include "platform/Printing.h"
#include "platform/TestServices.h"
#include "platform/WindowRegistry.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace trelkin::testing {

class ProgramFixture : public ::testing::Test {
protected:
    ProgramFixture() = default;
    // For tests that mostly drive one window: box(number) and box(name) reach its boxes.
    explicit ProgramFixture(QString windowUnderTest) : windowUnderTest_(std::move(windowUnderTest)) {}

    void SetUp() override;
    void TearDown() override;

    // Replaces the services and starts the program in the temporary folder. Tests that
    // want files in place first call writeFile() or copyShippedFile(), then start().
    void start();

    std::filesystem::path folder() const { return folder_.path().toStdString(); }
    void writeFile(const std::string& name, const std::string& content) const;
    std::string readFile(const std::string& name) const;
    bool fileExists(const std::string& name) const;
    // Copies one of the files the program ships (from the build's program folder).
    void copyShippedFile(const std::string& name) const;

    // Every print job from now on goes to <folder>/<name>, replacing it; the returned
    // printer counts the jobs and can play a user who cancels or a machine without printer.
    PdfPrinting* printToPdf(const std::string& name = "print.pdf");
    QString pdfFile(const std::string& name = "print.pdf") const {
        return QString::fromStdString((folder() / name).string());
    }

    // Lets queued events run (deferred deletions, posted events).
    static void settle();

    // A pilot's hand on the controls: a mouse click on a list line (press and release
    // over it), and a key pressed while a control has the focus (arrows, Home, End, or a
    // character typed, given as its text).
    static void clickListLine(QListWidget* list, int row);
    static void pressKey(QWidget* widget, int key, const QString& text = {});

    template <class T>
    T* control(const QString& form, const QString& name) {
        return windows().control<T>(form, name);
    }

    // A text box of a window by its name, or by its number as the windows name their text
    // boxes ("Text13"); without a window named, of the window under test.
    QLineEdit* box(const QString& form, const QString& name) { return control<QLineEdit>(form, name); }
    QLineEdit* box(const QString& form, int number) { return box(form, QString("Text%1").arg(number)); }
    QLineEdit* box(const QString& name) { return box(windowUnderTest_, name); }
    QLineEdit* box(int number) { return box(windowUnderTest_, number); }
    // A list box of a window, "List1" unless named; of the window under test unless a window
    // is named.
    QListWidget* list(const QString& form, const QString& name = "List1") { return control<QListWidget>(form, name); }
    QListWidget* list() { return list(windowUnderTest_); }
    // A menu command chosen, of the window under test unless another is named.
    void menu(const QString& form, const QString& item) { control<QAction>(form, item)->trigger(); }
    void menu(const QString& item) { menu(windowUnderTest_, item); }
    // A press of a window's command button, of the window under test unless another is named.
    void press(const QString& form, const QString& button) { control<QPushButton>(form, button)->click(); }
    void press(const QString& button) { press(windowUnderTest_, button); }

    // The lines of a list box, and a click on one of them as the user makes it: the line
    // becomes the current one, then the list reports the click.
    static QStringList listLines(const QListWidget* list);
    static void clickLine(QListWidget* list, int row);
    // The same click on line `row` of a window's list box.
    void clickLine(const QString& form, const QString& list, int row) {
        clickLine(control<QListWidget>(form, list), row);
    }
    // The same click on the first line that starts with `start`; a failure when none does.
    static void clickLineStartingWith(QListWidget* list, const QString& start);

    // Forgets the messages shown and the beeps sounded so far.
    void clearMessages() {
        messages->messages.clear();
        messages->beeps = 0;
    }

    RecordingMessages* messages = nullptr;
    ManualTimers* timers = nullptr;
    FixedClock* clock = nullptr;
    ScriptedRandom* random = nullptr;
    RecordingExit* exits = nullptr;

private:
    QTemporaryDir folder_;
    QString windowUnderTest_;
};

} // namespace trelkin::testing
