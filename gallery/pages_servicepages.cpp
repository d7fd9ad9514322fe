// Gallery pages of the statistics page and of the three upgrade-kit steps on
// the Parameter screen: a program that has run for three days and logged the
// lines a working shift leaves, and the axes' increments of a running
// machine.

#include "gallery.h"

#include "core/logfilelogger.h"
#include "core/machineglobal.h"
#include "core/pavriksettings.h"
#include "modes/parametermode.h"
#include "service/configurebeam.h"
#include "service/paramsstatistics.h"
#include "service/paramsupgradekits.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QEvent>
#include <QPointer>

#include <vector>

namespace {

using logging::LogfileLogger;
using logging::LogLevel;

// The log lines are written once per gallery run, into the log folder of the
// gallery's own settings.
void logAShift()
{
    static LogfileLogger logger;
    static bool logged = false;
    if (logged)
        return;
    logged = true;
    const struct
    {
        LogLevel::LEVEL level;
        const char *text;
    } lines[] = {
            {LogLevel::INFO, "This is Pavrik version 3.4.1."},
            {LogLevel::INFO, "Connection to machine established."},
            {LogLevel::INFO, "Profile 'Roof edge 0.8 mm' loaded."},
            {LogLevel::INFO, "Job with 6 steps sent to the machine."},
            {LogLevel::WARNING, "Connection to machine failed while trying to move element 'BG' with command "
                                "'FORWARD'."},
            {LogLevel::INFO, "Job finished after 6 steps."},
            {LogLevel::WARNING, "Parameter 325 differs between program and machine (41.5 / 40.0)."},
            {LogLevel::ERROR, "E201: CB Left, CAN Error"},
            {LogLevel::INFO, "Profile 'Window sill 1.0 mm' loaded."},
            {LogLevel::WARNING, "Getting element increments failed. I.e. 'MachineNode::getElementIncrements' "
                                "returned 'false'."},
    };
    for (const auto &line : lines)
        LogfileLogger::log(QLatin1String(line.text), line.level, false);
    PavrikSettings().setApplicationStartTime(QDateTime::currentDateTime().addSecs(-(76 * 3600 + 17 * 60)));
}

// Clicks a button of a page once the page is shown: a show starts the
// statistics page on its counts and the upgrade-kit page on its first step.
class ClicksWhenShown : public QObject
{
public:
    ClicksWhenShown(QWidget *page, QAbstractButton *button)
        : QObject(page)
        , _button(button)
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && _button)
            QMetaObject::invokeMethod(_button, "click", Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractButton> _button;
};

std::unique_ptr<QWidget> buildStatistics(const char *list)
{
    logAShift();
    auto screen = std::make_unique<ParameterMode>(gallery::screenContext());
    gallery::showParameterPage(*screen, ParameterMode::Statistics);
    if (list) {
        auto *page = screen->findChild<ParamsStatistics *>();
        new ClicksWhenShown(page, page->findChild<QAbstractButton *>(QLatin1String(list)));
    }
    return screen;
}

// Both sides of each axis close together, as on a machine standing still.
std::vector<int> increments()
{
    std::vector<int> values(32, 0);
    const struct
    {
        machine::MachineGlobal::ELEMENT left;
        int position;
    } axes[] = {{machine::MachineGlobal::CB_LEFT, 152340},
                {machine::MachineGlobal::BB_LEFT, 40210},
                {machine::MachineGlobal::BG_LEFT, 98021}};
    for (const auto &axis : axes) {
        const auto at = std::size_t(machine::MachineGlobal::bitIndex(axis.left));
        values[at] = axis.position;
        values[at + 1] = axis.position + 37;
    }
    return values;
}

std::unique_ptr<QWidget> buildUpgradeStep(int step)
{
    auto screen = std::make_unique<ParameterMode>(gallery::screenContext());
    gallery::showParameterPage(*screen, ParameterMode::Upgradekits);
    auto *page = screen->findChild<ParamsUpgradekits *>();
    page->diagnosticIncsUpdated(increments());
    // A show starts at the first step; the next button leads on from there.
    auto *next = page->findChild<QAbstractButton *>(QStringLiteral("BTN_Next"));
    for (int at = 0; at < step; ++at)
        new ClicksWhenShown(page, next);
    return screen;
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("service_statistics"),
                      [](const gallery::Context &) { return buildStatistics(nullptr); }});
    gallery::addPage({QStringLiteral("service_statistics_warnings"),
                      [](const gallery::Context &) { return buildStatistics("buttonWarnings"); }});
    const char *const steps[] = {"service_upgradekits_clampingbeam", "service_upgradekits_bendingbeam",
                                 "service_upgradekits_backgauge"};
    for (int step = 0; step < 3; ++step)
        gallery::addPage({QLatin1String(steps[step]),
                          [step](const gallery::Context &) { return buildUpgradeStep(step); }});
});

} // namespace
