#pragma once

#include "screens/screenid.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <functional>

class QStackedWidget;
class Screen;
namespace profile {
class ProfileDescriptor;
}

/**
 * The one place that switches screens: a row per screen of the main window's
 * stack, and the screens' requests turned into switches. A screen asks for
 * another by id (Screen::screenRequested); a profile opened on a screen is
 * offered to every screen whose row lists that screen, in row order, and the
 * screen that takes it asks to be shown. A new screen is one more row.
 *
 * Switching deactivates the screen that was current and activates the new
 * one. A request for an id without a row, or a profile that no screen takes,
 * leaves the current screen and says so in one log line.
 */
class NavigationTable : public QObject
{
    Q_OBJECT

public:
    struct Row
    {
        ScreenId id;
        Screen *screen = nullptr;
        // The screens whose opened profiles this screen is offered.
        QVector<ScreenId> profilesFrom;
        // Runs each time before the screen becomes current, also when it is
        // current already.
        std::function<void()> beforeShow;
    };

    explicit NavigationTable(QStackedWidget *stack, QObject *parent = nullptr);
    ~NavigationTable() override;

    // Adds the screen as the stack's next page.
    void addRow(Row row);

    // Makes the screen current; false, with a log line, when it has no row.
    bool show(ScreenId id);
    // Offers the profile to the screens that take profiles opened on `from`.
    void openProfile(ScreenId from, const QSharedPointer<profile::ProfileDescriptor> &profile);

    Screen *screen(ScreenId id) const;
    Screen *currentScreen() const;
    const QVector<Row> &rows() const { return _rows; }

signals:
    void currentChanged(ScreenId id);

private:
    const Row *row(ScreenId id) const;

    QStackedWidget *_stack;
    QVector<Row> _rows;
    Screen *_current = nullptr;
    // While a profile is offered: whether a screen asked to be shown.
    bool _offering = false;
    bool _taken = false;
};
