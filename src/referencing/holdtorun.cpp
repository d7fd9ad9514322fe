#include "referencing/holdtorun.h"

#include <QAbstractButton>
#include <QEvent>

namespace referencing {

HoldToRun::HoldToRun(QAbstractButton *button, std::function<void()> release)
    : QObject(button)
    , _release(std::move(release))
{
    button->installEventFilter(this);
}

HoldToRun::~HoldToRun() = default;

void HoldToRun::disarmAll(QObject *root)
{
    const QList<HoldToRun *> watchers = root->findChildren<HoldToRun *>();
    for (HoldToRun *watcher : watchers)
        watcher->_release = [] {};
}

bool HoldToRun::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Hide:
    case QEvent::FocusOut:
    case QEvent::TouchCancel:
    case QEvent::WindowDeactivate:
        _release();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace referencing
