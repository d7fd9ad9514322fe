/*
 * Holds the screens as rows, switches the stacked widget between them and passes opened profiles
 * on. A screen's requests arrive as signals connected in addRow(): screenRequested leads to
 * show(), openProfileRequested to the rows that list the sender in profilesFrom. A receiving
 * screen takes a profile by having itself or another screen shown during the offer, which
 * _offering and _taken track.
 */
#include "screens/navigationtable.h"

#include "core/pavriklogging.h"
#include "profile/profiledescriptor.h"
#include "screens/screen.h"

#include <QStackedWidget>

NavigationTable::NavigationTable(QStackedWidget *stack, QObject *parent)
    : QObject(parent)
    , _stack(stack)
{
}

NavigationTable::~NavigationTable() = default;

void NavigationTable::addRow(Row row)
{
    // Read out before the row is moved into the list, since the connections below still need both.
    Screen *screen = row.screen;
    const ScreenId id = row.id;
    _stack->addWidget(screen);
    _rows.append(std::move(row));
    connect(screen, &Screen::screenRequested, this, &NavigationTable::show);
    connect(screen, &Screen::openProfileRequested, this,
            [this, id](const QSharedPointer<profile::ProfileDescriptor> &profile) { openProfile(id, profile); });
}

const NavigationTable::Row *NavigationTable::row(ScreenId id) const
{
    for (const Row &row : _rows) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

Screen *NavigationTable::screen(ScreenId id) const
{
    const Row *found = row(id);
    return found ? found->screen : nullptr;
}

Screen *NavigationTable::currentScreen() const
{
    return _current;
}

bool NavigationTable::show(ScreenId id)
{
    const Row *target = row(id);
    if (!target) {
        qCWarning(pavrik).noquote() << QStringLiteral("No screen %1 to show; the current screen stays.").arg(int(id));
        return false;
    }
    if (_offering)
        _taken = true;
    // Runs even when the target is already the current screen, unlike deactivate() and activate()
    // below.
    if (target->beforeShow)
        target->beforeShow();
    Screen *next = target->screen;
    if (next == _current)
        return true;
    Screen *previous = _current;
    _current = next;
    // The old screen goes first: ReferencingMode, for one, sets the machine to IDLE as it leaves,
    // which would otherwise undo a mode set by the new screen.
    if (previous)
        previous->deactivate();
    _stack->setCurrentWidget(next);
    next->activate();
    emit currentChanged(id);
    return true;
}

void NavigationTable::openProfile(ScreenId from, const QSharedPointer<profile::ProfileDescriptor> &profile)
{
    if (!profile) {
        qCWarning(pavrik).noquote()
            << QStringLiteral("An empty profile was opened on screen %1; nothing is loaded.").arg(int(from));
        return;
    }
    // An offer can lead to another one while it runs. Just the outermost call resets _taken and
    // ends the offer, so the warning below appears once, and not if a show() succeeded at any
    // depth.
    const bool outer = !_offering;
    _offering = true;
    if (outer)
        _taken = false;
    for (const Row &row : qAsConst(_rows)) {
        if (row.profilesFrom.contains(from))
            row.screen->openProfile(profile);
    }
    if (!outer)
        return;
    _offering = false;
    if (!_taken) {
        qCWarning(pavrik).noquote() << QStringLiteral("No screen takes the profile '%1' of creator %2 opened on "
                                                      "screen %3; the current screen stays.")
                                           .arg(profile->getName())
                                           .arg(int(profile->getCreator()))
                                           .arg(int(from));
    }
}
