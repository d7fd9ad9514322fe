#pragma once

#include "dialogs/inputdialogbase.h"

#include <QDialog>
#include <QLineEdit>
#include <QSize>

#include <functional>
#include <optional>

class PavrikPushButton;
class QValidator;

/**
 * The modal text entry: one entry part (editor, letter keyboard, OK and
 * Cancel). OK is enabled exactly while the text is acceptable: not empty
 * (unless empty is allowed), or, when a validator or input mask is set, what
 * the editor accepts. Accepted (1) means OK; the text is then read with text().
 *
 * GUI thread only.
 */
class InputDialog : public QDialog
{
    Q_OBJECT

public:
    // Asked by exec() instead of showing the dialog while set: receives the
    // text the dialog was preset with and returns the text the operator
    // enters and confirms with OK, or no value for Cancel. An answer that OK
    // would refuse (see above) counts as Cancel. The seam through which tests
    // and headless runs answer text entries.
    using AnswerProvider = std::function<std::optional<QString>(const QString &presetText)>;

    // The dialog is never wider than the panel, and takes the small panel's
    // compact entry part on the smallest one.
    InputDialog(bool emptyAllowed, InputDialogBase::EditorType type, const QSize &panel, QWidget *parent = nullptr);
    ~InputDialog() override;

    QString text() const;
    // Sets the text and selects all of it, so the first key replaces it.
    void setText(const QString &text);
    void setInputMask(const QString &mask);
    void setValidator(const QValidator *validator);
    // Password mode masks what is typed; the single-line editor only.
    void setEchoMode(QLineEdit::EchoMode mode);

    // Enables the OK button exactly while the input is acceptable.
    void textChanged(PavrikPushButton *okButton);

    static void setAnswerProvider(AnswerProvider provider);

public slots:
    // Shows the dialog modally, or asks the answer provider when one is set;
    // Accepted (1) after OK, Rejected (0) otherwise.
    int exec() override;

private:
    static AnswerProvider &answerProvider();

    InputDialogBase *_inputBase = nullptr;
    bool _emptyAllowed = false;
};
