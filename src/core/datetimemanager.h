#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class SettingsService;

/**
 * The panel's system clock, time zone and network-time synchronisation, read
 * from and changed through the operating system's `timedatectl`.
 *
 * Every command runs on the global thread pool; parsing, signals, settings
 * and log lines happen back on the GUI thread. While running, the clock is
 * re-read every 15 s. The time format and whether the clock follows network
 * time are kept in the settings given, so that every page showing the clock
 * hears of a change.
 */
class DateTimeManager : public QObject
{
    Q_OBJECT

public:
    enum TimeFormat { Format24h = 0, Format12h = 1 };
    Q_ENUM(TimeFormat)

    // One reading of the clock, also the editable record of the date/time
    // dialog. Hours are always kept on the 24-hour clock; the format only
    // decides how they are shown.
    class DateTime
    {
    public:
        int year() const { return _year; }
        int month() const { return _month; }
        int day() const { return _day; }
        int hours() const { return hoursFormatted(); }
        int minutes() const { return _minutes; }
        TimeFormat format() const { return _format; }
        QString timezone() const { return _timezone; }
        bool systemClockSynched() const { return _systemClockSynched; }

        void setYear(int value) { _year = value; }
        void setMonth(int value) { _month = value; }
        void setDay(int value) { _day = value; }
        void setHours(int value) { _hours = value; }
        void setMinutes(int value) { _minutes = value; }
        void setFormat(TimeFormat value) { _format = value; }
        void setTimezone(const QString &value) { _timezone = value; }
        void setSystemClockSynched(bool value) { _systemClockSynched = value; }

        int minutesUp();
        int minutesDown();
        int hoursUp();
        int hoursDown();
        int dayUp();
        int dayDown();
        int monthUp();
        int monthDown();
        int yearUp();
        int yearDown();

        // The number of days of the record's month; 31 while the month is
        // no month.
        int daysInMonth() const;

        int hoursFormatted() const;
        QString ampm() const;
        QString date() const;
        QString time() const;
        QString datetimedata(bool format12h) const;
        static QString monthAsString(int month);

    private:
        QString evaluateAmPm() const;

        int _year = 0;
        int _month = 0;
        int _day = 0;
        int _hours = 0;
        int _minutes = 0;
        TimeFormat _format = Format24h;
        QString _timezone;
        bool _systemClockSynched = true;
    };

    // A command that has not finished after this time is killed and counts
    // as failed.
    static constexpr int CommandTimeLimitMs = 30000;
    static constexpr int PollIntervalMs = 15000;

    explicit DateTimeManager(SettingsService &settings, QObject *parent = nullptr);
    ~DateTimeManager() override;

    void initDateTime();
    void setRunning(bool running);
    DateTime getDateTime() const;

    void queryDateTime();
    void queryTimezoneList();
    void changeTimezone(const QString &timezone);
    void changeSystemClockSynchronization(bool synchronized);
    void changeDateTime(DateTimeManager::DateTime dateTime);
    void changeTimeFormat(DateTimeManager::TimeFormat format);

    // Parse one output of the tool. A reading that holds neither date nor
    // zone is no reading: the last one stays and nothing is signalled.
    void updateTimezones(const QString &output);
    void extractDateTime(const QString &output);

    static int executeProcessCommand(const QString &command);
    static QString executeChangeTimezoneOnTerminal(const QString &timezone);
    static QString executeChangeTimeOnTerminal(const QString &dateTime);
    static QString executeChangeSystemClockSynchronizationOnTerminal(bool synchronized);

signals:
    void timezonesUpdated(const QStringList &timezones);
    void datetimeEvaluated(const DateTimeManager::DateTime &dateTime);

private:
    class Impl;
    std::unique_ptr<Impl> _d;
};

Q_DECLARE_METATYPE(DateTimeManager::DateTime)
