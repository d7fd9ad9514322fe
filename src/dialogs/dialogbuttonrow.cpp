/*
 * Builds both buttons in one size and colour scheme and places them after a stretch, which pushes
 * them to the right.
 */
#include "dialogs/dialogbuttonrow.h"

#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QHBoxLayout>

namespace {

constexpr int c_padding = 20;

PavrikPushButton *dialogButton(QWidget *dialog, const QString &text, const QString &name)
{
    auto *button = new PavrikPushButton(dialog, Style::BLUE_2.name(), Style::WHITE.name(), c_padding,
                                        Style::FONTSIZE_21);
    button->setText(text);
    button->setObjectName(name);
    button->setFixedSize(Style::BUTTON_SIZE_Material);
    return button;
}

} // namespace

DialogButtonRow DialogButtonRow::create(QWidget *dialog, const QString &okText, const QString &cancelText)
{
    DialogButtonRow row;
    row.ok = dialogButton(dialog, okText, QStringLiteral("acceptBtn"));
    row.cancel = dialogButton(dialog, cancelText, QStringLiteral("cancelBtn"));
    // Created without a parent: the calling dialog has to add it to its own layout. The buttons
    // already belong to the dialog.
    row.layout = new QHBoxLayout;
    row.layout->addStretch();
    row.layout->addWidget(row.ok);
    row.layout->addWidget(row.cancel);
    return row;
}
