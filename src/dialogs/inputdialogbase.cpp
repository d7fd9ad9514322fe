/*
 * Puts one of two editor kinds above the letter keyboard and hides the difference behind a common
 * set of calls. _editor is either a QLineEdit or a LimitedTextEdit, chosen once in setupUi(), and
 * each call casts to find out which. The length limit of the multi-line kind is kept in two
 * places: eventFilter() stops typed keys and insertFromMimeData() cuts pastes and drops, both
 * measuring with room(). A change in either editor leaves as the one signal textChanged().
 */
#include "dialogs/inputdialogbase.h"

#include "core/globals.h"
#include "keyboard/keyboard.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int Spacing = 8;
constexpr int ButtonSpacing = 2;
constexpr int ButtonPadding = 20;
constexpr int LetterPadWidth = 1200;

// A multi-line editor whose operator input stops at a length: a paste or a
// drop is cut to the room that is left.
class LimitedTextEdit : public QTextEdit
{
public:
    explicit LimitedTextEdit(QWidget *parent)
        : QTextEdit(parent)
    {
        setAcceptRichText(false);
    }

    // What may still be inserted in place of the selection.
    int room() const
    {
        // The selection counts as free because an insertion replaces it: 245 characters with 10 of
        // them selected leave 250 - 245 + 10 = 15. The result is negative when the program has set
        // a longer text.
        return InputDialogBase::MaximumTextLength - toPlainText().length() + textCursor().selectedText().length();
    }

protected:
    void insertFromMimeData(const QMimeData *source) override
    {
        if (!source || !source->hasText())
            return;
        // The lower bound matters: with 300 characters set by the program room() is -50, and
        // left() with a negative count would return the whole text.
        const QString text = source->text().left(qMax(0, room()));
        if (!text.isEmpty())
            textCursor().insertText(text);
        ensureCursorVisible();
    }
};

// Backspace and Delete can carry a text of their own in the key event, so without this list a full
// editor could not be shortened. Keys without text, such as Home, pass the filter unlisted.
bool isEditingKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return true;
    default:
        return false;
    }
}

} // namespace

InputDialogBase::InputDialogBase(QWidget *parent, EditorType type, bool small)
    : QWidget(parent)
    , _editorType(type)
{
    // Creates _editor, so it has to come before the casts below.
    setupUi(small);
    if (auto *lineEdit = qobject_cast<QLineEdit *>(_editor)) {
        connect(lineEdit, &QLineEdit::textChanged, this, &InputDialogBase::textChanged);
    } else if (auto *textEdit = qobject_cast<QTextEdit *>(_editor)) {
        connect(textEdit, &QTextEdit::textChanged, this, &InputDialogBase::textChanged);
        // Only the multi-line editor is filtered; the limit does not apply to the single-line one.
        textEdit->installEventFilter(this);
    }
}

InputDialogBase::~InputDialogBase() = default;

void InputDialogBase::setupUi(bool small)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(Spacing);
    // The small screen's letter pad is the panel's width less these two
    // margins: with the style's wider ones the entry would not fit the panel.
    QMargins margins = layout->contentsMargins();
    margins.setLeft(Spacing);
    margins.setRight(Spacing);
    layout->setContentsMargins(margins);
    if (_editorType == MultiLine)
        _editor = new LimitedTextEdit(this);
    else
        _editor = new QLineEdit(this);
    _editor->setObjectName(QStringLiteral("editor"));
    layout->addWidget(_editor);

    // On a panel 1024 wide this gives 1024 - 2 * 8 = 1008, exactly what the side margins set above
    // leave free.
    const int padWidth = small ? Globals::SIZE_MIN.width() - 2 * Spacing : LetterPadWidth;
    _keyboard = new keyboard::KeyBoard(this, keyboard::KeyBoard::MODE_LETTERPAD, padWidth, QSize(), -1, small);
    _keyboard->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(_keyboard);

    const auto makeButton = [this](const QString &caption, const QString &name) {
        auto *button = new PavrikPushButton(this, Style::BLUE_2.name(), Style::WHITE.name(), ButtonPadding,
                                            Style::FONTSIZE_21);
        button->setText(caption);
        button->setObjectName(name);
        button->setMinimumSize(Style::BUTTON_SIZE_PARAMETER_SMALL);
        // Keeps Cancel from becoming the default button, so Enter in the single-line editor can
        // only press OK, and only while OK is enabled.
        button->setAutoDefault(false);
        // A tap must leave the focus, and with it the keyboard's keys, on
        // the editor.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    _okButton = makeButton(tr("OK"), QStringLiteral("acceptBtn"));
    // Starts disabled; the embedding dialog enables it once it has judged the text.
    _okButton->setEnabled(false);
    _okButton->setDefault(true);
    _cancelButton = makeButton(tr("Cancel"), QStringLiteral("rejectBtn"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(ButtonSpacing);
    buttons->addStretch(3);
    buttons->addWidget(_okButton);
    buttons->addWidget(_cancelButton);
    layout->addLayout(buttons);
}

bool InputDialogBase::eventFilter(QObject *watched, QEvent *event)
{
    // LimitedTextEdit has no Q_OBJECT, so qobject_cast cannot tell it from a plain QTextEdit.
    auto *textEdit = dynamic_cast<LimitedTextEdit *>(watched);
    if (textEdit && event->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        // A key that types (a letter, Enter's line break, Tab) needs room; a
        // key that moves or deletes always passes, and so do shortcuts: a
        // paste cuts for itself.
        const bool shortcut = keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        // At 250 characters with nothing selected the room is 0 and a letter is swallowed; with 3
        // selected the room is 3 and the letter replaces them.
        if (!isEditingKey(keyEvent->key()) && !shortcut && !keyEvent->text().isEmpty() && textEdit->room() <= 0)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

QString InputDialogBase::text() const
{
    if (auto *lineEdit = qobject_cast<QLineEdit *>(_editor))
        return lineEdit->text();
    // The static cast holds because setupUi() creates no third kind of editor.
    return static_cast<QTextEdit *>(_editor)->toPlainText();
}

void InputDialogBase::setText(const QString &text)
{
    if (auto *lineEdit = qobject_cast<QLineEdit *>(_editor))
        lineEdit->setText(text);
    else
        static_cast<QTextEdit *>(_editor)->setText(text);
}

// The null for the multi-line editor, like the empty mask below, is what makes InputDialog fall
// back to its plain check for an empty text.
const QValidator *InputDialogBase::validator() const
{
    auto *lineEdit = qobject_cast<QLineEdit *>(_editor);
    return lineEdit ? lineEdit->validator() : nullptr;
}

void InputDialogBase::setValidator(const QValidator *validator)
{
    if (auto *lineEdit = qobject_cast<QLineEdit *>(_editor))
        lineEdit->setValidator(validator);
}

QString InputDialogBase::inputMask() const
{
    auto *lineEdit = qobject_cast<QLineEdit *>(_editor);
    return lineEdit ? lineEdit->inputMask() : QString();
}

void InputDialogBase::setInputMask(const QString &mask)
{
    if (auto *lineEdit = qobject_cast<QLineEdit *>(_editor))
        lineEdit->setInputMask(mask);
}

void InputDialogBase::setEchoMode(QLineEdit::EchoMode mode)
{
    if (auto *lineEdit = qobject_cast<QLineEdit *>(_editor))
        lineEdit->setEchoMode(mode);
}

bool InputDialogBase::hasAcceptableInput() const
{
    auto *lineEdit = qobject_cast<QLineEdit *>(_editor);
    return lineEdit ? lineEdit->hasAcceptableInput() : true;
}

void InputDialogBase::selectAll()
{
    if (auto *lineEdit = qobject_cast<QLineEdit *>(_editor))
        lineEdit->selectAll();
    else
        static_cast<QTextEdit *>(_editor)->selectAll();
}

void InputDialogBase::setSelection(int start, int length)
{
    if (auto *lineEdit = qobject_cast<QLineEdit *>(_editor)) {
        lineEdit->setSelection(start, length);
        return;
    }
    auto *textEdit = static_cast<QTextEdit *>(_editor);
    // The second value is the end position here, not a length.
    const int last = textEdit->document()->characterCount() - 1;
    // The first setPosition() moves cursor and anchor together, the second only the cursor, and
    // the text between them is selected. Both ends are clamped: "abc" counts 4 characters with the
    // closing paragraph mark, so the last position is 3.
    QTextCursor cursor = textEdit->textCursor();
    cursor.setPosition(qBound(0, start, last));
    cursor.setPosition(qBound(0, length, last), QTextCursor::KeepAnchor);
    textEdit->setTextCursor(cursor);
}

InputDialogBase::EditorType InputDialogBase::editorType() const
{
    return _editorType;
}

QWidget *InputDialogBase::editor() const
{
    return _editor;
}

PavrikPushButton *InputDialogBase::okButton() const
{
    return _okButton;
}

PavrikPushButton *InputDialogBase::cancelButton() const
{
    return _cancelButton;
}
