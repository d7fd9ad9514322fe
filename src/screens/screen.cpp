#include "screens/screen.h"

#include "profile/profiledescriptor.h"
#include "widgets/screentitlebar.h"

#include <QEvent>

Screen::Screen(ScreenId id, ScreenContext &context, QWidget *parent)
    : QWidget(parent)
    , _id(id)
    , _context(context)
{
}

Screen::~Screen() = default;

void Screen::activate()
{
    if (_active)
        return;
    _active = true;
    activated();
}

void Screen::deactivate()
{
    if (!_active)
        return;
    _active = false;
    deactivated();
}

void Screen::openProfile(QSharedPointer<profile::ProfileDescriptor>) {}

void Screen::retranslate()
{
    if (_titleBar)
        _titleBar->setTitle(title());
}

void Screen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

ScreenTitleBar *Screen::titleBar()
{
    if (!_titleBar) {
        // Named by retranslate(), which the screen's constructor calls once
        // it can answer title().
        _titleBar = new ScreenTitleBar(this);
    }
    return _titleBar;
}
