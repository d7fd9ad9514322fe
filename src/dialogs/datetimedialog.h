#pragma once

#include "core/datetimemanager.h"

#include <QDialog>

class PavrikPushButton;
class QGridLayout;
class QLabel;
class QToolButton;

/**
 * Sets the panel's clock by touch: hours and minutes, day, month and year,
 * each between an up and a down arrow, with AM/PM in the 12-hour display. It
 * edits a copy of the clock record and hands it back; the caller applies it
 * only when the dialog ends accepted. While the clock follows network time
 * the arrows and OK are disabled and the dialog only shows the time.
 *
 * A day beyond the end of the shown month (31 February) is never offered: a
 * month or year step moves the day back to the month's last day.
 */
class DateTimeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DateTimeDialog(QWidget *parent = nullptr);
    ~DateTimeDialog() override;

    void setDateAndTime(DateTimeManager::DateTime dateTime);
    DateTimeManager::DateTime getDateAndTime() const;
    // Disables the arrows and OK while the record's clock follows network
    // time; Cancel always stays.
    void setSystemClockSynched();

public slots:
    void hoursUpRequested();
    void hoursDownRequested();
    void minutesUpRequested();
    void minutesDownRequested();
    void dayUpRequested();
    void dayDownRequested();
    void monthUpRequested();
    void monthDownRequested();
    void yearUpRequested();
    void yearDownRequested();

private:
    struct Field
    {
        QLabel *title = nullptr;
        QLabel *value = nullptr;
        QToolButton *up = nullptr;
        QToolButton *down = nullptr;
    };

    void setupLayout(QGridLayout *grid, int valueWidth, int column, Field &field, const QString &name);
    void setupToolButton(QToolButton *button, bool up);
    void clampDay();
    void showAmPm();

    DateTimeManager::DateTime _dateTime;
    PavrikPushButton *_okButton = nullptr;
    PavrikPushButton *_cancelButton = nullptr;
    QGridLayout *_timeGrid = nullptr;
    QGridLayout *_dateGrid = nullptr;
    Field _hours;
    Field _minutes;
    QLabel *_ampm = nullptr;
    Field _day;
    Field _month;
    Field _year;
};
