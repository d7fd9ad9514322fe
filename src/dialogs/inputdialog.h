#pragma once

#include "dialogs/inputdialogbase.h"

#include <QDialog>

class PavrikPushButton;
class QValidator;

/**
 * The modal text entry: one entry part (editor, letter keyboard, OK and
 * Cancel). OK is enabled exactly while the text is acceptable: not empty
 * (unless empty is allowed), or, when a validator or input mask is set, what
 * the editor accepts. Accepted (1) means OK; the text is then read with text().
 */
class InputDialog : public QDialog
{
    Q_OBJECT

public:
    InputDialog(bool emptyAllowed, InputDialogBase::EditorType type, QWidget *parent = nullptr);
    ~InputDialog() override;

    QString text() const;
    // Sets the text and selects all of it, so the first key replaces it.
    void setText(const QString &text);
    void setInputMask(const QString &mask);
    void setValidator(const QValidator *validator);

    // Enables the OK button exactly while the input is acceptable.
    void textChanged(PavrikPushButton *okButton);

private:
    InputDialogBase *_inputBase = nullptr;
    bool _emptyAllowed = false;
};
