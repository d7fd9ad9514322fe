#pragma once

#include <QLineEdit>
#include <QSize>

/**
 * A read-only field edited by tapping it: a short tap opens the number entry
 * for numeric fields (input-method hints Qt::ImhFormattedNumbersOnly or
 * Qt::ImhDigitsOnly) and the text entry for all others, pre-filled with the
 * field's text, mask and validator. OK writes the result back and reports it
 * through textEdited(). The state hint colours the border; the owner sets it
 * after checking the value.
 */
class ValueEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(ValueEdit::StateHint stateHint READ stateHint WRITE setStateHint NOTIFY stateHintChanged)

public:
    enum class StateHint { None = 0, Ok = 1, NotOk = 2 };
    Q_ENUM(StateHint)

    // The entry dialogs it opens fit the panel and take its compact form on
    // the smallest one.
    explicit ValueEdit(const QSize &panel, QWidget *parent = nullptr);
    ~ValueEdit() override;

    StateHint stateHint() const;
    // Returns whether the hint changed; only a change emits.
    bool setStateHint(ValueEdit::StateHint stateHint);

signals:
    void editingCanceled();
    void focused(bool focus);
    void stateHintChanged(ValueEdit::StateHint stateHint);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool wantsNumber() const;
    void showNumberDialog();
    void showFullInputDialog();

    const QSize _panel;
    ulong _pressTimestamp = 0;
    StateHint _stateHint = StateHint::None;
};
