/*
 * Turns the text output of `timedatectl` into clock records and builds the command lines that
 * change the clock. A query or change hands its command to runInBackground(), whose handler parses
 * the output or logs the outcome once the command has ended. Changes to the clock, zone,
 * synchronization or format end in queryDateTime(), so what listeners show comes from a new
 * reading, not from the value requested. extractDateTime() is where readings converge: it stamps
 * the cached format and synchronization flag on the record, stores it under a mutex and emits it.
 * The record's own methods step, wrap and format its fields without touching the system.
 */
#include "core/datetimemanager.h"

#include "core/logfilelogger.h"
#include "core/pavriklogging.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/systemcommand.h"

#include <QDate>
#include <QFutureWatcher>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>
#include <QtConcurrent>

namespace {

// Pads to at least two digits and never cuts: 5 gives "05", 2024 stays "2024", which is why date()
// can pass the year through it too.
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Runs one command text on the global thread pool and hands its result to
// `handler` on the receiver's thread. The watcher is a child of the receiver,
// so a result that arrives after the receiver is gone is dropped.
template<typename Handler>
void runInBackground(QObject *receiver, const QString &command, Handler handler)
{
    auto *watcher = new QFutureWatcher<SystemCommand::Result>(receiver);
    // Connected before setFuture(), so that even a command that ends at once finds its handler in
    // place.
    QObject::connect(watcher, &QFutureWatcher<SystemCommand::Result>::finished, receiver,
                     [watcher, handler] {
                         handler(watcher->result());
                         // Deleted later rather than here, because this runs inside the watcher's
                         // own signal.
                         watcher->deleteLater();
                     });
    // The lambda holds its own copy of the command, since the caller's string may be gone by the
    // time a pool thread runs it.
    watcher->setFuture(QtConcurrent::run([command] {
        return SystemCommand::run(command, DateTimeManager::CommandTimeLimitMs);
    }));
}

QString outcome(int exitCode)
{
    return exitCode == 0 ? QStringLiteral("succeeded") : QStringLiteral("failed");
}

void logInfo(const QString &text)
{
    logging::LogfileLogger::log(text, logging::LogLevel::INFO, true);
}

} // namespace

// --- DateTimeManager::DateTime ---------------------------------------------

int DateTimeManager::DateTime::minutesUp()
{
    // Steps wrap within their own field and carry nothing over: 59 becomes 0 and the hour stays.
    _minutes = (_minutes + 1) % 60;
    return _minutes;
}

int DateTimeManager::DateTime::minutesDown()
{
    _minutes = _minutes <= 0 ? 59 : _minutes - 1;
    return _minutes;
}

// Steps the stored 24-hour value but returns the displayed one: with Format12h, going from 12 to
// 13 returns 1.
int DateTimeManager::DateTime::hoursUp()
{
    _hours = (_hours + 1) % 24;
    return hours();
}

int DateTimeManager::DateTime::hoursDown()
{
    _hours = _hours <= 0 ? 23 : _hours - 1;
    return hours();
}

int DateTimeManager::DateTime::dayUp()
{
    // The >= also catches a day left too high by a change of month or year: 31 in a 30-day month
    // goes to 1.
    _day = _day >= daysInMonth() ? 1 : _day + 1;
    return _day;
}

int DateTimeManager::DateTime::dayDown()
{
    // A day beyond the month's end drops to its last day instead of counting down: 31 in February
    // 2023 becomes 28, not 30.
    _day = _day <= 1 || _day > daysInMonth() ? daysInMonth() : _day - 1;
    return _day;
}

int DateTimeManager::DateTime::monthUp()
{
    // The day is left as it is, so 31 January becomes 31 February until a day step or
    // changeDateTime() brings it back into range.
    _month = _month >= 12 ? 1 : _month + 1;
    return _month;
}

int DateTimeManager::DateTime::monthDown()
{
    _month = _month <= 1 ? 12 : _month - 1;
    return _month;
}

int DateTimeManager::DateTime::yearUp()
{
    return ++_year;
}

int DateTimeManager::DateTime::yearDown()
{
    return --_year;
}

int DateTimeManager::DateTime::daysInMonth() const
{
    // QDate also knows no year 0, so a record without a year gets 31 days whatever its month.
    const QDate first(_year, _month, 1);
    return first.isValid() ? first.daysInMonth() : 31;
}

int DateTimeManager::DateTime::hoursFormatted() const
{
    if (_format == Format24h)
        return _hours;
    // Midnight is 12 AM and noon 12 PM.
    const int hours = _hours % 12;
    return hours == 0 ? 12 : hours;
}

QString DateTimeManager::DateTime::ampm() const
{
    return evaluateAmPm();
}

QString DateTimeManager::DateTime::evaluateAmPm() const
{
    if (_format == Format24h)
        return QString();
    return _hours >= 12 ? QStringLiteral("PM") : QStringLiteral("AM");
}

// The date as the language writes it: the order of day, month and year and
// the marks between them come from the catalogue ("18. Dezember 2026",
// "18 de diciembre de 2026"), and so does whether a day below 10 keeps its
// leading zero. Untranslated it reads "05 March 2024".
QString DateTimeManager::DateTime::date() const
{
    // The translation of "05" serves as a switch and is never shown: only whether it starts with 0
    // counts.
    const bool leadingZero = DateTimeManager::tr("05", "date: the fifth day of a month as this language writes it "
                                                       "in a date with the name of the month, 05 or 5")
                                 .trimmed()
                                 .startsWith(QLatin1Char('0'));
    // The three texts go into one arg() call, so a translation may put the placeholders in any
    // order and inserted text is not searched for placeholders again.
    return DateTimeManager::tr("%1 %2 %3", "date: %1 the day of the month, %2 the name of the month, %3 the year")
        .arg(leadingZero ? twoDigits(_day) : QString::number(_day), monthAsString(_month), twoDigits(_year));
}

QString DateTimeManager::DateTime::time() const
{
    return twoDigits(hoursFormatted()) + QLatin1Char(':') + twoDigits(_minutes) + QLatin1Char(' ') + ampm();
}

QString DateTimeManager::DateTime::datetimedata(bool format12h) const
{
    // With false the stored 24-hour value is written whatever the record's format, as
    // changeDateTime() needs. For 14:07 on 5 March 2024 that gives "2024-03-05 14:07"; with true,
    // a Format12h record gives "2024-03-05 02:07 PM".
    QString text = QString::number(_year) + QLatin1Char('-') + twoDigits(_month) + QLatin1Char('-')
                   + twoDigits(_day) + QLatin1Char(' ')
                   + twoDigits(format12h ? hoursFormatted() : _hours) + QLatin1Char(':') + twoDigits(_minutes);
    if (format12h)
        text += QLatin1Char(' ') + ampm();
    return text;
}

// The names exist for dates only: each is translated in the form it takes in
// a date, "5. března", "18 grudnia", "18 de diciembre".
QString DateTimeManager::DateTime::monthAsString(int month)
{
    // The macro only marks the names for translation; tr() looks them up at each call, so a static
    // table does not freeze the language. Context and comment must match those used by tr(), or
    // the lookup misses.
    static const struct
    {
        const char *source;
        const char *comment;
    } names[] = {QT_TRANSLATE_NOOP3("DateTimeManager", "January", "the month's name as a date writes it"),
                 QT_TRANSLATE_NOOP3("DateTimeManager", "February", "the month's name as a date writes it"),
                 QT_TRANSLATE_NOOP3("DateTimeManager", "March", "the month's name as a date writes it"),
                 QT_TRANSLATE_NOOP3("DateTimeManager", "April", "the month's name as a date writes it"),
                 QT_TRANSLATE_NOOP3("DateTimeManager", "May", "the month's name as a date writes it"),
                 QT_TRANSLATE_NOOP3("DateTimeManager", "June", "the month's name as a date writes it"),
                 QT_TRANSLATE_NOOP3("DateTimeManager", "July", "the month's name as a date writes it"),
                 QT_TRANSLATE_NOOP3("DateTimeManager", "August", "the month's name as a date writes it"),
                 QT_TRANSLATE_NOOP3("DateTimeManager", "September", "the month's name as a date writes it"),
                 QT_TRANSLATE_NOOP3("DateTimeManager", "October", "the month's name as a date writes it"),
                 QT_TRANSLATE_NOOP3("DateTimeManager", "November", "the month's name as a date writes it"),
                 QT_TRANSLATE_NOOP3("DateTimeManager", "December", "the month's name as a date writes it")};
    // Keeps the index below inside the table; a record not yet filled has month 0 and gets an
    // empty name.
    if (month < 1 || month > 12)
        return QString();
    return DateTimeManager::tr(names[month - 1].source, names[month - 1].comment);
}

// --- DateTimeManager --------------------------------------------------------

class DateTimeManager::Impl
{
public:
    explicit Impl(SettingsService &settings)
        : _settings(settings)
    {
    }

    // Held by reference, so the settings service must outlive the manager.
    SettingsService &_settings;
    DateTime _current;
    // Guards _current only: extractDateTime() writes it and getDateTime() copies it out.
    mutable QMutex _currentLock;
    QTimer _pollTimer;
    TimeFormat _timeFormat = Format24h;
    bool _clockSynchronization = true;
};

DateTimeManager::DateTimeManager(SettingsService &settings, QObject *parent)
    : QObject(parent)
    , _d(std::make_unique<Impl>(settings))
{
    // Lets the record travel as a signal argument over queued connections.
    qRegisterMetaType<DateTimeManager::DateTime>();
    _d->_pollTimer.setInterval(PollIntervalMs);
    connect(&_d->_pollTimer, &QTimer::timeout, this, &DateTimeManager::queryDateTime);
}

DateTimeManager::~DateTimeManager() = default;

// Loads the two cached preferences and requests the first reading and the zone list; both answers
// arrive later through signals. Polling does not start here but in setRunning(). A stored format
// other than Format12h counts as 24-hour.
void DateTimeManager::initDateTime()
{
    const PavrikSettings &settings = _d->_settings.values();
    _d->_timeFormat = settings.timeFormat() == Format12h ? Format12h : Format24h;
    _d->_clockSynchronization = settings.timeSynch();
    queryDateTime();
    queryTimezoneList();
}

void DateTimeManager::setRunning(bool running)
{
    if (running) {
        _d->_pollTimer.start();
        // The timer first fires after a full interval, so one reading is requested right away.
        // Stopping does not cancel a command already under way; its reading is still delivered.
        queryDateTime();
    } else {
        _d->_pollTimer.stop();
    }
}

// Returns a copy, so the caller may edit it freely; before the first reading its date and time
// fields are all 0.
DateTimeManager::DateTime DateTimeManager::getDateTime() const
{
    QMutexLocker locker(&_d->_currentLock);
    return _d->_current;
}

void DateTimeManager::queryDateTime()
{
    runInBackground(this, QStringLiteral("timedatectl"), [this](const SystemCommand::Result &result) {
        if (!result.succeeded()) {
            qCWarning(pavrik) << "Reading the system clock failed; keeping the last reading.";
            return;
        }
        extractDateTime(QString::fromUtf8(result.standardOutput + result.standardError));
    });
}

void DateTimeManager::queryTimezoneList()
{
    runInBackground(this, QStringLiteral("timedatectl list-timezones"), [this](const SystemCommand::Result &result) {
        if (!result.succeeded()) {
            qCWarning(pavrik) << "Reading the time zones failed.";
            return;
        }
        updateTimezones(QString::fromUtf8(result.standardOutput + result.standardError));
    });
}

void DateTimeManager::changeTimezone(const QString &timezone)
{
    runInBackground(this, executeChangeTimezoneOnTerminal(timezone), [this, timezone](const SystemCommand::Result &result) {
        logInfo(QStringLiteral("Changing of timezone to '%1' %2.").arg(timezone, outcome(result.exitCode)));
        // Read again whether or not the command succeeded, so the display returns to the zone
        // really in force.
        queryDateTime();
    });
}

void DateTimeManager::changeSystemClockSynchronization(bool synchronized)
{
    // Stored before the command runs, so a reading that arrives meanwhile already carries the new
    // choice.
    _d->_clockSynchronization = synchronized;
    _d->_settings.set(&PavrikSettings::setTimeSynch, synchronized);
    runInBackground(this, executeChangeSystemClockSynchronizationOnTerminal(synchronized),
                    [this, synchronized](const SystemCommand::Result &result) {
                        logInfo(QStringLiteral("Setting of system clock synchronization to '%1' %2.")
                                    .arg(synchronized ? QStringLiteral("active") : QStringLiteral("inactive"),
                                         outcome(result.exitCode)));
                        QTimer::singleShot(500, this, &DateTimeManager::queryDateTime);
                    });
}

void DateTimeManager::changeDateTime(DateTimeManager::DateTime dateTime)
{
    // The system refuses a day the month does not have; send its last day.
    if (dateTime.day() > dateTime.daysInMonth())
        dateTime.setDay(dateTime.daysInMonth());
    // Taken after the day was clamped: 31 April at 14:07 is sent as the 30th. The log line uses
    // this same text.
    const QString text = dateTime.datetimedata(false);
    runInBackground(this, executeChangeTimeOnTerminal(text), [this, text](const SystemCommand::Result &result) {
        logInfo(QStringLiteral("Changing of date and time to '%1' %2.").arg(text, outcome(result.exitCode)));
        // Setting the time switches network time off; the member and the
        // setting must not claim otherwise.
        if (result.succeeded()) {
            _d->_clockSynchronization = false;
            _d->_settings.set(&PavrikSettings::setTimeSynch, false);
        }
        QTimer::singleShot(500, this, &DateTimeManager::queryDateTime);
    });
}

void DateTimeManager::changeTimeFormat(DateTimeManager::TimeFormat format)
{
    _d->_timeFormat = format;
    _d->_settings.set(&PavrikSettings::setTimeFormat, int(format));
    // Listeners learn of the new format through the next reading, which extractDateTime() stamps
    // with it.
    queryDateTime();
}

void DateTimeManager::updateTimezones(const QString &output)
{
    // Empty parts are kept, so output ending in a line break yields an empty last entry.
    emit timezonesUpdated(output.split(QLatin1Char('\n'), Qt::KeepEmptyParts));
}

void DateTimeManager::extractDateTime(const QString &output)
{
    DateTime reading;
    bool found = false;

    // From "Local time: Tue 2024-03-05 14:07:09 CET" the part after the marker splits into "Tue",
    // "2024-03-05" and "14:07:09", hence the indexes 1 and 2 below. Without the marker there is
    // just one part and the block is skipped.
    const QStringList localTime = output.split(QStringLiteral("Local time: "), Qt::KeepEmptyParts);
    if (localTime.size() >= 2) {
        const QStringList words = localTime.at(1).split(QLatin1Char(' '), Qt::KeepEmptyParts);
        if (words.size() >= 2) {
            const QStringList date = words.at(1).split(QLatin1Char('-'), Qt::KeepEmptyParts);
            if (date.size() >= 3) {
                reading.setYear(date.at(0).toInt());
                reading.setMonth(date.at(1).toInt());
                reading.setDay(date.at(2).toInt());
                found = true;
            }
        }
        // Seconds are dropped, and a time by itself does not set found.
        if (words.size() >= 3) {
            const QStringList time = words.at(2).split(QLatin1Char(':'), Qt::KeepEmptyParts);
            if (time.size() >= 2) {
                reading.setHours(time.at(0).toInt());
                reading.setMinutes(time.at(1).toInt());
            }
        }
    }

    const QStringList timeZone = output.split(QStringLiteral("Time zone: "), Qt::KeepEmptyParts);
    if (timeZone.size() >= 2) {
        // The name ends at the first blank; the line end also ends it, for a
        // zone shown without abbreviation and offset.
        const QString line = timeZone.at(1).section(QLatin1Char('\n'), 0, 0).trimmed();
        // Splitting with empty parts kept gives at least one element, so at(0) exists even for an
        // empty line. "Europe/Berlin (CET, +0100)" gives "Europe/Berlin".
        reading.setTimezone(line.split(QLatin1Char(' '), Qt::KeepEmptyParts).at(0));
        found = found || !reading.timezone().isEmpty();
    }

    if (!found) {
        qCWarning(pavrik) << "The system clock gave no reading; keeping the last one.";
        return;
    }

    // Both values come from the cached preferences, not from the tool's output.
    reading.setFormat(_d->_timeFormat);
    reading.setSystemClockSynched(_d->_clockSynchronization);
    {
        // The scope releases the lock before the signal: a directly connected slot calling
        // getDateTime() would otherwise wait forever on this non-recursive mutex.
        QMutexLocker locker(&_d->_currentLock);
        _d->_current = reading;
    }
    emit datetimeEvaluated(reading);
}

// Runs in the calling thread and blocks it until the command ends or the time limit is reached.
int DateTimeManager::executeProcessCommand(const QString &command)
{
    return SystemCommand::run(command, CommandTimeLimitMs).exitCode;
}

QString DateTimeManager::executeChangeTimezoneOnTerminal(const QString &timezone)
{
    return QStringLiteral("timedatectl set-timezone ") + SystemCommand::quoted(timezone);
}

QString DateTimeManager::executeChangeTimeOnTerminal(const QString &dateTime)
{
    // timedatectl refuses to set the time while network time is on, so that is switched off first;
    // && skips the second command if this fails. The date and time contain a blank and must reach
    // the tool as one argument, hence the quoting.
    return QStringLiteral("timedatectl set-ntp \"0\" && timedatectl set-time ") + SystemCommand::quoted(dateTime);
}

QString DateTimeManager::executeChangeSystemClockSynchronizationOnTerminal(bool synchronized)
{
    return QStringLiteral("timedatectl set-ntp \"%1\"").arg(synchronized ? 1 : 0);
}
