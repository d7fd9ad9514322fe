#pragma once

#include <QComboBox>

// A combo box that carries a validation hint for the style sheets: the
// selectors of Style::CSS_COMBOBOX read the property stateHint by its number
// ("1" ok, "2" not ok). StateHint must not be registered with
// qRegisterMetaType: the style engine would then read the property by its
// enumerator name and no selector would match.
class ComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(StateHint stateHint READ stateHint WRITE setStateHint NOTIFY stateHintChanged)

public:
    enum StateHint { None = 0, Ok = 1, NotOk = 2 };
    Q_ENUM(StateHint)

    explicit ComboBox(QWidget *parent = nullptr);
    ~ComboBox() override;

    StateHint stateHint() const;
    // Only a change re-applies the sheet and emits stateHintChanged().
    void setStateHint(StateHint stateHint);

signals:
    void stateHintChanged(ComboBox::StateHint stateHint);

private:
    StateHint _stateHint = None;
};
