/*
 * Keeps a two-valued state and shows the label and icon that belong to it. Clicks and
 * simulateMousePressEvent() use the toggling setState(), while changeState() goes through
 * setState(STATE).
 */
#include "widgets/statetoolbutton.h"

StateToolButton::StateToolButton(QWidget *parent, STATE state)
    : QToolButton(parent)
    , _state(state)
{
    // Connected in the constructor, so slots connected to clicked() later already read the new
    // state.
    connect(this, &QAbstractButton::clicked, this, [this] { setState(); });
}

StateToolButton::~StateToolButton() = default;

StateToolButton::STATE StateToolButton::getState() const
{
    return _state;
}

void StateToolButton::setState(STATE state)
{
    // Any value other than STATE_0 is stored as STATE_1.
    _state = state == STATE_0 ? STATE_0 : STATE_1;
    QToolButton::setText(_state == STATE_0 ? _label0 : _label1);
    QToolButton::setIcon(_state == STATE_0 ? _icon0 : _icon1);
}

void StateToolButton::setState()
{
    _state = _state == STATE_0 ? STATE_1 : STATE_0;
    if (isTextVisible())
        QToolButton::setText(_state == STATE_0 ? _label0 : _label1);
    QToolButton::setIcon(_state == STATE_0 ? _icon0 : _icon1);
}

bool StateToolButton::changeState(STATE state)
{
    // An equal state returns without a refresh, so labels just stored by setLabel() stay unseen.
    if (state == _state)
        return false;
    setState(state);
    return true;
}

bool StateToolButton::isTextVisible() const
{
    const Qt::ToolButtonStyle style = toolButtonStyle();
    return style == Qt::ToolButtonTextOnly || style == Qt::ToolButtonTextBesideIcon
           || style == Qt::ToolButtonTextUnderIcon;
}

void StateToolButton::simulateMousePressEvent()
{
    setState();
}

void StateToolButton::setLabel(const QString &label0, const QString &label1)
{
    _label0 = label0;
    _label1 = label1;
}

void StateToolButton::setIcon(const QIcon &icon0, const QIcon &icon1)
{
    _icon0 = icon0;
    _icon1 = icon1;
}

void StateToolButton::setIcon0(const QIcon &icon)
{
    _icon0 = icon;
    // Passing the current state picks the overload that redraws; the one without arguments would
    // toggle.
    setState(_state);
}

void StateToolButton::setIcon1(const QIcon &icon)
{
    _icon1 = icon;
    setState(_state);
}
