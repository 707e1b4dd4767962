// Every window shows all it holds: each control lies wholly inside the client area, no two
// controls a pilot types into, presses or reads cover each other, every caption and fixed
// text fits its control in the control's own font, and the text boxes show what they hold
// whole. Judged from the live widgets of every registered window as the registry creates it.
#include "crosscountry/planner/TrackFiles.h"
#include "platform/Controls.h"
#include "platform/FileLists.h"
#include "platform/Grid.h"
#include "platform/PictureBox.h"
#include "platform/StatusStrip.h"
#include "platform/Twips.h"
#include "support/PilotSettings.h"
#include "support/ProgramFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>

#include <filesystem>
#include <functional>
#include <set>
#include <vector>

namespace trelkin::testing {
namespace {

// Windows whose layout still cuts or covers something; each leaves this list when mended.
// A window on it that passes fails the walk, so that the list only shrinks.
const std::set<QString> kNotYetMended{};

// Formats a control's name and a rectangle as "name (x,y wxh)". For example, a control named Text1
// at 8,16 and 120 by 21 reads "Text1 (8,16 120x21)". Every fault message uses this form so that
// the offending spot can be found.
QString where(const QWidget* control, const QRect& rect) {
    return QString("%1 (%2,%3 %4x%5)")
        .arg(control->objectName())
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Removes each '&' that is not followed by another '&', leaving the caption as it is shown.
// "&Save" becomes "Save". In "A && B" the first '&' is kept because an '&' follows it, and the
// second is removed, which gives "A & B".
QString plainCaption(QString text) { return text.remove(QRegularExpression("&(?!&)")); }

// The named controls a window is built from. What a compound control holds inside (a
// list's viewport, a grid's scroll bars, a text box's buttons) belongs to that control.
std::vector<QWidget*> controlsOf(const Form* form) {
    // Collects the controls in the order findChildren returns them. The overlap check pairs
    // controls by their index in this list.
    std::vector<QWidget*> found;
    // findChildren searches recursively, so controls nested inside frames or pictures are found as
    // well as direct children of the client area.
    for (QWidget* widget : form->client()->findChildren<QWidget*>()) {
        // Widgets with no name, and Qt's own internal widgets named "qt_…", are not controls of
        // the window.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) continue;
        // isVisibleTo(form) is false when the widget or any ancestor up to the form is hidden, so
        // controls in a hidden frame are left out too.
        if (!widget->isVisibleTo(form)) continue;
        bool inner = false;
        // Only the ancestors are tested, never the widget itself. A list, text box or button is
        // therefore kept, and everything beneath it is dropped as its inner parts.
        for (QWidget* up = widget->parentWidget(); up && up != form->client(); up = up->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(up) || qobject_cast<QLineEdit*>(up) ||
                qobject_cast<QAbstractButton*>(up))
                inner = true;
        // A widget is kept only if no ancestor between it and the client area is a scroll area,
        // line edit or button.
        if (!inner) found.push_back(widget);
    }
    return found;
}

// Maps the control's top-left corner into client-area coordinates and keeps its size. Controls
// with different parents can then be compared in one coordinate space.
QRect inClient(const Form* form, const QWidget* control) {
    return QRect(control->mapTo(form->client(), QPoint(0, 0)), control->size());
}

// A line drawn on the window is decoration and reaches past its ends by its pen width.
bool isDecoration(const QWidget* control) { return qobject_cast<const LineControl*>(control) != nullptr; }

// A control that also casts to StatusStrip is not a picture. Status strips are therefore judged as
// a pilot's controls, and the labels on them are checked like any others.
bool isPicture(const QWidget* control) {
    return qobject_cast<const ImageBox*>(control) != nullptr || (qobject_cast<const PictureBox*>(control) != nullptr &&
                                                                 qobject_cast<const StatusStrip*>(control) == nullptr);
}

// What a pilot types into, presses or reads. Frames and pictures are not among them: a
// frame is drawn round the controls it holds and a label may be written on a picture, by
// design. A label that shows nothing covers nothing.
bool isPilotsControl(const QWidget* control) {
    // Lines, pictures and frames never take part in the overlap check.
    if (isDecoration(control) || isPicture(control) || qobject_cast<const QGroupBox*>(control)) return false;
    // A label counts only when it has text. An empty label may lie across other controls without a
    // fault.
    if (const auto* label = qobject_cast<const QLabel*>(control)) return !label->text().isEmpty();
    // Every other kind of named control counts, including text boxes, lists, grids and buttons.
    return true;
}

// Gives at most one fault per control. It first tests the client area, then the control's own
// parent, and skips lines because their pen overhangs their ends.
std::vector<QString> outsideFaults(const Form* form, const std::vector<QWidget*>& controls) {
    std::vector<QString> faults;
    // The client rectangle starts at 0,0, the same space that inClient maps into.
    const QRect client = form->client()->rect();
    for (const QWidget* control : controls) {
        if (isDecoration(control)) continue;
        const QRect rect = inClient(form, control);
        // QRect::contains requires the control to lie wholly inside, edges included. A control
        // that sticks out by a single pixel fails.
        if (!client.contains(rect))
            faults.push_back(QString("%1 reaches outside the client area %2x%3")
                                 .arg(where(control, rect))
                                 .arg(client.width())
                                 .arg(client.height()));
        else if (control->parentWidget() != form->client() &&
                 !control->parentWidget()->rect().contains(control->geometry()))
            faults.push_back(
                QString("%1 reaches outside %2").arg(where(control, rect), control->parentWidget()->objectName()));
    }
    // An empty result means that every control, apart from lines, lies within the client area and
    // within its parent.
    return faults;
}

// Tests each unordered pair of a pilot's controls exactly once, so a single overlap yields a
// single fault.
std::vector<QString> overlapFaults(const Form* form, const std::vector<QWidget*>& controls) {
    std::vector<QString> faults;
    std::vector<const QWidget*> used;
    for (const QWidget* control : controls)
        if (isPilotsControl(control)) used.push_back(control);
    for (size_t i = 0; i < used.size(); ++i)
        for (size_t j = i + 1; j < used.size(); ++j) {
            // A control that holds another (a label written on a status strip) covers it by design.
            if (used[i]->isAncestorOf(used[j]) || used[j]->isAncestorOf(used[i])) continue;
            // Both rectangles are mapped into client coordinates, so a control inside a frame is
            // compared correctly with one outside it.
            const QRect a = inClient(form, used[i]), b = inClient(form, used[j]);
            // intersects needs a shared area, not just a shared edge. A control at x 0 with width
            // 10 ends at column 9, so a neighbour starting at x 10 does not overlap it.
            if (a.intersects(b)) faults.push_back(QString("%1 overlaps %2").arg(where(used[i], a), where(used[j], b)));
        }
    return faults;
}

// The caption is cut to 60 characters. The message also names the control's font family and point
// size, since the needed size was measured in that font.
QString tooSmall(const QWidget* control, QSize needed, QSize room, const QString& text) {
    return QString("%1 needs %2x%3 for \"%4\" in %5 %6pt but has %7x%8")
        .arg(control->objectName())
        .arg(needed.width())
        .arg(needed.height())
        .arg(text.left(60))
        .arg(control->font().family())
        .arg(control->font().pointSizeF())
        .arg(room.width())
        .arg(room.height());
}

// Chooses one check per control by its type, trying them in order. A control of a type not listed
// here gets no text check.
std::vector<QString> textFaults(const std::vector<QWidget*>& controls) {
    std::vector<QString> faults;
    // A fault arises when either the needed width or the needed height is larger than the room.
    // The needed size may equal the room.
    const auto check = [&](const QWidget* control, QSize needed, QSize room, const QString& text) {
        if (needed.width() > room.width() || needed.height() > room.height())
            faults.push_back(tooSmall(control, needed, room, text));
    };
    for (const QWidget* control : controls) {
        // The metrics come from the control's own font, not the window's, so a control that sets
        // its own font is measured in that font.
        const QFontMetrics metrics = control->fontMetrics();
        QStyle* style = control->style();
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            // Labels that act as pictures, and empty labels, have no text to measure.
            if (isPicture(label) || label->text().isEmpty()) continue;
            // contentsRect already excludes the label's frame. The label's margin is then taken
            // off all four sides, and only when it is positive.
            const QRect room = label->contentsRect().marginsRemoved(
                label->margin() > 0 ? QMargins(label->margin(), label->margin(), label->margin(), label->margin())
                                    : QMargins());
            // Word-wrapped labels are measured as wrapped text. Other labels are measured line by
            // line, as written.
            if (label->wordWrap()) {
                // The widest unbreakable word must fit across, the wrapped lines down.
                const QRect lines = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                                         Qt::TextWordWrap | label->alignment(), label->text());
                // The tall bounding height keeps the measured text from being cut off. Its width
                // goes past the room only when a single word cannot be broken. The needed height
                // is the label's heightForWidth at its present width, which is compared against
                // the label's whole size.
                check(label, QSize(lines.width(), label->heightForWidth(label->width())), label->size(), label->text());
            } else {
                // With flags 0, each newline starts a new measured line and '&' is measured as it
                // stands.
                check(label, metrics.size(0, label->text()), room.size(), label->text());
            }
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            // The style option is filled from the button itself, with its text, so that the style
            // works out the contents area this button really has.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // Only the reported text has its '&' removed. The measurement below uses
            // TextShowMnemonic, which leaves mnemonic markers out of the width.
            const QString text = plainCaption(button->text());
            check(button, metrics.size(Qt::TextShowMnemonic, button->text()), room.size(), text);
        } else if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            // SE_CheckBoxContents is the area beside the indicator, where the caption is drawn.
            const QRect room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            check(box, metrics.size(Qt::TextShowMnemonic, box->text()), room.size(), plainCaption(box->text()));
            // The indicator is checked separately. A check box too short for its box is a fault
            // even when its caption fits.
            const QRect mark = style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            if (!box->rect().contains(mark))
                faults.push_back(QString("%1's box needs %2x%3 but the control is %4x%5")
                                     .arg(box->objectName())
                                     .arg(mark.width())
                                     .arg(mark.height())
                                     .arg(box->width())
                                     .arg(box->height()));
        } else if (const auto* option = qobject_cast<const QRadioButton*>(control)) {
            QStyleOptionButton styleOption;
            styleOption.initFrom(option);
            styleOption.text = option->text();
            // This works like the check box: the caption is measured against the contents area,
            // and the round indicator is measured against the control.
            const QRect room = style->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, option);
            check(option, metrics.size(Qt::TextShowMnemonic, option->text()), room.size(),
                  plainCaption(option->text()));
            const QRect mark = style->subElementRect(QStyle::SE_RadioButtonIndicator, &styleOption, option);
            if (!option->rect().contains(mark))
                faults.push_back(QString("%1's button needs %2x%3 but the control is %4x%5")
                                     .arg(option->objectName())
                                     .arg(mark.width())
                                     .arg(mark.height())
                                     .arg(option->width())
                                     .arg(option->height()));
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
            // A frame without a title has nothing to fit, so it is skipped.
            if (frame->title().isEmpty()) continue;
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.textAlignment = frame->alignment();
            // Asking for the frame and label sub-controls, and marking flat frames as flat, lets
            // the style place the title as it draws it.
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            option.features = frame->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
            const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            // The title rectangle is in the frame's own coordinates, so right()+1 is the width the
            // frame would need to show the whole title.
            if (!frame->rect().contains(title))
                faults.push_back(QString("%1's title \"%2\" needs %3 across but the frame is %4")
                                     .arg(frame->objectName(), frame->title())
                                     .arg(title.right() + 1)
                                     .arg(frame->width()));
        } else if (const auto* textBox = qobject_cast<const QLineEdit*>(control)) {
            // Empty boxes and boxes showing masked characters are skipped. Only text shown as
            // written is measured.
            if (textBox->text().isEmpty() || textBox->echoMode() != QLineEdit::Normal) continue;
            QStyleOptionFrame option;
            option.initFrom(textBox);
            // The option covers the whole box. The frame width is counted only when the box draws
            // a frame.
            option.rect = textBox->rect();
            option.lineWidth =
                textBox->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, textBox) : 0;
            // The style's contents rectangle, minus the box's own text margins, is the space in
            // which the text is drawn.
            const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, textBox)
                                       .marginsRemoved(textBox->textMargins());
            // The text box keeps a small margin of its own either side of the text.
            const QSize room(contents.width() - 4, contents.height());
            // The needed size is the text's advance across and one line of the font's height down.
            check(textBox, QSize(metrics.horizontalAdvance(textBox->text()), metrics.height()), room, textBox->text());
        } else if (const auto* list = qobject_cast<const QListWidget*>(control)) {
            // A line of a list is read across without scrolling.
            const int room = list->viewport()->width() - 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
            // The room is the viewport width minus a focus-frame margin and one pixel on each
            // side. For example, a viewport 200 wide with a margin of 2 leaves 200 - 2*(2+1) =
            // 194.
            for (int row = 0; row < list->count(); ++row) {
                const QString line = list->item(row)->text();
                if (metrics.horizontalAdvance(line) > room) {
                    faults.push_back(QString("%1 line %2 needs %3 across for \"%4\" but has %5")
                                         .arg(list->objectName())
                                         .arg(row)
                                         .arg(metrics.horizontalAdvance(line))
                                         .arg(line)
                                         .arg(room));
                    // Only the first line that is too wide is reported for each list, so one long
                    // list gives at most one fault.
                    break;
                }
            }
        } else if (const auto* grid = qobject_cast<const Grid*>(control)) {
            // A cell keeps a margin of 3 pixels either side of its text.
            for (int row = 0; row < grid->rows(); ++row)
                for (int col = 0; col < grid->cols(); ++col) {
                    const QString text = grid->textMatrix(row, col);
                    // This takes off the 3-pixel cell margin on both sides. Unlike a list, every
                    // cell that is too narrow is reported.
                    const int room = px(grid->colWidth(col)) - 6;
                    if (metrics.horizontalAdvance(text) > room)
                        faults.push_back(QString("%1 cell (%2,%3) needs %4 across for \"%5\" but has %6")
                                             .arg(grid->objectName())
                                             .arg(row)
                                             .arg(col)
                                             .arg(metrics.horizontalAdvance(text))
                                             .arg(text)
                                             .arg(room));
                }
        }
    }
    // The faults come grouped by control, in the order of the control list.
    return faults;
}

// Each test starts the program from a folder prepared by SetUp. It then judges windows through the
// registry, using the helpers below to act as the pilot would.
class WindowGeometryTest : public ProgramFixture {
protected:
    // The program folder as shipped, with a pilot's preferences saved, so that every window
    // opens with what it shows a pilot.
    void SetUp() override {
        // The base fixture is set up first, since it provides the folder and the helpers used
        // below.
        ProgramFixture::SetUp();
        // Every regular file shipped beside the program is copied into the test folder, except the
        // "trelkin" executable itself.
        for (const auto& entry : std::filesystem::directory_iterator(TRELKIN_PROGRAM_DIR))
            if (entry.is_regular_file() && entry.path().filename() != "trelkin")
                copyShippedFile(entry.path().filename().string());
        // The weights and arms are given as text with decimals, and one arm is negative. The boxes
        // that show them therefore hold signed and fractional values.
        AircraftProfile aircraft = testAircraft("13E");
        aircraft.grossWeight = "2450";
        aircraft.emptyWeight = "1650.5";
        aircraft.armAircraft = "85.5";
        aircraft.armPilotCopilot = "80.5";
        aircraft.armPassengers12 = "118.1";
        aircraft.armPassengers34 = "142.8";
        aircraft.armFuel = "95.5";
        aircraft.armOil = "-15.5";
        aircraft.armBaggage = "142.8";
        // The profile and a home at kBoise are saved before any test calls start(), so the program
        // reads them as it starts.
        saveSettings(folder(), prepareSettings(aircraft, homeAt(kBoise)));
    }

    // The faults of an open window, as the pilot sees it now.
    static std::vector<QString> faultsOf(const Form* form) {
        // One list of controls serves all three checks. The faults are added in order: outside,
        // then overlap, then text.
        const std::vector<QWidget*> controls = controlsOf(form);
        std::vector<QString> faults = outsideFaults(form, controls);
        for (const QString& fault : overlapFaults(form, controls)) faults.push_back(fault);
        for (const QString& fault : textFaults(controls)) faults.push_back(fault);
        return faults;
    }

    void judge(const QString& name, const QString& scene = {}) {
        Form* form = windows().find(name);
        // ASSERT_NE returns from judge at once, so a window that cannot be found is reported once
        // and nothing more is done with it.
        ASSERT_NE(form, nullptr) << name.toStdString();
        const std::vector<QString> faults = faultsOf(form);
        // A listed window fails only by showing no fault. Its actual faults are kept silent until
        // it is mended.
        const bool listed = kNotYetMended.contains(name);
        if (listed && faults.empty())
            ADD_FAILURE() << name.toStdString()
                          << " shows everything now: take it off the list of windows not yet mended";
        if (listed) return;
        // Each fault is a separate failure, labelled with the window and, when one is given, the
        // scene.
        for (const QString& fault : faults)
            ADD_FAILURE() << name.toStdString() << (scene.isEmpty() ? "" : " " + scene.toStdString()) << ": "
                          << fault.toStdString();
    }
    // Judges several windows in order under the same scene. Each one must exist at that point.
    void judge(const QStringList& names, const QString& scene) {
        for (const QString& name : names) judge(name, scene);
    }

    // The pilot's hand on a window's controls.
    void type(const QString& form, const QString& name, const QString& text) { box(form, name)->setText(text); }
    // Clicks the first line of the named list that starts with the given text.
    void pick(const QString& form, const QString& name, const QString& startOfLine) {
        clickLineStartingWith(list(form, name), startOfLine);
    }
    // Emits the picture's mouseDown signal directly, with the given x and y, rather than sending a
    // real mouse press.
    void clickPicture(const QString& form, double x, double y, const QString& picture = "Picture1") {
        emit control<PictureBox>(form, picture)->mouseDown(1, 0, x, y);
    }
    // This is a programmatic setChecked, not a click, so the window reacts only to the change of
    // state.
    void check(const QString& form, const QString& name) { control<QAbstractButton>(form, name)->setChecked(true); }
};

TEST_F(WindowGeometryTest, EveryWindowShowsAllItHolds) {
    // The windows are judged only after start() and settle(), as they first appear.
    start();
    settle();
    // The start-up windows live only for the start-up's first seconds.
    const QStringList startup{"Form1", "Form33", "Form13"};
    // Each start-up window is judged before the timers move on, while it is still open.
    for (const QString& name : startup) judge(name);
    // The main window is judged twice: here beside the start-up windows, and again once start-up
    // is over.
    judge("Trelkin", "at start-up");
    // The timers are moved on before the main window is judged again, as it stands after start-up.
    timers->advance(12000);
    settle();
    judge("Trelkin");
    // Every other registered window is opened alone, judged, and then closed before the next is
    // opened.
    for (const QString& name : windows().registeredNames()) {
        if (startup.contains(name) || name == "Trelkin") continue;
        try {
            windows().show(name);
        } catch (const std::exception& e) {
            // A window that throws on opening is reported and skipped, so the walk goes on to the
            // rest.
            ADD_FAILURE() << name.toStdString() << " does not open: " << e.what();
            continue;
        }
        settle();
        judge(name);
        // Closing and settling after each window keeps it from being judged along with the next
        // one.
        windows().close(name);
        settle();
    }
}

// The windows whose results come only from a search or a calculation, run as a pilot runs
// them on the shipped database, with the longest lines the shipped files give where a
// list shows them.
TEST_F(WindowGeometryTest, ResultsShowWholeOnTheShippedDatabase) {
    start();
    // Start-up is run past its timers first, so that only the windows opened here are in play.
    timers->advance(12000);
    settle();

    windows().show("Form2");
    // Each search is typed, then run with its button, then judged with whatever its result put on
    // show.
    type("Form2", "Text1", "BOI");
    press("Form2", "Command1");
    judge("Form2", "with Boise looked up");
    windows().show("Form5");
    type("Form5", "Text1", "MK");
    press("Form5", "Command1");
    judge("Form5", "with the aids named MK");
    // Form3 and Form6 go through the same steps with the same state list.
    for (const char* form : {"Form3", "Form6"}) {
        windows().show(form);
        pick(form, "List2", "CALIFORNIA");
        judge(form, "with California's list");
    }

    // California holds the longest city line, Florida the longest distance.
    windows().show("Form37");
    pick("Form37", "List1", "CALIFORNIA");
    judge("Form37", "with California's cities");
    // Two city pairs are picked and calculated in turn, and the window is judged only after the
    // second.
    pick("Form37", "List2", "FRESNO");
    press("Form37", "Command1");
    pick("Form37", "List1", "FLORIDA");
    pick("Form37", "List2", "KEY WEST");
    press("Form37", "Command2");
    judge("Form37", "with a distance calculated");
    windows().show("Form39");
    pick("Form39", "List1", "CALIFORNIA");
    judge("Form39", "with California's cities");

    windows().show("Form7");
    press("Form7", "Command1");
    // Form48 is judged along with Form7, so it must exist once Command1 has been pressed, or the
    // assert in judge fails.
    judge({"Form7", "Form48"}, "around Boise");
    // The click lands on Picture2, not the default Picture1.
    clickPicture("Form7", 55, 55, "Picture2");
    judge("Form60", "with Boise clicked on the plot");
    pick("Form7", "List2", "CALIFORNIA");
    // The city is picked after its state, since the state pick comes first.
    pick("Form7", "List3", "BONADELLE RANCHOS");
    press("Form7", "Command2");
    judge({"Form7", "Form48"}, "around a city");

    windows().show("Form17");
    type("Form17", "Text1", "ATL");
    type("Form17", "Text2", "50");
    press("Form17", "Command1");
    judge({"Form17", "Form18", "Form19"}, "around Atlanta");
    clickPicture("Form17", 55, 55);
    judge({"Form61", "Form62"}, "with Atlanta clicked on the map");

    windows().show("form301");
    type("form301", "Text1", "BOI");
    press("form301", "Command1");
    judge("form301", "with Boise looked up");
    windows().show("Form302");
    type("Form302", "Text1", "MK");
    press("Form302", "Command1");
    judge({"Form302", "Form57"}, "with the aids named MK");

    windows().show("Form14");
    // Option1 is checked before the place is typed and the buttons are pressed in this order.
    check("Form14", "Option1");
    type("Form14", "Text13", "SUN");
    press("Form14", "Command2");
    press("Form14", "Command1");
    press("Form14", "Command4");
    judge({"Form14", "Form630"}, "with a leg to Sun Valley");
    // The box is reused for a search for aids after the leg has been judged.
    type("Form14", "Text13", "MK");
    press("Form14", "Command3");
    judge("Form47", "with the aids named MK");

    windows().show("Form43");
    press("Form43", "Command4");
    press("Form43", "Command2");
    judge("Form43", "with a route calculated and added");

    windows().show("Form201");
    type("Form201", "Text1", "BOI");
    type("Form201", "Text2", "SLC");
    // Both check boxes are on before the route is calculated.
    check("Form201", "Check1");
    check("Form201", "Check2");
    press("Form201", "Command1");
    judge({"Form201", "Form202", "Form203", "Form204"}, "from Boise to Salt Lake City");
    // The enlargement by Twin Falls, the magnifier round its airport, both details.
    clickPicture("Form201", 110, 25);
    judge("Form58", "by Twin Falls");
    // The click position comes from the airport plot file in the folder. Clicks are made only for
    // records whose identifier is TWF, and none at all if the file holds none.
    for (const auto& airport :
         planner::readTrackFile<planner::TrackAirportPlotRecord>(folder() / planner::kAirportPlotFile))
        if (airport.identifier == "TWF") clickPicture("Form58", airport.alongTrack, 25 + airport.crossTrackOffset);
    judge("Form59", "round Twin Falls");
    // The trailing space matches only lines where TWF is followed by a space.
    pick("Form58", "List1", "TWF ");
    pick("Form58", "List2", "TWF ");
    judge("Form63", "of Twin Falls");
}

// The results a window shows only once a pilot has worked it, judged as they stand after
// each of a pilot's steps: the defaults calculated, the converters pressed one by one, the
// usual entries typed.
TEST_F(WindowGeometryTest, ToolsShowTheirResultsWhole) {
    // A climb file of two quoted lines, ending in CRLF, is written before start-up. Form45 picks
    // it from its file list.
    writeFile("c172.roc", "\"Al = 0  Roc = 700  As = 70\"\r\n\"Al = 5000  Roc = 500  As = 75\"\r\n");
    start();
    settle();
    // The box is chosen by number on the named window.
    const auto typeInto = [this](const char* form, int number, const char* text) { box(form, number)->setText(text); };
    // Each key is pressed in the order given, by clicking every calculator button whose caption
    // matches it. A key with no matching button does nothing.
    const auto pressKeys = [](const QStringList& keys) {
        // The buttons are collected once for each call of pressKeys.
        const QList<QPushButton*> buttons = windows().get("Calculator")->findChildren<QPushButton*>();
        for (const QString& key : keys)
            for (QPushButton* button : buttons)
                if (button->text() == key) button->click();
    };
    // The date box shows today's date as the platform writes a short date.
    const auto addCostEntry = [&](const char* tach, const char* fuel, const char* other, const char* cost) {
        // Boxes 3 to 7 are filled for each entry, with box 5 always "1", and then Command1 adds
        // the entry.
        typeInto("Form700", 3, tach);
        typeInto("Form700", 4, fuel);
        typeInto("Form700", 5, "1");
        typeInto("Form700", 6, other);
        typeInto("Form700", 7, cost);
        press("Form700", "Command1");
    };
    // A named action taken on a window. Its name is used in failure messages.
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    // A window, and the steps taken on it in turn while it stays open.
    struct Scene {
        const char* window;
        std::vector<Step> steps;
    };
    // The steps of a window build on one another, since the window is not closed between steps.
    const std::vector<Scene> scenes{
        {"Form100", {{"calculated", [&] { press("Form100", "Command1"); }}}},
        {"Form30", {{"calculated", [&] { press("Form30", "Command1"); }}}},
        {"Form40",
         {{"indicated airspeed", [&] { press("Form40", "Command1"); }},
          {"true airspeed", [&] { press("Form40", "Command2"); }}}},
        {"Form38",
         {{"density altitude",
           [&] {
               typeInto("Form38", 1, "6500");
               typeInto("Form38", 2, "59");
               typeInto("Form38", 3, "29.92");
               press("Form38", "Command1");
           }},
          {"crosswind",
           [&] {
               typeInto("Form38", 5, "27");
               typeInto("Form38", 6, "30");
               typeInto("Form38", 7, "25");
               press("Form38", "Command2");
           }}}},
        {"Form20",
         {{"F to C, nM to sM, in Hg to mbar",
           [&] {
               // The three converters are pressed in this order before the window is judged.
               for (const char* button : {"Command1", "Command3", "Command5"}) press("Form20", button);
           }},
          {"back again",
           [&] {
               for (const char* button : {"Command2", "Command4", "Command6"}) press("Form20", button);
           }},
          {"hours and minutes", [&] { press("Form20", "Command7"); }},
          {"hours", [&] { press("Form20", "Command8"); }},
          {"load factor", [&] { press("Form20", "Command9"); }},
          {"crosswind", [&] { press("Form20", "Command10"); }}}},
        {"Form8",
         {{"to metric",
           [&] {
               for (const char* button : {"Command1", "Command2", "Command3", "Command4", "Command5"})
                   press("Form8", button);
           }},
          {"and back",
           [&] {
               for (const char* button : {"Command6", "Command7", "Command8", "Command9", "Command10"})
                   press("Form8", button);
           }}}},
        {"Form64",
         {{"cloud base", [&] { press("Form64", "Command5"); }},
          {"relative humidity", [&] { press("Form64", "Command2"); }},
          {"dew point", [&] { press("Form64", "Command3"); }}}},
        {"Form65",
         {{"wind chill at its coldest",
           [&] {
               typeInto("Form65", 1, "-30");
               typeInto("Form65", 2, "40");
               press("Form65", "Command1");
           }},
          {"wind chill of a mild day",
           [&] {
               typeInto("Form65", 1, "10");
               typeInto("Form65", 2, "60");
               press("Form65", "Command1");
           }}}},
        {"Calculator",
         {{"two thirds",
           [&] {
               // "C" clears first, so the result does not depend on what an earlier step left.
               pressKeys({"C", "2", "/", "3", "="});
           }},
          {"a square root",
           [&] {
               pressKeys({"C", "2", "Sqr"});
           }}}},
        {"Form45",
         {{"a climb",
           [&] {
               auto* files = control<FileListBox>("Form45", "File1");
               // findItems matches the file name exactly. value(0) is null if the file is not
               // listed.
               files->setCurrentItem(files->findItems("c172.roc", Qt::MatchExactly).value(0));
               // The list's clicked signal is emitted by hand, so the window loads the file before
               // Command1.
               emit files->clicked();
               press("Form45", "Command1");
           }}}},
        {"Form44",
         {{"a row of a climb table",
           [&] {
               typeInto("Form44", 2, "10000");
               typeInto("Form44", 3, "350");
               typeInto("Form44", 4, "80");
               press("Form44", "Command2");
           }}}},
        {"Form23",
         {{"five legs totalled",
           [&] {
               // Each leg uses seven boxes. Leg 2, for example, fills boxes 15, 18 and 19.
               const char* places[] = {"BOI", "MUO", "TWF", "PIH", "IDA"};
               for (int leg = 0; leg < 5; ++leg) {
                   typeInto("Form23", leg * 7 + 1, places[leg]);
                   typeInto("Form23", leg * 7 + 4, "145");
                   typeInto("Form23", leg * 7 + 5, "118");
               }
               press("Form23", "Command1");
           }}}},
        {"Form29",
         {{"fuel and oil converted",
           [&] {
               press("Form29", "Command1");
               // Box 16 is typed after Command1 and before Command2.
               typeInto("Form29", 16, "8");
               press("Form29", "Command2");
           }},
          {"loaded",
           [&] {
               typeInto("Form29", 7, "170");
               press("Form29", "Command3");
           }}}},
        {"Form700",
         {{"a month of entries",
           [&] {
               // The second entry's other text is a short run of stars and spaces, unlike the
               // first.
               addCostEntry("1000.5", "20.5", "Annual; oil change", "1250.75");
               addCostEntry("1012.8", "18.2", " * *", "120");
               press("Form700", "Command2");
           }}}},
    };
    // A day and a month of the widest the short date has.
    clock->set(QDateTime(QDate(2026, 5, 28), QTime(9, 30, 0)));
    // The scenes run in order, and each window is shown and settled before its first step.
    for (const Scene& scene : scenes) {
        windows().show(scene.window);
        settle();
        for (const Step& step : scene.steps) {
            // Messages are cleared before each step, so any message seen belongs to that step.
            clearMessages();
            step.act();
            settle();
            // A step that failed would leave nothing to judge.
            EXPECT_TRUE(messages->messages.empty())
                << scene.window << " " << step.what << ": " << messages->texts().join(" / ").toStdString();
            judge(scene.window, step.what);
        }
        // Closing and settling after each scene keeps windows from being judged together.
        windows().close(scene.window);
        settle();
    }
}

} // namespace
} // namespace trelkin::testing
