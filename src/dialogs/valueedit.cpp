#include "dialogs/valueedit.h"

#include "core/globals.h"
#include "dialogs/inputdialog.h"
#include "dialogs/numberinputdialog.h"
#include "widgets/style.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>

namespace {

// The line-edit sheet, whose hint selectors name the hint by number. Once the
// hint's enumeration is registered with the meta-type system (as it is for
// its signal) a style sheet reads the property as its key ("Ok"), so the
// same colours are given for the keys as well.
QString sheet()
{
    return Style::CSS_LINEEDIT
           + QStringLiteral("QLineEdit[stateHint=\"Ok\"] { border: 2px solid %1; }"
                            "QLineEdit[stateHint=\"NotOk\"] { border: 2px solid %2; }")
                 .arg(Style::GREEN_10.name(), Style::RED.name());
}

} // namespace

ValueEdit::ValueEdit(const QSize &panel, QWidget *parent)
    : QLineEdit(parent)
    , _panel(panel)
{
    // For queued connections and spies of the hint signal.
    qRegisterMetaType<ValueEdit::StateHint>();
    setStyleSheet(sheet());
    setReadOnly(true);
}

ValueEdit::~ValueEdit() = default;

ValueEdit::StateHint ValueEdit::stateHint() const
{
    return _stateHint;
}

bool ValueEdit::setStateHint(ValueEdit::StateHint stateHint)
{
    if (stateHint == _stateHint)
        return false;
    _stateHint = stateHint;
    // The sheet's selectors on the property are evaluated only when a sheet
    // is set.
    setStyleSheet(styleSheet());
    emit stateHintChanged(_stateHint);
    return true;
}

void ValueEdit::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    _pressTimestamp = event->timestamp();
}

void ValueEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // Unsigned: a clock that wrapped still gives the short interval.
    if (ulong(event->timestamp() - _pressTimestamp) > Style::CLICK_INTERVAL) {
        event->ignore();
        return;
    }
    event->accept();
    emit focused(true);
    if (wantsNumber())
        showNumberDialog();
    else
        showFullInputDialog();
}

void ValueEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        setStyleSheet(sheet());
        update();
    }
    QLineEdit::changeEvent(event);
}

bool ValueEdit::wantsNumber() const
{
    return inputMethodHints() & (Qt::ImhFormattedNumbersOnly | Qt::ImhDigitsOnly);
}

namespace {

// Runs the entry dialog pre-filled from the field and writes an accepted
// result back.
template<typename Dialog>
void runEntry(ValueEdit *field, Dialog &dialog)
{
    dialog.setInputMask(field->inputMask());
    dialog.setValidator(field->validator());
    dialog.setText(field->text());
    const QPointer<ValueEdit> alive(field);
    const int result = dialog.exec();
    // The owner may have gone while the dialog ran.
    if (!alive)
        return;
    if (result == QDialog::Accepted) {
        const QString text = dialog.text();
        field->setText(text);
        emit field->textEdited(text);
    } else {
        emit field->editingCanceled();
    }
    emit field->focused(false);
}

} // namespace

void ValueEdit::showNumberDialog()
{
    NumberInputDialog dialog(nullptr, QString(), Globals::isSmallPanel(_panel));
    runEntry(this, dialog);
}

void ValueEdit::showFullInputDialog()
{
    InputDialog dialog(false, InputDialogBase::SingleLine, _panel);
    runEntry(this, dialog);
}
