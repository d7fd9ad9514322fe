/*
 * Turns each arrow tap into one step on the held clock record and copies the value that step
 * returns into its label. The record, _dateTime, is the single source of what is shown; the labels
 * are never read back. setDateAndTime() has to run before the dialog is shown, because the
 * constructor leaves the value labels empty. After that, a time step also refreshes AM/PM, and a
 * month or year step ends in clampDay().
 */
#include "dialogs/datetimedialog.h"

#include "widgets/iconprovider.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A fixed width, so the columns do not shift when the digits in them change.
constexpr int ValueWidth = 150;
constexpr int ButtonPadding = 20;
constexpr int MainSpacing = 32;
constexpr int MainMargin = 8;

// The 2 is a minimum field width: 7 becomes "07", while a four-digit year such as 2024 passes
// unchanged, which lets setDateAndTime() use this for the year too.
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

DateTimeDialog::DateTimeDialog(QWidget *parent)
    : QDialog(parent)
{
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::BypassWindowManagerHint);
    setObjectName(QStringLiteral("DateTimeDialog"));
    setStyleSheet(Style::CSS_APPLICATION);

    // Neither grid has a parent yet; the dialog takes them over when mainLayout adds them below.
    _timeGrid = new QGridLayout;
    setupLayout(_timeGrid, ValueWidth, 0, _hours, tr("Hours"));
    setupLayout(_timeGrid, ValueWidth, 1, _minutes, tr("Minutes"));
    _ampm = new QLabel(this);
    _ampm->setObjectName(QStringLiteral("LB_AmPm"));
    _ampm->setFixedWidth(ValueWidth);
    _ampm->setAlignment(Qt::AlignCenter);
    // AM/PM has no arrows of its own. Row 2 is where setupLayout() puts the values, so it lines up
    // with the digits of hours and minutes.
    _timeGrid->addWidget(_ampm, 2, 2, Qt::AlignCenter);

    _dateGrid = new QGridLayout;
    setupLayout(_dateGrid, ValueWidth, 0, _day, tr("Day"));
    setupLayout(_dateGrid, ValueWidth, 1, _month, tr("Month"));
    setupLayout(_dateGrid, ValueWidth, 2, _year, tr("Year"));

    connect(_hours.up, &QToolButton::released, this, &DateTimeDialog::hoursUpRequested);
    connect(_hours.down, &QToolButton::released, this, &DateTimeDialog::hoursDownRequested);
    connect(_minutes.up, &QToolButton::released, this, &DateTimeDialog::minutesUpRequested);
    connect(_minutes.down, &QToolButton::released, this, &DateTimeDialog::minutesDownRequested);
    connect(_day.up, &QToolButton::released, this, &DateTimeDialog::dayUpRequested);
    connect(_day.down, &QToolButton::released, this, &DateTimeDialog::dayDownRequested);
    connect(_month.up, &QToolButton::released, this, &DateTimeDialog::monthUpRequested);
    connect(_month.down, &QToolButton::released, this, &DateTimeDialog::monthDownRequested);
    connect(_year.up, &QToolButton::released, this, &DateTimeDialog::yearUpRequested);
    connect(_year.down, &QToolButton::released, this, &DateTimeDialog::yearDownRequested);

    const auto makeButton = [this](const QString &caption, const QString &name) {
        auto *button = new PavrikPushButton(this, Style::BLUE_2.name(), Style::WHITE.name(), ButtonPadding,
                                            Style::FONTSIZE_21);
        button->setText(caption);
        button->setFixedSize(Style::BUTTON_SIZE_Material);
        button->setObjectName(name);
        return button;
    };
    _okButton = makeButton(tr("OK"), QStringLiteral("acceptBtn"));
    _cancelButton = makeButton(tr("Cancel"), QStringLiteral("cancelBtn"));
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(_okButton);
    buttonRow->addWidget(_cancelButton);

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setSpacing(MainSpacing);
    mainLayout->setContentsMargins(MainMargin, MainMargin, MainMargin, MainMargin);
    mainLayout->addLayout(_timeGrid);
    mainLayout->addLayout(_dateGrid);
    mainLayout->addLayout(buttonRow);

    // Both buttons only end the dialog with a result; the edited record is not applied anywhere
    // here.
    connect(_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

DateTimeDialog::~DateTimeDialog() = default;

// Fills one Field and places it as a column, from the top: up arrow, title, value, down arrow. The
// dialog is the parent of all four widgets, so a Field only points at them and must not delete
// them.
void DateTimeDialog::setupLayout(QGridLayout *grid, int valueWidth, int column, Field &field,
                                 const QString &name)
{
    field.title = new QLabel(name, this);
    field.value = new QLabel(this);
    field.value->setFixedWidth(valueWidth);
    field.value->setAlignment(Qt::AlignCenter);
    field.up = new QToolButton(this);
    field.down = new QToolButton(this);
    setupToolButton(field.up, true);
    setupToolButton(field.down, false);
    grid->addWidget(field.up, 0, column, Qt::AlignCenter);
    grid->addWidget(field.title, 1, column, Qt::AlignCenter);
    grid->addWidget(field.value, 2, column);
    grid->addWidget(field.down, 3, column, Qt::AlignCenter);
}

void DateTimeDialog::setupToolButton(QToolButton *button, bool up)
{
    button->setIcon(IconProvider().icon(up ? Icon::NavigateUp : Icon::NavigateDown, Style::WHITE, Style::BLUE_3,
                                        Style::ICON_SIZE_60));
    button->setIconSize(Style::ICON_SIZE_60);
}

void DateTimeDialog::setDateAndTime(DateTimeManager::DateTime dateTime)
{
    _dateTime = dateTime;
    // Reads _dateTime, so it has to follow the assignment. The clamp in turn comes before the
    // labels are written: a record holding 31 April is shown as 30.
    setSystemClockSynched();
    clampDay();
    _hours.value->setText(twoDigits(_dateTime.hours()));
    _minutes.value->setText(twoDigits(_dateTime.minutes()));
    _year.value->setText(twoDigits(_dateTime.year()));
    _month.value->setText(twoDigits(_dateTime.month()));
    _day.value->setText(twoDigits(_dateTime.day()));
    showAmPm();
}

// Holds the steps made so far even after Cancel, so the caller has to look at the dialog's result
// first.
DateTimeManager::DateTime DateTimeDialog::getDateAndTime() const
{
    return _dateTime;
}

void DateTimeDialog::setSystemClockSynched()
{
    // Works in both directions: a later record whose clock is not synched enables the buttons
    // again.
    const bool editable = !_dateTime.systemClockSynched();
    for (const Field *field : {&_hours, &_minutes, &_day, &_month, &_year}) {
        field->up->setEnabled(editable);
        field->down->setEnabled(editable);
    }
    _okButton->setEnabled(editable);
}

// Example: 31 March stepped down to February 2023 finds 28 days, so the day becomes 28 in the
// record and in its label. Stepping back to March leaves it at 28, since the former day is not
// kept.
void DateTimeDialog::clampDay()
{
    if (_dateTime.day() > _dateTime.daysInMonth()) {
        _dateTime.setDay(_dateTime.daysInMonth());
        _day.value->setText(twoDigits(_dateTime.day()));
    }
}

void DateTimeDialog::showAmPm()
{
    _ampm->setText(_dateTime.ampm());
}

void DateTimeDialog::hoursUpRequested()
{
    // The step returns the new hour, which saves reading the record again for the label.
    _hours.value->setText(twoDigits(_dateTime.hoursUp()));
    showAmPm();
}

void DateTimeDialog::hoursDownRequested()
{
    _hours.value->setText(twoDigits(_dateTime.hoursDown()));
    showAmPm();
}

void DateTimeDialog::minutesUpRequested()
{
    _minutes.value->setText(twoDigits(_dateTime.minutesUp()));
    showAmPm();
}

void DateTimeDialog::minutesDownRequested()
{
    _minutes.value->setText(twoDigits(_dateTime.minutesDown()));
    showAmPm();
}

void DateTimeDialog::dayUpRequested()
{
    _day.value->setText(twoDigits(_dateTime.dayUp()));
}

void DateTimeDialog::dayDownRequested()
{
    _day.value->setText(twoDigits(_dateTime.dayDown()));
}

void DateTimeDialog::monthUpRequested()
{
    _month.value->setText(twoDigits(_dateTime.monthUp()));
    // Has to follow the step, because daysInMonth() must answer for the new month.
    clampDay();
}

void DateTimeDialog::monthDownRequested()
{
    _month.value->setText(twoDigits(_dateTime.monthDown()));
    clampDay();
}

void DateTimeDialog::yearUpRequested()
{
    _year.value->setText(QString::number(_dateTime.yearUp()));
    // A year step can shorten February: 29 February 2024 stepped up to 2025 becomes the 28th.
    clampDay();
}

void DateTimeDialog::yearDownRequested()
{
    _year.value->setText(QString::number(_dateTime.yearDown()));
    clampDay();
}
