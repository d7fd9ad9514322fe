#pragma once

#include <QLineEdit>
#include <QWidget>

class PavrikPushButton;
class QValidator;

namespace keyboard {
class KeyBoard;
}

/**
 * The entry part of every text entry: an editor (single line or multi-line),
 * the on-screen letter keyboard below it and the OK and Cancel buttons. The
 * keyboard's keys take no focus and type into the focused editor, validator
 * and input mask included. The embedding dialog connects the buttons.
 *
 * The multi-line editor takes at most MaximumTextLength characters from the
 * operator, typed or pasted; text set by the program is not limited.
 */
class InputDialogBase : public QWidget
{
    Q_OBJECT

public:
    enum EditorType { SingleLine = 0, MultiLine = 1 };
    static constexpr int MaximumTextLength = 250;

    // A small panel (1024 x 768) gets the letter pad of its width and the
    // compact keys.
    InputDialogBase(QWidget *parent, EditorType type, bool small);
    ~InputDialogBase() override;

    QString text() const;
    void setText(const QString &text);
    // The single-line editor's; null, empty or ignored for the multi-line one.
    const QValidator *validator() const;
    void setValidator(const QValidator *validator);
    QString inputMask() const;
    void setInputMask(const QString &mask);
    void setEchoMode(QLineEdit::EchoMode mode);
    // Always true for the multi-line editor.
    bool hasAcceptableInput() const;
    void selectAll();
    // Single line: start and length; multi-line: start and end position.
    void setSelection(int start, int length);

    EditorType editorType() const;
    QWidget *editor() const;
    PavrikPushButton *okButton() const;
    PavrikPushButton *cancelButton() const;

signals:
    void textChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupUi(bool small);

    PavrikPushButton *_cancelButton = nullptr;
    PavrikPushButton *_okButton = nullptr;
    EditorType _editorType;
    QWidget *_editor = nullptr;
    keyboard::KeyBoard *_keyboard = nullptr;
};
