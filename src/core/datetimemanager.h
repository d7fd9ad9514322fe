#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

/**
 * The panel's system clock, time zone and network-time synchronisation, read
 * from and changed through the operating system's `timedatectl`.
 *
 * Every command runs on the global thread pool; parsing, signals, settings
 * and log lines happen back on the GUI thread. While running, the clock is
 * re-read every 15 s.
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
        int year() const { return m_year; }
        int month() const { return m_month; }
        int day() const { return m_day; }
        int hours() const { return hoursFormatted(); }
        int minutes() const { return m_minutes; }
        TimeFormat format() const { return m_format; }
        QString timezone() const { return m_timezone; }
        bool systemClockSynched() const { return m_systemClockSynched; }

        void setYear(int value) { m_year = value; }
        void setMonth(int value) { m_month = value; }
        void setDay(int value) { m_day = value; }
        void setHours(int value) { m_hours = value; }
        void setMinutes(int value) { m_minutes = value; }
        void setFormat(TimeFormat value) { m_format = value; }
        void setTimezone(const QString &value) { m_timezone = value; }
        void setSystemClockSynched(bool value) { m_systemClockSynched = value; }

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

        int m_year = 0;
        int m_month = 0;
        int m_day = 0;
        int m_hours = 0;
        int m_minutes = 0;
        TimeFormat m_format = Format24h;
        QString m_timezone;
        bool m_systemClockSynched = true;
    };

    // A command that has not finished after this time is killed and counts
    // as failed.
    static constexpr int CommandTimeLimitMs = 30000;
    static constexpr int PollIntervalMs = 15000;

    explicit DateTimeManager(QObject *parent = nullptr);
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
    std::unique_ptr<Impl> d;
};

Q_DECLARE_METATYPE(DateTimeManager::DateTime)
