#include "flightcomputer/gmtclock/Form35.h"

#include "common/Settings.h"
#include "common/TimeZones.h"
#include "platform/AppState.h"
#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/Timer.h"

#include <QButtonGroup>
#include <QLocale>
#include <QRegularExpression>

namespace trelkin {

namespace {

constexpr int kWidth = 5880;
constexpr int kHeight = 4980;
constexpr int kTickMs = 500;
// The five standard zones stand in the first frame, their savings times in the second.
constexpr std::size_t kZonesPerFrame = 5;

// The time of day the way this machine writes it, with its seconds: the clock must
// visibly run. A time zone name in the long format is left out, as the local time of
// day stands on its own beside the zones of the options.
QString localTimeText(const QTime& time) {
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\b")));
    return QLocale().toString(time, format.trimmed());
}

} // namespace

Form35::Form35() : Form("Form35", "Local Time to GMT", kWidth, kHeight) {
    QWidget* c = client();
    const int inner = clientWidthTwips() - 480;
    const int half = (inner - 120) / 2;

    localClockLabel_ = makeLabel(c, "Label1", "", 240, 120, half, 420);
    makeLabel(c, "Label2", "Local Time", 240, 540, half, 255);
    gmtClockLabel_ = makeLabel(c, "Label4", "", 360 + half, 120, half, 420);
    makeLabel(c, "Label3", "GMT Time", 360 + half, 540, half, 255);
    for (QLabel* clock : {localClockLabel_, gmtClockLabel_}) {
        setLettering(clock, "MS Sans Serif", 12, LetterWeight::Bold);
        setTextColor(clock, QColor(0, 0, 128));
    }

    // The ten options form one group across both columns: exactly one zone counts.
    zones_ = new QButtonGroup(this);
    auto* standard = makeFrame(c, "Frame1", "Standard", 240, 960, half, 2100);
    auto* savings = makeFrame(c, "Frame2", "Daylight Savings", 360 + half, 960, half, 2100);
    for (std::size_t i = 0; i < kTimeZoneTable.size(); ++i) {
        const TimeZoneOption& zone = kTimeZoneTable[i];
        QWidget* frame = i < kZonesPerFrame ? standard : savings;
        const int top = 300 + static_cast<int>(i % kZonesPerFrame) * 345;
        zoneOptions_[i] = makeOption(frame, zone.control, zone.caption, 120, top, half - 240, 300);
        zones_->addButton(zoneOptions_[i], static_cast<int>(i));
    }

    auto* departure = makeFrame(c, "Frame3", "Departure", 240, 3180, inner, 1020);
    makeLabel(departure, "Label5", "Hours to Departure", 120, 300, half - 240, 255);
    hoursBox_ = makeTextBox(departure, "Text1", "", 120, 570, half - 240, 315);
    makeLabel(departure, "Label6", "Minutes to Departure", 240 + half, 300, half - 240, 255);
    minutesBox_ = makeTextBox(departure, "Text2", "", 240 + half, 570, half - 240, 315);

    clockTimer_ = new Timer(this, "Timer1", kTickMs, Timer::Starts::Stopped);
    connect(clockTimer_, &Timer::tick, this, &Form35::Timer1_Timer);
}

void Form35::load() {
    clockTimer_->setEnabled(true);
    zoneOptions_[kDefaultTimeZone]->setChecked(true);
    guarded(
        [&] {
            AppState::makeProgramFolderCurrent();
            // The clock needs the first six items only: the zone is the sixth.
            const HomeLocation home =
                readHomeLocation(AppState::file(kHomeLocationFile), HomeLocation::throughTimeZone);
            if (const auto zone = timeZoneNamed(home.preferredTimeZone)) zoneOptions_[*zone]->setChecked(true);
            hoursBox_->setText("0");
            minutesBox_->setText("0");
        },
        [](const std::exception&) { Services::messages().show("Possible Input Error; Check Time Zone Preferences "); });
}

void Form35::Timer1_Timer() {
    const QDateTime now = Services::clock().now();
    const QString local = localTimeText(now.time());
    if (localClockLabel_->text() != local) localClockLabel_->setText(local);
    guarded(
        [&] {
            const long long hours = departureBoxValue(stdtext(hoursBox_));
            const long long minutes = departureBoxValue(stdtext(minutesBox_));
            const int selected = zones_->checkedId();
            const int offset = selected < 0 ? 0 : kTimeZoneTable[static_cast<std::size_t>(selected)].hoursAdded;
            const QTime t = now.time();
            const ClockTime gmt = departureGmt(hours, minutes, {t.hour(), t.minute(), t.second()}, offset);
            gmtClockLabel_->setText(qtext(zuluText(gmt)));
        },
        [&](const std::exception&) { gmtClockLabel_->setText("Departure Time ?"); });
}

} // namespace trelkin
