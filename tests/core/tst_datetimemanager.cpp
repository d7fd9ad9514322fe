/*
 * Runs DateTimeManager against a scripted timedatectl in place of the system's own. Before each
 * case init() writes the script and its answers into a fresh folder and puts that folder first in
 * PATH; the script appends what it was asked to calls.txt, which calls() reads back. Cases choose
 * the tool's answers and exit code by writing files there, then wait for the manager's signals,
 * its log lines or idle(), because commands finish later through the event loop. Settings are
 * shared state as well: the store is cleared for each case, and one SettingsService per case is
 * handed to the manager.
 */
#include "core/datetimemanager.h"

#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "testsupport/programlanguage.h"
#include "testsupport/testenvironment.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The three clock lines differ so that a wrong pick shows: only "Local time" gives 09:07, the
// other two give 08:07. The zone line must yield "Europe/Berlin" without the bracketed part.
const char StatusOutput[] = "               Local time: Tue 2024-03-05 09:07:42 CET\n"
                            "           Universal time: Tue 2024-03-05 08:07:42 UTC\n"
                            "                 RTC time: Tue 2024-03-05 08:07:42\n"
                            "                Time zone: Europe/Berlin (CET, +0100)\n"
                            "System clock synchronized: yes\n"
                            "              NTP service: active\n"
                            "          RTC in local TZ: no\n";

// A stand-in for timedatectl: records each call as one line, the tool's
// name and each argument separated by "|", and answers from files of its
// folder.
const char FakeTimedatectl[] = "#!/bin/bash\n"
                               "dir=\"$(dirname \"$0\")\"\n"
                               "line=timedatectl\n"
                               "for argument in \"$@\"; do line+=\"|$argument\"; done\n"
                               "printf '%s\\n' \"$line\" >> \"$dir/calls.txt\"\n"
                               "case \"$1\" in\n"
                               "  '') cat \"$dir/status.txt\" 2>/dev/null ;;\n"
                               "  list-timezones) cat \"$dir/zones.txt\" ;;\n"
                               "esac\n"
                               "exit \"$(cat \"$dir/exitcode\" 2>/dev/null || echo 0)\"\n";

// Opening for writing truncates, so a second call replaces the earlier answer instead of adding to
// it. A short write also counts as failure, and the file is closed when the function returns.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Hours are on the 24-hour clock whatever the format: 13 with Format12h later reads 01 PM. Nothing
// is checked here, so a caller can hand over a day its month lacks, such as 31 February.
DateTimeManager::DateTime record(int year, int month, int day, int hours, int minutes,
                                 DateTimeManager::TimeFormat format = DateTimeManager::Format24h)
{
    DateTimeManager::DateTime dateTime;
    dateTime.setYear(year);
    dateTime.setMonth(month);
    dateTime.setDay(day);
    dateTime.setHours(hours);
    dateTime.setMinutes(minutes);
    dateTime.setFormat(format);
    return dateTime;
}

// True when no command of the manager is under way or waiting to be handled.
bool idle(const DateTimeManager &manager)
{
    // Holds only as long as the manager is the parent of its watchers and drops each one once its
    // result is handled. The search uses the untemplated base class, so a watcher counts whatever
    // its result type.
    return manager.findChildren<QFutureWatcherBase *>().isEmpty();
}

// Compares only the end of a line, so whatever the logger puts in front does not matter. One
// logger serves the whole run and is not emptied here between cases, so an awaited message needs a
// wording that no earlier case logs.
bool logged(const QStringList &lines, const QString &message)
{
    for (const QString &line : lines) {
        if (line.endsWith(message))
            return true;
    }
    return false;
}

} // namespace

// QtTest runs each private slot as a case, except initTestCase(), init() and cleanup(), which it
// calls around them, and the _data slots, which supply the rows for the slot of the same name. A
// helper such as calls() must stay out of that section or it would run as a case too.
class tst_DateTimeManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void texts_data();
    void texts();
    void dateAsTheLanguageWritesIt_data();
    void dateAsTheLanguageWritesIt();
    void editingSteps();
    void parsing_data();
    void parsing();
    void garbageKeepsLastReading_data();
    void garbageKeepsLastReading();

    void readsClockAndZonesThroughTool();
    void failedReadKeepsLastReading();
    void timeFormatChangesNoSystemSetting();
    void changesSendExactArguments();
    void timeZoneNameIsOneArgument();
    void timeZoneWithControlCharacterRunsNothing();
    void setTimeClampsDayAndSwitchesSynchronisationOff();
    void failedChangeIsLogged();
    void changesAreHeardThroughTheSettings_data();
    void changesAreHeardThroughTheSettings();

private:
    QStringList calls() const;

    // Holds the script, its answers and calls.txt. It is replaced for each case, so no recorded
    // call carries over.
    std::unique_ptr<testsupport::CaseDir> _dir;
    // Each case's manager is a local built on this object, so the manager is gone before cleanup()
    // releases the service.
    std::unique_ptr<SettingsService> _settings;
    // PATH as it was at the start. init() builds on this copy, not on the current value, so the
    // folders of earlier cases never pile up.
    QByteArray _path;
    std::unique_ptr<logging::LogfileLogger> _logger;
};

void tst_DateTimeManager::initTestCase()
{
    testsupport::isolateStandardPaths();
    _logger = std::make_unique<logging::LogfileLogger>();
    _path = qgetenv("PATH");
}

void tst_DateTimeManager::init()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    const QString tool = _dir->filePath(QStringLiteral("timedatectl"));
    QVERIFY(writeFile(tool, FakeTimedatectl));
    // Without the execute permission the search through PATH would pass over the script and could
    // find the real timedatectl further on.
    QVERIFY(QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(writeFile(_dir->filePath(QStringLiteral("status.txt")), StatusOutput));
    QVERIFY(writeFile(_dir->filePath(QStringLiteral("zones.txt")), "Europe/Berlin\nEurope/Vienna\n"));
    // The folder comes first so that the script wins over an installed timedatectl. The rest of
    // PATH must stay, because the script itself calls dirname and cat.
    qputenv("PATH", QFile::encodeName(_dir->path()) + ':' + _path);
    // Cleared before the service is built, so that it does not start with values stored by the
    // previous case.
    PavrikSettings().clear();
    _settings = std::make_unique<SettingsService>();
}

// QtTest calls this after a failed case too, so the changed PATH and the folder do not reach the
// next one.
void tst_DateTimeManager::cleanup()
{
    _settings.reset();
    qputenv("PATH", _path);
    _dir.reset();
}

// A missing calls.txt means that nothing has run yet and gives an empty list, which lets the QTRY
// macros poll this. Entries stand in the order the calls were made, for example
// "timedatectl|set-ntp|0"; a bare "timedatectl" is a read of the clock.
QStringList tst_DateTimeManager::calls() const
{
    QFile file(_dir->filePath(QStringLiteral("calls.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void tst_DateTimeManager::texts_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("time");
    // Holds what datetimedata(true) returns, which follows the record's format; in the 24h rows it
    // is therefore a 24-hour text.
    QTest::addColumn<QString>("datetime12h");

    // Hours 0 and 12 both read 12 and differ only in AM and PM; 13 is the first hour to be
    // reduced, to 01.
    QTest::addRow("midnight 12h") << 1 << 0 << 15 << "12:15 AM" << "2024-03-05 12:15 AM";
    QTest::addRow("morning 12h") << 1 << 9 << 7 << "09:07 AM" << "2024-03-05 09:07 AM";
    QTest::addRow("noon 12h") << 1 << 12 << 0 << "12:00 PM" << "2024-03-05 12:00 PM";
    QTest::addRow("after noon 12h") << 1 << 12 << 1 << "12:01 PM" << "2024-03-05 12:01 PM";
    QTest::addRow("afternoon 12h") << 1 << 13 << 5 << "01:05 PM" << "2024-03-05 01:05 PM";
    QTest::addRow("last minute 12h") << 1 << 23 << 59 << "11:59 PM" << "2024-03-05 11:59 PM";
    // The space after the minutes is part of the expected text: it stays even though no AM or PM
    // follows.
    QTest::addRow("afternoon 24h") << 0 << 13 << 5 << "13:05 " << "2024-03-05 13:05 ";
    QTest::addRow("midnight 24h") << 0 << 0 << 0 << "00:00 " << "2024-03-05 00:00 ";
}

void tst_DateTimeManager::texts()
{
    QFETCH(int, format);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(QString, time);
    QFETCH(QString, datetime12h);

    const auto dateTime = record(2024, 3, 5, hours, minutes, DateTimeManager::TimeFormat(format));
    QCOMPARE(dateTime.time(), time);
    QCOMPARE(dateTime.datetimedata(true), datetime12h);
    // What goes to the system is always on the 24-hour clock.
    QCOMPARE(dateTime.datetimedata(false), QStringLiteral("2024-03-05 %1:%2")
                                               .arg(hours, 2, 10, QLatin1Char('0'))
                                               .arg(minutes, 2, 10, QLatin1Char('0')));
    QCOMPARE(dateTime.date(), QStringLiteral("05 March 2024"));
}

// Day 5 shows whether a leading zero is dropped, which days 18 and 30 cannot show.
void tst_DateTimeManager::dateAsTheLanguageWritesIt_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("earlyInMarch");   // 5 March 2024
    QTest::addColumn<QString>("lateInDecember"); // 18 December 2026
    QTest::addColumn<QString>("september");      // 30 September 2025
    // English keeps the record's own two-digit day; German writes its day's
    // dot; the inflecting languages take the month in the case a date gives
    // it, the Romance languages and the Nordic ones in lower case.
    QTest::newRow("cs") << "cs" << "5. března 2024" << "18. prosince 2026" << "30. září 2025";
    // A dot follows the day in cs, da, de, fi, nb and sk; the other languages write the bare
    // number.
    QTest::newRow("da") << "da" << "5. marts 2024" << "18. december 2026" << "30. september 2025";
    QTest::newRow("de") << "de" << "5. März 2024" << "18. Dezember 2026" << "30. September 2025";
    QTest::newRow("en") << "en" << "05 March 2024" << "18 December 2026" << "30 September 2025";
    QTest::newRow("es") << "es" << "5 de marzo de 2024" << "18 de diciembre de 2026" << "30 de septiembre de 2025";
    QTest::newRow("fi") << "fi" << "5. maaliskuuta 2024" << "18. joulukuuta 2026" << "30. syyskuuta 2025";
    QTest::newRow("fr") << "fr" << "5 mars 2024" << "18 décembre 2026" << "30 septembre 2025";
    QTest::newRow("it") << "it" << "5 marzo 2024" << "18 dicembre 2026" << "30 settembre 2025";
    QTest::newRow("nb") << "nb" << "5. mars 2024" << "18. desember 2026" << "30. september 2025";
    QTest::newRow("nl") << "nl" << "5 maart 2024" << "18 december 2026" << "30 september 2025";
    QTest::newRow("pl") << "pl" << "5 marca 2024" << "18 grudnia 2026" << "30 września 2025";
    QTest::newRow("ru") << "ru" << "5 марта 2024" << "18 декабря 2026" << "30 сентября 2025";
    QTest::newRow("sk") << "sk" << "5. marca 2024" << "18. decembra 2026" << "30. septembra 2025";
    QTest::newRow("sv") << "sv" << "5 mars 2024" << "18 december 2026" << "30 september 2025";
    QTest::newRow("tr") << "tr" << "5 Mart 2024" << "18 Aralık 2026" << "30 Eylül 2025";
}

// Through the program's own catalogues, as the Date/Time tab shows it.
void tst_DateTimeManager::dateAsTheLanguageWritesIt()
{
    QFETCH(QString, language);
    QFETCH(QString, earlyInMarch);
    QFETCH(QString, lateInDecember);
    QFETCH(QString, september);
    // A named object, so that it lives through all three comparisons; an unnamed temporary would
    // be gone before date() is called. The check below makes a catalogue that did not load fail
    // here and not as a puzzling text difference.
    const testsupport::ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    QCOMPARE(record(2024, 3, 5, 9, 7).date(), earlyInMarch);
    QCOMPARE(record(2026, 12, 18, 9, 42).date(), lateInDecember);
    QCOMPARE(record(2025, 9, 30, 23, 59).date(), september);
}

// Each step changes the record and returns the new value, wrapping at the ends of its range. One
// record runs through the whole case, so every expected value depends on the steps before it.
void tst_DateTimeManager::editingSteps()
{
    auto dateTime = record(2024, 2, 29, 0, 0);
    QCOMPARE(dateTime.dayUp(), 1); // leap February
    QCOMPARE(dateTime.dayDown(), 29);
    dateTime.setYear(2023);
    dateTime.setDay(28);
    QCOMPARE(dateTime.dayUp(), 1);
    QCOMPARE(dateTime.dayDown(), 28);
    dateTime.setMonth(4);
    dateTime.setDay(30);
    QCOMPARE(dateTime.dayUp(), 1);
    QCOMPARE(dateTime.dayDown(), 30);
    dateTime.setMonth(3);
    dateTime.setDay(1);
    // Going down from 1 March gives 31, the last day of March itself, not the last day of
    // February.
    QCOMPARE(dateTime.dayDown(), 31);
    QCOMPARE(dateTime.dayUp(), 1);

    // Hours and minutes are still the 0 and 0 given to record(), so the first step down wraps to
    // 59 and later to 23.
    QCOMPARE(dateTime.minutesDown(), 59);
    QCOMPARE(dateTime.minutesUp(), 0);
    QCOMPARE(dateTime.hoursDown(), 23);
    QCOMPARE(dateTime.hoursUp(), 0);
    dateTime.setFormat(DateTimeManager::Format12h);
    QCOMPARE(dateTime.hoursDown(), 11); // 23 shown as 11 PM
    QCOMPARE(dateTime.hoursUp(), 12);   // midnight shown as 12 AM
    dateTime.setMonth(12);
    QCOMPARE(dateTime.monthUp(), 1);
    QCOMPARE(dateTime.monthDown(), 12);
    QCOMPARE(dateTime.yearUp(), 2024);
    QCOMPARE(dateTime.yearDown(), 2023);

    // Month numbers outside 1 to 12 give an empty text. Month 0 does occur: a reading without a
    // local time keeps 0 for year, month and day.
    QCOMPARE(DateTimeManager::DateTime::monthAsString(0), QString());
    QCOMPARE(DateTimeManager::DateTime::monthAsString(13), QString());
    QCOMPARE(DateTimeManager::DateTime::monthAsString(12), QStringLiteral("December"));
}

void tst_DateTimeManager::parsing_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("zone");

    QTest::addRow("full") << QByteArray(StatusOutput) << "2024-03-05 09:07" << "Europe/Berlin";
    // Either half is enough for a reading. Here the date stays unset, which datetimedata(false)
    // writes as "0-00-00 00:00", with no padding for the year.
    QTest::addRow("no local time") << QByteArray("  Time zone: Etc/UTC (UTC, +0000)\n") << "0-00-00 00:00"
                                   << "Etc/UTC";
    // 31 December 2025 is a Wednesday, so this row also shows that the weekday is not checked
    // against the date.
    QTest::addRow("no time zone") << QByteArray("Local time: Fri 2025-12-31 23:59:00 CET\n")
                                  << "2025-12-31 23:59" << "";
    // A missing time counts as 00:00, and the text may end without a line break.
    QTest::addRow("date only") << QByteArray("Local time: Fri 2025-12-31") << "2025-12-31 00:00" << "";
    // With no bracketed offset after it, the name has to end at the line break and not run on into
    // the next line.
    QTest::addRow("zone at line end") << QByteArray("Time zone: UTC\nNTP service: active\n") << "0-00-00 00:00"
                                      << "UTC";
}

void tst_DateTimeManager::parsing()
{
    QFETCH(QByteArray, output);
    QFETCH(QString, date);
    QFETCH(QString, zone);

    DateTimeManager manager(*_settings);
    QSignalSpy evaluated(&manager, &DateTimeManager::datetimeEvaluated);
    // Called directly with the text, so no command runs and the signal has already been counted on
    // the next line, without waiting.
    manager.extractDateTime(QString::fromUtf8(output));
    QCOMPARE(evaluated.count(), 1);
    const auto reading = evaluated.at(0).at(0).value<DateTimeManager::DateTime>();
    QCOMPARE(reading.datetimedata(false), date);
    QCOMPARE(reading.timezone(), zone);
    QCOMPARE(manager.getDateTime().datetimedata(false), date);
    // Holds for rows without a synchronisation line as well, because the flag comes from the
    // stored setting, which init() has cleared back to its default.
    QVERIFY(reading.systemClockSynched());
}

void tst_DateTimeManager::garbageKeepsLastReading_data()
{
    QTest::addColumn<QByteArray>("output");

    QTest::addRow("empty") << QByteArray();
    // The byte 0xff cannot occur in UTF-8, so the decoded text holds a replacement character
    // there.
    QTest::addRow("garbage") << QByteArray("\x01\xff no clock here");
    // Finding a label is not enough: with nothing usable behind it, the text counts as no reading.
    // The next row has a weekday but no date.
    QTest::addRow("labels without values") << QByteArray("Local time: \nTime zone: \n");
    QTest::addRow("one word") << QByteArray("Local time: Tue");
}

void tst_DateTimeManager::garbageKeepsLastReading()
{
    QFETCH(QByteArray, output);

    DateTimeManager manager(*_settings);
    manager.extractDateTime(QString::fromUtf8(StatusOutput));
    // Created after the good reading, so that only a signal caused by the bad text would be
    // counted.
    QSignalSpy evaluated(&manager, &DateTimeManager::datetimeEvaluated);
    // Has to stand before the call that warns. QtTest also fails the case if the announced message
    // never comes, so this checks the warning itself.
    QTest::ignoreMessage(QtWarningMsg, "The system clock gave no reading; keeping the last one.");
    manager.extractDateTime(QString::fromUtf8(output));
    QCOMPARE(evaluated.count(), 0);
    QCOMPARE(manager.getDateTime().datetimedata(false), QStringLiteral("2024-03-05 09:07"));
    QCOMPARE(manager.getDateTime().timezone(), QStringLiteral("Europe/Berlin"));
}

void tst_DateTimeManager::readsClockAndZonesThroughTool()
{
    PavrikSettings().setTimeFormat(DateTimeManager::Format12h);
    // Contradicts the tool's "synchronized: yes", so the flag in the reading shows which of the
    // two sources won.
    PavrikSettings().setTimeSynch(false);
    DateTimeManager manager(*_settings);
    QSignalSpy evaluated(&manager, &DateTimeManager::datetimeEvaluated);
    QSignalSpy zones(&manager, &DateTimeManager::timezonesUpdated);
    manager.initDateTime();

    QTRY_COMPARE(evaluated.count(), 1);
    QTRY_COMPARE(zones.count(), 1);
    const auto reading = evaluated.at(0).at(0).value<DateTimeManager::DateTime>();
    QCOMPARE(reading.time(), QStringLiteral("09:07 AM"));
    QCOMPARE(reading.timezone(), QStringLiteral("Europe/Berlin"));
    QVERIFY(!reading.systemClockSynched()); // the setting, not the tool's output
    // zones.txt ends with a line break, so splitting it leaves an empty third entry, which the
    // manager passes on.
    QCOMPARE(zones.at(0).at(0).toStringList(),
             QStringList({QStringLiteral("Europe/Berlin"), QStringLiteral("Europe/Vienna"), QString()}));
    QCOMPARE(calls().size(), 2);
    // Looked up with contains() because the case does not fix which of the two commands runs
    // first.
    QVERIFY(calls().contains(QStringLiteral("timedatectl")));
    QVERIFY(calls().contains(QStringLiteral("timedatectl|list-timezones")));
}

void tst_DateTimeManager::failedReadKeepsLastReading()
{
    DateTimeManager manager(*_settings);
    QSignalSpy evaluated(&manager, &DateTimeManager::datetimeEvaluated);
    manager.queryDateTime();
    QTRY_COMPARE(evaluated.count(), 1);

    QVERIFY(writeFile(_dir->filePath(QStringLiteral("status.txt")), "Failed to connect to bus\n"));
    QVERIFY(writeFile(_dir->filePath(QStringLiteral("exitcode")), "1"));
    QTest::ignoreMessage(QtWarningMsg, "Reading the system clock failed; keeping the last reading.");
    manager.queryDateTime();
    // A failed read sends no signal, so the end of the command is the only thing to wait for
    // before checking that the count is still 1.
    QTRY_VERIFY(idle(manager));
    QCOMPARE(evaluated.count(), 1);
    QCOMPARE(manager.getDateTime().timezone(), QStringLiteral("Europe/Berlin"));
}

void tst_DateTimeManager::timeFormatChangesNoSystemSetting()
{
    DateTimeManager manager(*_settings);
    QSignalSpy evaluated(&manager, &DateTimeManager::datetimeEvaluated);
    manager.changeTimeFormat(DateTimeManager::Format12h);
    // Already stored when the call returns; only the new reading has to be waited for.
    QCOMPARE(PavrikSettings().timeFormat(), 1);
    QTRY_COMPARE(evaluated.count(), 1);
    QCOMPARE(evaluated.at(0).at(0).value<DateTimeManager::DateTime>().format(), DateTimeManager::Format12h);
    // The one call is a plain read: the format is a matter of display, and no set command goes to
    // the system.
    QCOMPARE(calls(), QStringList({QStringLiteral("timedatectl")}));
}

void tst_DateTimeManager::changesSendExactArguments()
{
    DateTimeManager manager(*_settings);
    manager.changeSystemClockSynchronization(false);
    QVERIFY(!PavrikSettings().timeSynch());
    // The log line comes once the command has ended, so calls.txt surely holds the call by the
    // next check.
    QTRY_VERIFY(logged(logging::LogfileLogger::getInfos(),
                       QStringLiteral("Setting of system clock synchronization to 'inactive' succeeded.")));
    QCOMPARE(calls().value(0), QStringLiteral("timedatectl|set-ntp|0"));

    manager.changeSystemClockSynchronization(true);
    QVERIFY(PavrikSettings().timeSynch());
    QTRY_VERIFY(logged(logging::LogfileLogger::getInfos(),
                       QStringLiteral("Setting of system clock synchronization to 'active' succeeded.")));
    QVERIFY(calls().contains(QStringLiteral("timedatectl|set-ntp|1")));
    // Each change reads the clock again half a second later.
    QTRY_VERIFY(calls().contains(QStringLiteral("timedatectl")));

    QCOMPARE(DateTimeManager::executeChangeSystemClockSynchronizationOnTerminal(true),
             QStringLiteral("timedatectl set-ntp \"1\""));
    // "exit" is a shell builtin, so the text goes through a shell, and its exit status comes back
    // unchanged.
    QCOMPARE(DateTimeManager::executeProcessCommand(QStringLiteral("exit 4")), 4);
}

void tst_DateTimeManager::timeZoneNameIsOneArgument()
{
    const QString marker = _dir->filePath(QStringLiteral("x"));
    // Pasted into single-quoted shell text, the quote after the "a" would end the string and touch
    // would create the marker file. As one plain argument the name arrives whole and no file
    // appears.
    const QString zone = QStringLiteral("a'; touch %1; '").arg(marker);
    DateTimeManager manager(*_settings);
    QSignalSpy evaluated(&manager, &DateTimeManager::datetimeEvaluated);
    manager.changeTimezone(zone);

    QTRY_COMPARE(evaluated.count(), 1); // read again at once
    // set-timezone is the first entry because the clock is read only after the change has ended.
    QCOMPARE(calls().value(0), QStringLiteral("timedatectl|set-timezone|") + zone);
    QVERIFY(!QFile::exists(marker));
    QVERIFY(logged(logging::LogfileLogger::getInfos(),
                   QStringLiteral("Changing of timezone to '%1' succeeded.").arg(zone)));
}

// The zones come from the tool's own listing, one a line; a name holding a
// line break reaches neither timedatectl nor the log as it is.
void tst_DateTimeManager::timeZoneWithControlCharacterRunsNothing()
{
    DateTimeManager manager(*_settings);
    QSignalSpy evaluated(&manager, &DateTimeManager::datetimeEvaluated);
    // The name is turned down before any command starts, yet the outcome is handled like a failed
    // change: it is logged, with the line break written as a backslash and an n, and the clock is
    // read again.
    manager.changeTimezone(QStringLiteral("Europe/Berlin\nAmerica/New_York"));

    QTRY_COMPARE(evaluated.count(), 1); // read again at once
    QCOMPARE(calls(), QStringList{QStringLiteral("timedatectl")});
    QVERIFY(logged(logging::LogfileLogger::getInfos(),
                   QStringLiteral("Changing of timezone to 'Europe/Berlin\\nAmerica/New_York' failed.")));
}

void tst_DateTimeManager::setTimeClampsDayAndSwitchesSynchronisationOff()
{
    PavrikSettings().setTimeSynch(true);
    DateTimeManager manager(*_settings);
    manager.initDateTime();
    // May follow initDateTime(), because the reading is delivered through the event loop, which
    // first runs inside the wait below.
    QSignalSpy evaluated(&manager, &DateTimeManager::datetimeEvaluated);
    QTRY_COMPARE(evaluated.count(), 1);

    // February 2023 has 28 days, so day 31 becomes 28. The record's 12-hour format must not reach
    // the command, which gets "09:07" without AM.
    manager.changeDateTime(record(2023, 2, 31, 9, 7, DateTimeManager::Format12h));
    QTRY_VERIFY(logged(logging::LogfileLogger::getInfos(),
                       QStringLiteral("Changing of date and time to '2023-02-28 09:07' succeeded.")));
    // Synchronisation has to go off first, since timedatectl refuses to set the time while it is
    // active.
    QVERIFY(calls().contains(QStringLiteral("timedatectl|set-ntp|0")));
    QVERIFY(calls().contains(QStringLiteral("timedatectl|set-time|2023-02-28 09:07")));
    QVERIFY(!PavrikSettings().timeSynch());
    QTRY_COMPARE(evaluated.count(), 2);
    QVERIFY(!evaluated.at(1).at(0).value<DateTimeManager::DateTime>().systemClockSynched());
}

void tst_DateTimeManager::failedChangeIsLogged()
{
    // The script ends with this code for every call, so both the change and the later read of the
    // clock fail.
    QVERIFY(writeFile(_dir->filePath(QStringLiteral("exitcode")), "1"));
    PavrikSettings().setTimeSynch(true);
    DateTimeManager manager(*_settings);
    manager.changeDateTime(record(2024, 2, 29, 23, 59));
    QTRY_VERIFY(logged(logging::LogfileLogger::getInfos(),
                       QStringLiteral("Changing of date and time to '2024-02-29 23:59' failed.")));
    // Only set-ntp ran: the && stopped the rest.
    QCOMPARE(calls().value(0), QStringLiteral("timedatectl|set-ntp|0"));
    QVERIFY(!calls().contains(QStringLiteral("timedatectl|set-time|2024-02-29 23:59")));
    // The setting is switched off only after the change has succeeded, so here it keeps the value
    // stored above.
    QVERIFY(PavrikSettings().timeSynch());
    QTest::ignoreMessage(QtWarningMsg, "Reading the system clock failed; keeping the last reading.");
    // The second call is the read that follows a change even when it failed. Waiting for idle()
    // afterwards lets its warning arrive before the case ends.
    QTRY_COMPARE(calls().size(), 2);
    QTRY_VERIFY(idle(manager));
}

void tst_DateTimeManager::changesAreHeardThroughTheSettings_data()
{
    // Picks the branch of the switch in the case below: 0 for the format, 1 for synchronisation,
    // and 2 for the default branch.
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("key");

    QTest::addRow("time format") << 0 << TIMEFORMAT;
    QTest::addRow("network time off") << 1 << TIMESYNCH;
    // The time itself is not a setting; what listeners hear is that synchronisation went off along
    // with it.
    QTest::addRow("date and time set") << 2 << TIMESYNCH;
}

// Every page that shows the clock hears a change at once from the settings,
// not only once the file on disk has changed.
void tst_DateTimeManager::changesAreHeardThroughTheSettings()
{
    QFETCH(int, change);
    QFETCH(QString, key);
    // What the file watcher would notice later is not heard here.
    auto *watcher = _settings->findChild<QFileSystemWatcher *>();
    QVERIFY(watcher);
    const QSignalBlocker unheard(watcher);
    DateTimeManager manager(*_settings);
    QSignalSpy changed(_settings.get(), &SettingsService::valueChanged);
    switch (change) {
    case 0:
        manager.changeTimeFormat(DateTimeManager::Format12h);
        // No waiting here or in the next branch: the service has sent its signal, and holds the
        // new value, before the change call returns.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(_settings->values().timeFormat(), int(DateTimeManager::Format12h));
        break;
    case 1:
        manager.changeSystemClockSynchronization(false);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!_settings->values().timeSynch());
        break;
    default:
        manager.changeDateTime(record(2024, 3, 5, 9, 7));
        // This one has to wait, because the setting changes only once the command has succeeded.
        QTRY_COMPARE(changed.count(), 1);
        QVERIFY(!_settings->values().timeSynch());
        break;
    }
    QCOMPARE(changed.at(0).at(0).toString(), key);
    // Lets running commands finish while the manager and the script's folder still exist.
    QTRY_VERIFY(idle(manager));
}

// Starts a QCoreApplication, which gives the event loop the waits need but no display. The moc
// file has to be included below because a class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_GUILESS_MAIN(tst_DateTimeManager)
#include "tst_datetimemanager.moc"
