#pragma once

#include "dialogs/inputdialogbase.h"

#include <QSize>

class QDialog;
class QGridLayout;
class QLabel;

/**
 * The common frame of the role change, password change and reset dialogs: a
 * modal, frameless dialog on blue ground, a grid of labels above a masked
 * single-line entry part with the letter keyboard, no larger than the panel.
 */
class PasswordPrompt
{
public:
    // Builds the frame on `dialog` around `grid` (named `gridName`) and
    // returns the entry part, its editor focused and masked, no larger than
    // the panel.
    static InputDialogBase *build(QDialog *dialog, QGridLayout *grid, const QString &gridName, const QSize &panel);
    // A label of the grid, at least 30 pixels high and vertically centred.
    static QLabel *addLabel(QDialog *dialog, QGridLayout *grid, const QString &name, int row, int column,
                            int columnSpan = 1);
    // Shows the error and selects the entry for overtyping.
    static void showWrongPassword(QLabel *errorLabel, InputDialogBase *entry, const QString &text);
};
