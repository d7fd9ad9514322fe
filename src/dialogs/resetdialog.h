#pragma once

#include <QDialog>
#include <QSize>

class InputDialogBase;
class PavrikPushButton;
class QGridLayout;
class QLabel;

/**
 * A gate in front of a reset: asks for the password of the current role and
 * ends accepted only when it matches. It changes nothing itself; its caller
 * acts on an accepted result. Cancel or Escape end it rejected.
 */
class ResetDialog : public QDialog
{
    Q_OBJECT

public:
    // Never larger than the panel, compact on the smallest one.
    explicit ResetDialog(const QSize &panel, QWidget *parent = nullptr);
    ~ResetDialog() override;

    void setLanguageResources();
    void textChanged(PavrikPushButton *okButton);
    void verifyPassword();

private:
    QGridLayout *_grid = nullptr;
    QLabel *_roleLabel = nullptr;
    QLabel *_promptLabel = nullptr;
    QLabel *_errorLabel = nullptr;
    InputDialogBase *_entry = nullptr;
};
