#include "widgets/signallineedit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

const QString c_minus = QStringLiteral("-");

} // namespace

SignalLineEdit::SignalLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

SignalLineEdit::~SignalLineEdit() = default;

void SignalLineEdit::setRevertToInitialText(bool revert)
{
    _revertToInitialText = revert;
}

QString SignalLineEdit::textOnEntry() const
{
    return _textOnEntry;
}

bool SignalLineEdit::isCommitKey(int key) const
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QString SignalLineEdit::signToggled(const QString &text) const
{
    return text.startsWith(c_minus) ? text.mid(1) : c_minus + text;
}

void SignalLineEdit::setValueText(const QString &text)
{
    _textOnEntry = text;
    setText(text);
}

void SignalLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // A finger cannot place a cursor precisely; a tap offers the whole value
    // for replacement instead.
    selectAll();
    event->accept();
}

void SignalLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_plusminus) {
        setText(signToggled(text()));
        if (!_typing)
            selectAll();
        event->accept();
        return;
    }

    const bool commit = isCommitKey(event->key());
    if (!_typing && !commit)
        setText(text().startsWith(c_minus) ? c_minus : QString());
    _typing = true;

    QLineEdit::keyPressEvent(event);

    if (commit) {
        selectAll();
        // A text the validator could not accept, even after its fixup, was
        // not committed: it must not become the value that leaving restores.
        if (hasAcceptableInput())
            _textOnEntry = text();
        _typing = false;
    }
}

void SignalLineEdit::focusInEvent(QFocusEvent *event)
{
    emit focused();
    emit digitPadRequested();
    _typing = false;
    _textOnEntry = text();
    QLineEdit::focusInEvent(event);
}

void SignalLineEdit::focusOutEvent(QFocusEvent *event)
{
    _typing = false;
    if (_revertToInitialText)
        setText(_textOnEntry);
    QLineEdit::focusOutEvent(event);
}
