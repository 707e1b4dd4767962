// Starts the program in-process against a scratch copy of its folder, with the test
// services in place (no message box blocks, timers move only when told), then opens
// every window the program knows by name and saves one PNG of each.
//
//   trelkin_screenshots <program folder> <output folder>
#include "app/Program.h"
#include "common/Settings.h"
#include "crosscountry/planner/TrackFiles.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "platform/TestServices.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace fs = std::filesystem;
using namespace trelkin;

namespace {

// The program's files without the program itself: it is not needed to show windows.
void copyProgramFolder(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory())
            fs::create_directories(target);
        else if (entry.is_regular_file() && entry.path().filename() != "trelkin")
            fs::copy_file(entry.path(), target);
    }
}

// The headless platform says on every raise that it cannot raise windows; that is no news.
void quietHeadlessNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void type(const char* form, const char* box, const char* text) {
    windows().control<QLineEdit>(form, box)->setText(text);
}

void click(const char* form, const char* button) { windows().control<QPushButton>(form, button)->click(); }

void clickPicture(const char* form, double x, double y, const char* picture = "Picture1") {
    emit windows().control<PictureBox>(form, picture)->mouseDown(1, 0, x, y);
}

// Clicks the first line of a list that starts with `start`, as a pilot picks it.
void pick(const char* form, const char* list, const QString& start) {
    auto* lines = windows().control<QListWidget>(form, list);
    for (int i = 0; i < lines->count(); ++i)
        if (lines->item(i)->text().startsWith(start)) {
            lines->setCurrentRow(i);
            emit lines->itemClicked(lines->item(i));
            return;
        }
}

// A leg dragged across the macro map with the left button, between two map points.
void dragLeg(double fromX, double fromY, double toX, double toY) {
    auto* map = windows().control<PictureBox>("Form800", "Picture1");
    const auto pixel = [map](double x, double y) {
        return QPointF((x - map->scaleLeft()) * map->width() / map->scaleWidth(),
                       (y - map->scaleTop()) * map->height() / map->scaleHeight());
    };
    const auto send = [map](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, map->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(map, &event);
    };
    send(QEvent::MouseButtonPress, pixel(fromX, fromY), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, pixel(toX, toY), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, pixel(toX, toY), Qt::LeftButton, Qt::NoButton);
}

// An entry typed into the operating-cost boxes and added to the log.
void addCostEntry(const char* tach, const char* fuel, const char* oil, const char* other, const char* cost) {
    type("Form700", "Text3", tach);
    type("Form700", "Text4", fuel);
    type("Form700", "Text5", oil);
    type("Form700", "Text6", other);
    type("Form700", "Text7", cost);
    click("Form700", "Command1");
}

// Preferences as "Up Date Preferences" stores them: a 120 mph single based at Boise.
void saveHomePreferences(const fs::path& folder) {
    AircraftProfile profile;
    profile.cruiseSpeed = "120";
    profile.fuelFlowGph = "8";
    profile.grossWeight = "2450";
    profile.emptyWeight = "1650";
    profile.totalFuel = "40";
    profile.magneticVariation = "13E";
    HomeLocation home;
    home.departureIdentifier = "BOI";
    home.defaultWindSpeed = "15";
    home.defaultWindDirection = "300";
    home.homeLatitude = "43-33-51.8400N";
    home.homeLongitude = "116-13-22.800W";
    home.preferredTimeZone = "Mountain Standard";
    home.aircraftId = "N4512K";
    saveSettings(folder, prepareSettings(profile, home));
}

class Shooter {
public:
    Shooter(QDir out, RecordingMessages& messages) : out_(std::move(out)), messages_(messages) {}

    // Shows the window, lets `meanwhile` run (time passing, say), lets the window paint
    // and saves it as <file>.png.
    void shoot(const QString& name, const QString& file, const std::function<void()>& meanwhile = {}) {
        const size_t before = messages_.messages.size();
        try {
            Form* form = windows().show(name);
            if (meanwhile) meanwhile();
            settle();
            const QPixmap picture = form->grab();
            const QString path = out_.filePath(file + ".png");
            if (picture.isNull() || !picture.save(path)) {
                std::fprintf(stderr, "%s: could not save %s\n", qPrintable(name), qPrintable(path));
                ++failures_;
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), e.what());
            ++failures_;
        }
        // A window that cannot find its files says so in a message: worth knowing, no fault.
        for (size_t i = before; i < messages_.messages.size(); ++i)
            std::printf("%s said: %s\n", qPrintable(name), qPrintable(messages_.messages[i].text));
    }
    void shoot(const QString& name, const std::function<void()>& meanwhile = {}) { shoot(name, name, meanwhile); }

    // Windows that work together, side by side in one picture, after `meanwhile` has run
    // with the first of them shown.
    void shootTogether(const QStringList& names, const QString& file, const std::function<void()>& meanwhile) {
        const size_t before = messages_.messages.size();
        try {
            windows().show(names.first());
            meanwhile();
            settle();
            std::vector<QPixmap> pictures;
            int width = 0, height = 0;
            for (const QString& name : names) {
                pictures.push_back(windows().show(name)->grab());
                width += pictures.back().width() + kGap;
                height = std::max(height, pictures.back().height());
            }
            QPixmap together(width - kGap, height);
            together.fill(QColor(90, 90, 90));
            QPainter painter(&together);
            int x = 0;
            for (const QPixmap& picture : pictures) {
                painter.drawPixmap(x, 0, picture);
                x += picture.width() + kGap;
            }
            painter.end();
            const QString path = out_.filePath(file + ".png");
            if (!together.save(path)) {
                std::fprintf(stderr, "%s: could not save %s\n", qPrintable(file), qPrintable(path));
                ++failures_;
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(file), e.what());
            ++failures_;
        }
        for (size_t i = before; i < messages_.messages.size(); ++i)
            std::printf("%s said: %s\n", qPrintable(file), qPrintable(messages_.messages[i].text));
    }
    int failures() const { return failures_; }

private:
    static constexpr int kGap = 8;
    QDir out_;
    RecordingMessages& messages_;
    int failures_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHeadlessNotes);
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <program folder> <output folder>\n", argv[0]);
        return 2;
    }
    QTemporaryDir scratch;
    QDir out(QString::fromLocal8Bit(argv[2]));
    if (!scratch.isValid() || !out.mkpath(".")) {
        std::fprintf(stderr, "cannot prepare the folders\n");
        return 2;
    }
    // Pictures of windows that no longer exist would only mislead.
    for (const QString& old : out.entryList({"*.png"}, QDir::Files)) out.remove(old);
    const fs::path folder = scratch.path().toStdString();
    try {
        copyProgramFolder(fs::path(argv[1]), folder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot copy the program folder: %s\n", e.what());
        return 2;
    }

    auto messages = std::make_unique<RecordingMessages>();
    auto timers = std::make_unique<ManualTimers>();
    RecordingMessages& said = *messages;
    ManualTimers& time = *timers;
    Services::setMessages(std::move(messages));
    Services::setTimers(std::move(timers));
    Services::setClock(std::make_unique<FixedClock>(QDateTime(QDate(2026, 7, 4), QTime(9, 30, 0))));
    Services::setRandom(std::make_unique<ScriptedRandom>(std::vector<double>{0.25, 0.75, 0.5}));
    Services::setExit(std::make_unique<RecordingExit>());

    startProgram(folder);
    settle();
    Shooter shooter(out, said);

    // The start-up windows live only for the first ten seconds.
    for (const char* name : {"Form1", "Form33", "Form13"}) shooter.shoot(name);
    shooter.shoot("Trelkin", "Trelkin_startup");
    time.advance(12000); // start-up over, the feature labels part way through their cycle
    shooter.shoot("Trelkin");

    const QStringList skip{"Form1", "Form33", "Form13", "Trelkin"};
    for (const QString& name : windows().registeredNames()) {
        if (skip.contains(name)) continue;
        if (name == "Form32")
            shooter.shoot(name, [&] { time.advance(450 * 15); }); // the bird on its way
        else
            shooter.shoot(name);
        windows().close(name);
        settle();
    }

    // The main tools at work, with preferences saved for a home airport, so that the
    // pictures show what a pilot sees rather than empty boxes.
    saveHomePreferences(folder);
    shooter.shoot("Form2", "Form2_BOI", [] {
        type("Form2", "Text1", "BOI");
        click("Form2", "Command1");
    });
    shooter.shoot("Form14", "Form14_leg", [] {
        windows().control<QRadioButton>("Form14", "Option1")->setChecked(true);
        type("Form14", "Text13", "SUN");
        click("Form14", "Command2");
        click("Form14", "Command1");
        click("Form14", "Command4");
    });
    shooter.shoot("Form630", "Form630_leg");
    shooter.shoot("Form100", "Form100_leg", [] { click("Form100", "Command1"); });
    shooter.shoot("Form30", "Form30_result", [] { click("Form30", "Command1"); });
    shooter.shoot("Form201", "Form201_BOI_SLC", [] {
        type("Form201", "Text1", "BOI");
        type("Form201", "Text2", "SLC");
        for (const char* pass : {"Check1", "Check2"}) windows().control<QCheckBox>("Form201", pass)->setChecked(true);
        click("Form201", "Command1");
    });
    shooter.shoot("Form204", "Form204_BOI_SLC");
    // The planner's enlargement 110 miles out, by Twin Falls; the magnifier around the
    // airport; the details of the airport and its VORTAC.
    shooter.shoot("Form58", "Form58_BOI_SLC", [] { clickPicture("Form201", 110, 25); });
    shooter.shoot("Form59", "Form59_BOI_SLC", [&] {
        for (const auto& airport :
             planner::readTrackFile<planner::TrackAirportPlotRecord>(folder / planner::kAirportPlotFile))
            if (airport.identifier == "TWF") clickPicture("Form58", airport.alongTrack, 25 + airport.crossTrackOffset);
    });
    shooter.shoot("Form63", "Form63_BOI_SLC", [] {
        pick("Form58", "List1", "TWF ");
        pick("Form58", "List2", "TWF ");
    });
    // The record editors with a record looked up (the scratch folder's database only).
    shooter.shoot("form301", "form301_BOI", [] {
        type("form301", "Text1", "BOI");
        click("form301", "Command1");
    });
    shooter.shoot("Form302", "Form302_MK", [] {
        type("Form302", "Text1", "MK");
        click("Form302", "Command1");
    });
    shooter.shoot("Form57", "Form57_MK");
    // The macro map with each outline and three legs sketched on it; the Alaska legs go
    // on with the numbers and colours of the first three.
    shooter.shoot("Form800", "Form800_lower48_legs", [] {
        click("Form800", "Command1");
        dragLeg(-116.2, 43.6, -111.9, 40.8); // Boise to Salt Lake City
        dragLeg(-111.9, 40.8, -104.7, 39.9); // on to Denver
        dragLeg(-104.7, 39.9, -95.9, 41.3);  // and Omaha
    });
    shooter.shoot("Form800", "Form800_alaska_legs", [] {
        windows().control<QRadioButton>("Form800", "Option2")->setChecked(true);
        click("Form800", "Command1");
        dragLeg(-149.9, 61.2, -147.7, 64.8); // Anchorage to Fairbanks
        dragLeg(-147.7, 64.8, -156.8, 71.3); // on to Utqiagvik
        dragLeg(-149.9, 61.2, -134.4, 58.3); // Anchorage to Juneau
    });
    // The operating-cost log with the two entries of the worked example, totalled.
    shooter.shoot("Form700", "Form700_example", [] {
        addCostEntry("1000", "20", "1", "Annual; oil change", "150");
        addCostEntry("1005", "18", "0", " * *", "120");
        click("Form700", "Command2");
    });
    // Landing sites within 50 miles of Boise; a click on Boise itself lists it.
    shooter.shoot("Form7", "Form7_BOI", [] { click("Form7", "Command1"); });
    shooter.shoot("Form48", "Form48_BOI");
    shooter.shoot("Form60", "Form60_BOI", [] { clickPicture("Form7", 55, 55, "Picture2"); });
    // Around a city picked from the lists: Twin Falls, Idaho.
    shooter.shoot("Form7", "Form7_TwinFalls", [] {
        pick("Form7", "List2", "IDAHO");
        pick("Form7", "List3", "TWIN FALLS");
        click("Form7", "Command2");
    });
    shooter.shoot("Form48", "Form48_TwinFalls");
    // The data map around Atlanta's busy neighbourhood with its two lists.
    shooter.shootTogether({"Form17", "Form18", "Form19"}, "Form17_ATL", [] {
        type("Form17", "Text1", "ATL");
        type("Form17", "Text2", "50");
        click("Form17", "Command1");
    });
    // A click on Hartsfield lists it and its close neighbours; the VORTAC beside it too.
    shooter.shoot("Form61", "Form61_ATL", [] { clickPicture("Form17", 55, 55); });
    shooter.shoot("Form62", "Form62_ATL");

    windows().closeAll();
    settle();
    Services::reset();
    std::printf("screenshots in %s\n", qPrintable(out.absolutePath()));
    return shooter.failures() == 0 ? 0 : 1;
}
