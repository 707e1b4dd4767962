/*
 * Checks the planning forms as a group. Each of six forms must print through its print item, the
 * weather forms must hold typed values only while open and write no file, and the controls of six
 * forms must neither overlap nor leave the client area. SetUp asks for printing into form.pdf in
 * the test folder before the program starts. The PdfPrinting it returns counts jobs and can be
 * told to cancel or fail, which the print test uses to reach all three outcomes.
 */
#include "platform/Form.h"
#include "platform/Printing.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <filesystem>
#include <memory>
#include <set>

namespace trelkin::testing {
namespace {

// One row per form: its window name, the object name of its print action and the window title
// expected.
struct PrintableForm {
    const char* form;
    const char* printItem;
    const char* caption;
};

const PrintableForm kForms[] = {
    {"Form22", "pf", "Flight Plan Form"},
    {"Form23", "plg", "Enroute Parameters Form"},
    {"Form29", "pfm29", "Weight and Balance"},
    {"Form26", "Pform26", "Weather Checklist"},
    {"Form27", "pf27", "Current Weather Recording Form"},
    {"Form28", "pfm28", "Wx Forecast Form"},
};

class PlanningFormsTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // Requested before start(); the pointer it returns is what the tests use to reset the job
        // count and switch cancel and fail.
        pdf = printToPdf("form.pdf");
        start();
        messages->messages.clear();
    }
    QString pdfPath() const { return pdfFile("form.pdf"); }

    PdfPrinting* pdf = nullptr;
};

TEST_F(PlanningFormsTest, EachFormPrintsItsImageAndAFailedPrintSaysSoWithoutABeep) {
    for (const PrintableForm& f : kForms) {
        SCOPED_TRACE(f.form);
        Form* form = windows().show(f.form);
        // Forms that read the aircraft profile say at load that there is none here.
        clearMessages();
        EXPECT_EQ(form->windowTitle(), f.caption);
        auto* print = form->findChild<QAction*>(f.printItem);
        ASSERT_NE(print, nullptr);
        EXPECT_EQ(print->text(), "&Print Form");

        std::filesystem::remove(folder() / "form.pdf");
        // The output file and the job count are reset so that one trigger must give exactly one
        // job and a new file.
        pdf->jobs = 0;
        print->trigger();
        EXPECT_EQ(pdf->jobs, 1);
        EXPECT_TRUE(std::filesystem::exists(folder() / "form.pdf"));
        EXPECT_TRUE(messages->texts().isEmpty());

        pdf->cancel = true; // the user thinks better of it: nothing, and no message
        print->trigger();
        EXPECT_TRUE(messages->texts().isEmpty());
        pdf->cancel = false;

        pdf->fail = true; // a machine without printer
        print->trigger();
        // A failed print gives this single untitled message and, unlike the file errors of the
        // other windows, no beep.
        ASSERT_EQ(messages->texts(), QStringList({"Possible Printer Error"}));
        EXPECT_TRUE(messages->messages[0].style.title.isEmpty());
        EXPECT_EQ(messages->beeps, 0);
        pdf->fail = false;
        // Cleared so the next form begins with no messages.
        messages->messages.clear();
    }
}

TEST_F(PlanningFormsTest, WeatherFormsKeepWhatIsTypedUntilClosedAndWriteNoFile) {
    // Lists the names in the test folder, so the test can show afterwards that nothing new was
    // written.
    const auto files = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder()))
            names.insert(entry.path().filename().string());
        return names;
    };
    const std::set<std::string> filesBefore = files();
    // The controls are set before their forms are shown and must still hold the values after
    // showing.
    control<QCheckBox>("Form26", "Check12")->setChecked(true);
    control<QLineEdit>("Form27", "Text15")->setText("OVC008 -RA");
    control<QPlainTextEdit>("Form28", "Text3")->setPlainText("3000 2715\n6000 2720+05");
    for (const char* form : {"Form26", "Form27", "Form28"}) windows().show(form);
    EXPECT_TRUE(control<QCheckBox>("Form26", "Check12")->isChecked());
    EXPECT_EQ(control<QLineEdit>("Form27", "Text15")->text(), "OVC008 -RA");

    for (const char* form : {"Form26", "Form27", "Form28"}) windows().close(form);
    settle();
    // Once closed, each form's control reads empty again.
    EXPECT_FALSE(control<QCheckBox>("Form26", "Check12")->isChecked());
    EXPECT_TRUE(control<QLineEdit>("Form27", "Text15")->text().isEmpty());
    EXPECT_TRUE(control<QPlainTextEdit>("Form28", "Text3")->toPlainText().isEmpty());

    EXPECT_EQ(files(), filesBefore);
}

// The forms are printed as they look: every label, box and check box must lie inside the
// window and clear of the others, or the paper copy hides part of what was typed.
TEST_F(PlanningFormsTest, NoControlOfAFormCoversAnotherOrLeavesTheWindow) {
    for (const char* name : {"Form22", "Form25", "Form36", "Form26", "Form27", "Form28"}) {
        SCOPED_TRACE(name);
        Form* form = windows().show(name);
        // The client area in its own coordinates, the same frame in which the geometry of its
        // direct children is given.
        const QRect area(QPoint(0, 0), form->client()->size());
        std::vector<QWidget*> controls;
        // Only direct children of these four kinds are checked; at least six are required, so a
        // form whose controls are not found cannot pass with an empty list.
        for (QWidget* w : form->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                qobject_cast<QCheckBox*>(w))
                controls.push_back(w);
        EXPECT_GT(controls.size(), 5u);
        // Each pair is compared once because j starts after i.
        for (size_t i = 0; i < controls.size(); ++i) {
            EXPECT_TRUE(area.contains(controls[i]->geometry())) << controls[i]->objectName().toStdString();
            for (size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << controls[i]->objectName().toStdString() << " and " << controls[j]->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace trelkin::testing
