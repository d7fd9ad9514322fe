#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

class QHBoxLayout;
class QToolButton;
class QVBoxLayout;

// The popup of accented and related characters that a long press on a letter
// key of the on-screen keyboard opens over that key: the letter itself in the
// lower row, exactly over the held key, its alternatives in the row above.
// The finger slides onto a character and lifts to type it into the target
// widget; lifting anywhere else types nothing. The characters depend on the
// letter and on upper or lower case only, not on the language.
class KeySelectDialog : public QDialog
{
    Q_OBJECT

public:
    // `keyCode` must be one of the letters that have alternatives
    // (hasAlternatives()); `column` is the held key's first column in the
    // letter grid and `keyWidth` the side of every key of the popup; a
    // `small` popup has the smaller captions of the small panel.
    KeySelectDialog(QWidget *target, int keyCode, bool upperCase, int column, int keyWidth, bool small, QWidget *parent);

    static bool hasAlternatives(int keyCode);

    // The width that places the popup: the base key lies over the held key
    // when the popup's left edge is half of (this width - key width) left of it.
    int dialogWidth() const;

    // A finger move that the keyboard received while the popup is open.
    void mouseMoveEventParent(QMouseEvent *event);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QToolButton *setupToolButton(Qt::Key key, const QString &text);
    void closeDialog(Qt::Key key, const QString &text);
    void calculateButtonShift(int column);
    // Shows exactly the key under the finger pressed.
    void underMouse(const QPoint &globalPosition);

    QPointer<QWidget> _target;
    QVBoxLayout *_rows = nullptr;
    QHBoxLayout *_alternativesRow = nullptr;
    QHBoxLayout *_baseRow = nullptr;
    int _keyWidth = 0;
    int _shift = 0;
    QToolButton *_baseKey = nullptr;
    QList<QToolButton *> _alternatives;
};
