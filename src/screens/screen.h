#pragma once

#include "screens/screenid.h"

#include <QSharedPointer>
#include <QWidget>

#include <memory>

class ScreenContext;
class ScreenTitleBar;
class Status;
class StatusRecord;
namespace profile {
class ProfileDescriptor;
}

/**
 * The base of every screen of the main window's stack. A screen knows its
 * id, its title and the context it works in; it asks for other screens
 * through screenRequested and openProfileRequested, which the navigation
 * table turns into switches, and never shows another screen itself.
 *
 * The navigation table activates a screen when it becomes the current one
 * and deactivates it when another takes its place: there a screen takes and
 * gives back its control mode, starts and stops its polling and reads the
 * machine node's current state. A language change reaches retranslate().
 *
 * What a screen shows is made when it is first shown (createContent), so a
 * start builds the one screen on view, not all nine. Until then the screen
 * takes its requests, profiles and machine signals without its widgets and
 * hands what they must show to the content when it is made.
 */
class Screen : public QWidget
{
    Q_OBJECT

public:
    Screen(ScreenId id, ScreenContext &context, QWidget *parent = nullptr);
    ~Screen() override;

    ScreenId screenId() const { return _id; }
    ScreenContext &context() const { return _context; }
    // The screen's name in the current language, as its title bar shows it.
    virtual QString title() const = 0;
    // Whether the screen is the current one of the stack.
    bool isActive() const { return _active; }

    // For the navigation table only.
    void activate();
    void deactivate();

    // Whether what the screen shows has been made.
    bool hasContent() const { return _contentMade; }
    // Makes the content now, for a caller that must reach it before the
    // screen is first shown; nothing when it stands.
    void ensureContent();
    void setVisible(bool visible) override;

public slots:
    // A profile opened on a screen whose profiles the navigation table
    // offers this one. A screen that takes it asks to be shown and loads it;
    // the base takes none.
    virtual void openProfile(QSharedPointer<profile::ProfileDescriptor> profile);

signals:
    void screenRequested(ScreenId id);
    // A profile chosen on this screen, for every screen that may take it.
    void openProfileRequested(QSharedPointer<profile::ProfileDescriptor> profile);

protected:
    // Makes what the screen shows; runs once, before its first show or at
    // ensureContent(). A screen that builds everything at construction
    // leaves it empty.
    virtual void createContent() {}
    virtual void activated() {}
    virtual void deactivated() {}
    // Sets the texts again after a language change; the base renames the
    // title bar. A screen's constructor calls it once its texts can be set.
    virtual void retranslate();
    void changeEvent(QEvent *event) override;

    // The bar with the title and the Home button that work screens carry;
    // made on the first call, placed by the screen's own layout, which also
    // says what its Home button asks for.
    ScreenTitleBar *titleBar();

    // For a screen that makes its status header with its content: from now
    // on the nodes' reports are kept for the header, so that it shows at
    // the first show what a header made at construction would show.
    void keepStatusReports();
    // A new status header in the screen, for the screen's own layout, fed by
    // the context's machine and job nodes, and given the reports kept for
    // it; what the screen's job view reports the screen connects itself.
    Status *createStatusHeader(bool withProfileInfo, bool withDetails);

    // Makes one of the screen's own request signals ask for the screen id.
    template<typename Derived>
    void requestsScreen(void (Derived::*signal)(), ScreenId id)
    {
        connect(static_cast<Derived *>(this), signal, this, [this, id]() { emit screenRequested(id); });
    }

private:
    const ScreenId _id;
    ScreenContext &_context;
    ScreenTitleBar *_titleBar = nullptr;
    std::unique_ptr<StatusRecord> _statusReports;
    bool _active = false;
    bool _contentMade = false;
};
