#pragma once

#include <QLineEdit>
#include <QString>

// The value field of the touch screens, filled from the on-screen keyboard.
//
// It tells its screen when it gets the focus (so that the screen can show its
// digit pad); the first key typed after entering the field or after a commit
// replaces the whole value, keeping a minus sign; the keyboard's sign key
// (Qt::Key_plusminus) toggles the sign; Return and Enter commit. Leaving the
// field without a commit brings back the text it had on entry, so a half-typed
// value never stands for the real one.
class SignalLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit SignalLineEdit(QWidget *parent = nullptr);
    ~SignalLineEdit() override;

    // Whether leaving the field without a commit restores the text on entry.
    void setRevertToInitialText(bool revert);
    QString textOnEntry() const;

    bool isCommitKey(int key) const;
    // The text with its leading "-" removed, or with one put in front.
    QString signToggled(const QString &text) const;

public slots:
    // Shows a value and makes it the text on entry; screens use it instead of
    // setText() for the values they show.
    void setValueText(const QString &text);

signals:
    void digitPadRequested();
    void focused();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool _typing = false;
    bool _revertToInitialText = true;
    QString _textOnEntry;
};
