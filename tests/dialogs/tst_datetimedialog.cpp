/*
 * Steps the fields of a date and time dialog through its arrow buttons and reads the labels and
 * the edited record back. setDateAndTime loads a record, an arrow changes its own field, and
 * getDateAndTime returns the result. Hours, minutes, days and months wrap at their ends, and a day
 * too large for the month is lowered to the last one that exists. The helpers find arrows and
 * values by grid position, so they depend on the dialog's layout.
 */
#include "dialogs/datetimedialog.h"

#include "testsupport/modaldriver.h"
#include "testsupport/testenvironment.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using DateTime = DateTimeManager::DateTime;

class tst_DateTimeDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void synchronisedClockOnlyShows();
    void arrowsStepTheirField_data();
    void arrowsStepTheirField();
    void impossibleDatesAreClamped();
    void okHandsBackTheEditedRecord();
};

namespace {

// The order is used in arithmetic: fields up to Minutes lie in the first grid, the rest in the
// second with their column counted from Day. Year is 4, so it sits in column 4 - 2 = 2.
enum Field { Hours, Minutes, Day, Month, Year };

// Hours run from 0 to 23 even with twelveHours, which only changes the display: 23 is shown as 11
// PM. The clock is marked as not synchronised, since a synchronised one locks the arrows and the
// accept button.
DateTime record(int year, int month, int day, int hours, int minutes, bool twelveHours = false)
{
    DateTime dateTime;
    dateTime.setYear(year);
    dateTime.setMonth(month);
    dateTime.setDay(day);
    dateTime.setHours(hours);
    dateTime.setMinutes(minutes);
    dateTime.setFormat(twelveHours ? DateTimeManager::Format12h : DateTimeManager::Format24h);
    dateTime.setSystemClockSynched(false);
    return dateTime;
}

// The arrows of the dialog in the order hours, minutes, day, month, year:
// each field's column holds its up arrow in row 0 and its down arrow in row 3.
QToolButton *arrow(DateTimeDialog &dialog, Field field, bool up)
{
    const QList<QGridLayout *> grids = dialog.findChildren<QGridLayout *>();
    QGridLayout *grid = grids.at(field <= Minutes ? 0 : 1);
    const int column = field <= Minutes ? int(field) : int(field) - int(Day);
    return qobject_cast<QToolButton *>(grid->itemAtPosition(up ? 0 : 3, column)->widget());
}

QString value(DateTimeDialog &dialog, Field field)
{
    const QList<QGridLayout *> grids = dialog.findChildren<QGridLayout *>();
    QGridLayout *grid = grids.at(field <= Minutes ? 0 : 1);
    const int column = field <= Minutes ? int(field) : int(field) - int(Day);
    // Row 2 holds the label with the value, between the arrows of rows 0 and 3.
    return qobject_cast<QLabel *>(grid->itemAtPosition(2, column)->widget())->text();
}

QString ampm(DateTimeDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("LB_AmPm"))->text();
}

} // namespace

void tst_DateTimeDialog::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_DateTimeDialog::synchronisedClockOnlyShows()
{
    DateTimeDialog dialog;
    DateTime synched = record(2024, 3, 7, 9, 5);
    synched.setSystemClockSynched(true);
    dialog.setDateAndTime(synched);
    QCOMPARE(value(dialog, Hours), QStringLiteral("09"));
    QCOMPARE(value(dialog, Day), QStringLiteral("07"));
    for (Field field : {Hours, Minutes, Day, Month, Year}) {
        QVERIFY(!arrow(dialog, field, true)->isEnabled());
        QVERIFY(!arrow(dialog, field, false)->isEnabled());
    }
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("acceptBtn"))->isEnabled());
    // Cancel has to stay usable, as accepting is blocked.
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("cancelBtn"))->isEnabled());

    // Queued before exec, which returns only when the dialog is closed.
    testsupport::whenModalShown<DateTimeDialog>([](DateTimeDialog *shown) {
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void tst_DateTimeDialog::arrowsStepTheirField_data()
{
    QTest::addColumn<bool>("twelveHours");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("shownAmPm");

    QTest::addRow("23 up") << false << 23 << 10 << int(Hours) << true << "00" << "";
    QTest::addRow("00 down") << false << 0 << 10 << int(Hours) << false << "23" << "";
    QTest::addRow("59 up") << false << 8 << 59 << int(Minutes) << true << "00" << "";
    QTest::addRow("00 down minutes") << false << 8 << 0 << int(Minutes) << false << "59" << "";
    // Hour 11 steps to 12, shown as 12 PM, and 23 steps to 0, shown as 12 AM. The marker thus
    // changes between 11 and 12, not between 12 and 1.
    QTest::addRow("11 AM up to noon") << true << 11 << 0 << int(Hours) << true << "12" << "PM";
    QTest::addRow("noon down") << true << 12 << 0 << int(Hours) << false << "11" << "AM";
    QTest::addRow("11 PM up to midnight") << true << 23 << 30 << int(Hours) << true << "12" << "AM";
    QTest::addRow("midnight down") << true << 0 << 30 << int(Hours) << false << "11" << "PM";
    // Minutes wrap without a carry into the hour: 11:59 AM goes to 11:00 AM, and in the next row
    // 12:00 PM goes to 12:59 PM.
    QTest::addRow("11:59 AM to noon") << true << 11 << 59 << int(Minutes) << true << "00" << "AM";
    QTest::addRow("12:00 PM back") << true << 12 << 0 << int(Minutes) << false << "59" << "PM";
    QTest::addRow("year up plain") << false << 8 << 0 << int(Year) << true << "2025" << "";
    QTest::addRow("month 12 up") << false << 8 << 0 << int(Month) << true << "01" << "";
}

void tst_DateTimeDialog::arrowsStepTheirField()
{
    QFETCH(bool, twelveHours);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, field);
    QFETCH(bool, up);
    QFETCH(QString, shown);
    QFETCH(QString, shownAmPm);

    DateTimeDialog dialog;
    // The date is the same for all rows: stepping the year gives 2025, and month 12 steps to 01.
    dialog.setDateAndTime(record(2024, 12, 15, hours, minutes, twelveHours));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(arrow(dialog, Field(field), up), Qt::LeftButton);
    QCOMPARE(value(dialog, Field(field)), shown);
    QCOMPARE(ampm(dialog), shownAmPm);
}

void tst_DateTimeDialog::impossibleDatesAreClamped()
{
    DateTimeDialog dialog;
    dialog.setDateAndTime(record(2023, 1, 31, 8, 0));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // 31 January steps to February, which has 28 days in 2023. The record must be lowered along
    // with the label, or it would hold a date that does not exist.
    QTest::mouseClick(arrow(dialog, Month, true), Qt::LeftButton);
    QCOMPARE(value(dialog, Day), QStringLiteral("28"));
    QCOMPARE(dialog.getDateAndTime().day(), 28);

    // Day steps wrap within the shown month.
    QTest::mouseClick(arrow(dialog, Day, true), Qt::LeftButton);
    QCOMPARE(value(dialog, Day), QStringLiteral("01"));
    QTest::mouseClick(arrow(dialog, Day, false), Qt::LeftButton);
    QCOMPARE(value(dialog, Day), QStringLiteral("28"));

    // 29 February of a leap year is no longer possible a year later.
    dialog.setDateAndTime(record(2024, 2, 29, 8, 0));
    QTest::mouseClick(arrow(dialog, Year, true), Qt::LeftButton);
    QCOMPARE(value(dialog, Day), QStringLiteral("28"));
    QCOMPARE(value(dialog, Year), QStringLiteral("2025"));

    // A record that arrives impossible is shown possible.
    dialog.setDateAndTime(record(2024, 4, 31, 8, 0));
    // April has 30 days. No arrow is pressed here, so loading alone must correct the day shown.
    QCOMPARE(value(dialog, Day), QStringLiteral("30"));
}

void tst_DateTimeDialog::okHandsBackTheEditedRecord()
{
    DateTimeDialog dialog;
    dialog.setDateAndTime(record(2024, 6, 10, 14, 45));
    testsupport::whenModalShown<DateTimeDialog>([](DateTimeDialog *shown) {
        // 14 becomes 15 and day 10 becomes 9; the minutes are not touched and must come back as
        // 45.
        QTest::mouseClick(arrow(*shown, Hours, true), Qt::LeftButton);
        QTest::mouseClick(arrow(*shown, Day, false), Qt::LeftButton);
        QTest::mouseClick(shown->findChild<QPushButton *>(QStringLiteral("acceptBtn")), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // The dialog object outlives exec, so the record can still be read after closing.
    const DateTime edited = dialog.getDateAndTime();
    QCOMPARE(edited.hours(), 15);
    QCOMPARE(edited.day(), 9);
    QCOMPARE(edited.minutes(), 45);
}

// Widgets need a QApplication, which QTEST_MAIN sets up, unlike the guiless variant.
QTEST_MAIN(tst_DateTimeDialog)
#include "tst_datetimedialog.moc"
