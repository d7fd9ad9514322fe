#pragma once

#include <QIcon>
#include <QString>
#include <QToolButton>

// A tool button with two states, each with its own label and icon, that
// toggles its state on every click.
class StateToolButton : public QToolButton
{
public:
    enum STATE : int { STATE_0 = 0, STATE_1 = 1 };

    // Stores the state without showing a label or icon yet.
    StateToolButton(QWidget *parent, STATE state);
    ~StateToolButton() override;

    STATE getState() const;
    // Shows the state's label (whatever the tool-button style) and icon.
    void setState(STATE state);
    // Toggles; the label only where the style shows text, the icon always.
    void setState();
    // Shows the state if it is not the current one; true when it was not.
    bool changeState(STATE state);
    bool isTextVisible() const;
    // Toggles as a click does, without emitting clicked().
    void simulateMousePressEvent();

    // Store only; shown at the next change of state.
    void setLabel(const QString &label0, const QString &label1);
    void setIcon(const QIcon &icon0, const QIcon &icon1);
    // Store one icon and show the current state again.
    void setIcon0(const QIcon &icon);
    void setIcon1(const QIcon &icon);

private:
    STATE _state;
    QString _label0;
    QString _label1;
    QIcon _icon0;
    QIcon _icon1;
};
