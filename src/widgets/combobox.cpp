#include "widgets/combobox.h"

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

ComboBox::~ComboBox() = default;

ComboBox::StateHint ComboBox::stateHint() const
{
    return _stateHint;
}

void ComboBox::setStateHint(StateHint stateHint)
{
    if (stateHint == _stateHint)
        return;
    _stateHint = stateHint;
    // The style engine reads property selectors only when a sheet is set.
    setStyleSheet(styleSheet());
    emit stateHintChanged(_stateHint);
}
