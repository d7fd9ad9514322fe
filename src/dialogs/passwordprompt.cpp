/*
 * Supplies the shared construction steps for password dialogs. build() sets up the window, the
 * entry part and the layouts, after which the caller fills its grid through addLabel() and
 * connects the entry's signals itself. Nothing is kept here between calls; the dialog's widget
 * tree owns what is created.
 */
#include "dialogs/passwordprompt.h"

#include "core/globals.h"
#include "widgets/style.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int OuterSpacing = 8;
constexpr int GridMargin = 5;
constexpr int GridSpacing = 10;
constexpr int LabelMinimumHeight = 30;

} // namespace

InputDialogBase *PasswordPrompt::build(QDialog *dialog, QGridLayout *grid, const QString &gridName, const QSize &panel)
{
    dialog->setModal(true);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                           | Qt::BypassWindowManagerHint);
    auto *entry = new InputDialogBase(dialog, InputDialogBase::SingleLine, Globals::isSmallPanel(panel));
    // The added rule makes all labels in the dialog white unless a label has its own style sheet.
    dialog->setStyleSheet(Style::CSS_FULL_SCREEN_DIALOG_BLUE
                          + QStringLiteral("QLabel {color: %1; }").arg(Style::WHITE.name()));
    dialog->setMaximumSize(panel);

    auto *outer = new QVBoxLayout;
    outer->setSpacing(OuterSpacing);
    outer->setContentsMargins(0, 0, 0, 0);
    grid->setObjectName(gridName);
    grid->setContentsMargins(GridMargin, GridMargin, GridMargin, GridMargin);
    grid->setSpacing(GridSpacing);
    outer->addLayout(grid, 0);
    outer->addWidget(entry, 0);
    // Never shown in the clear, not even while typed.
    entry->setEchoMode(QLineEdit::Password);
    entry->editor()->setFocus();
    // The dialog must not have a layout yet, as Qt refuses a second one. This call also gives the
    // nested grid its place in the dialog.
    dialog->setLayout(outer);
    return entry;
}

QLabel *PasswordPrompt::addLabel(QDialog *dialog, QGridLayout *grid, const QString &name, int row, int column,
                                 int columnSpan)
{
    auto *label = new QLabel(dialog);
    label->setObjectName(name);
    label->setMinimumHeight(LabelMinimumHeight);
    label->setAlignment(Qt::AlignVCenter);
    grid->addWidget(label, row, column, 1, columnSpan);
    return label;
}

void PasswordPrompt::showWrongPassword(QLabel *errorLabel, InputDialogBase *entry, const QString &text)
{
    errorLabel->setText(text);
    // The rejected text stays selected instead of being cleared, so the next key replaces it.
    entry->selectAll();
    entry->editor()->setFocus();
}
