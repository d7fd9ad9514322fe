/*
 * Shows two materials side by side and returns the operator's choice between them as the dialog
 * result. Accepted stands for renaming the imported material, Rejected for assigning the existing
 * one, so Rejected is an answer here and not a cancel. The dialog changes no material itself; the
 * caller acts on the result. Each setter fills its own panel and unlocks the button below it, so
 * both have to be called before the operator has the full choice.
 */
#include "dialogs/materialcomparisondialog.h"

#include "dialogs/materialproperties.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Shared by the question and the column titles, so that they look alike: %1 is the background
// colour and %2 the text colour.
QString labelSheet()
{
    return QStringLiteral("QWidget {     background-color: %1;    color: %2; } ")
        .arg(Style::BLUE.name(), Style::WHITE.name());
}

QLabel *columnTitle(const QString &text)
{
    auto *label = new QLabel(text);
    label->setContentsMargins(16, 8, 16, 8);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(labelSheet());
    return label;
}

// Created disabled and without a parent: showSide() enables the button once its side has a
// material, and the grid's container becomes its parent.
PavrikPushButton *answerButton(const QString &text, const QString &name)
{
    auto *button = new PavrikPushButton(nullptr, Style::BLUE_2.name(), Style::WHITE.name(), 20, Style::FONTSIZE_21);
    button->setText(text);
    button->setObjectName(name);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    button->setStyleSheet(Style::CSS_BUTTON_BLUE);
    button->setEnabled(false);
    return button;
}

// A null material is passed on to the panel as well, and it locks the button again, so an answer
// cannot refer to a side without a material.
void showSide(MaterialProperties *panel, PavrikPushButton *button, const QSharedPointer<Material> &material)
{
    panel->setMaterial(material);
    button->setEnabled(!material.isNull());
}

} // namespace

MaterialComparisonDialog::MaterialComparisonDialog(bool small, QWidget *parent)
    : QDialog(parent)
{
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::BypassWindowManagerHint);
    setStyleSheet(Style::CSS_FULL_SCREEN_DIALOG_BLUE);

    auto *text = new QLabel(tr("These materials have the same name but different values.\n\n"
                               "Rename the imported material or assign the existing material to the imported "
                               "profile?"));
    text->setWordWrap(true);
    text->setContentsMargins(16, 8, 16, 16);
    text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    text->setStyleSheet(labelSheet());

    _importedPanel = new MaterialProperties(small);
    _importedPanel->setObjectName(QStringLiteral("importedPanel"));
    _existingPanel = new MaterialProperties(small);
    _existingPanel->setObjectName(QStringLiteral("existingPanel"));
    _renameButton = answerButton(tr("Rename Imported Material"), QStringLiteral("acceptBtn"));
    _assignButton = answerButton(tr("Assign Existing Material"), QStringLiteral("rejectBtn"));

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    // Row 2 holds the two panels and is the only one given a stretch, so spare height goes to the
    // values first.
    grid->setRowStretch(2, 20);
    grid->addWidget(text, 0, 0, 1, 2);
    grid->addWidget(columnTitle(tr("Imported Material")), 1, 0);
    grid->addWidget(columnTitle(tr("Existing Material")), 1, 1);
    grid->addWidget(_importedPanel, 2, 0);
    grid->addWidget(_existingPanel, 2, 1);
    grid->addWidget(_renameButton, 3, 0);
    grid->addWidget(_assignButton, 3, 1);

    auto *container = new QWidget;
    container->setAttribute(Qt::WA_StyledBackground);
    container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    container->setContentsMargins(0, 0, 0, 0);
    container->setObjectName(QStringLiteral("materialcomparisonwidget"));
    // The rule names this one widget by its object name. A plain QWidget rule would also colour
    // the panels and buttons inside it.
    container->setStyleSheet(
        QStringLiteral("QWidget#materialcomparisonwidget {     background-color: %1;} ").arg(Style::BLUE.name()));
    // Makes the container the parent of the widgets in the grid, which were created without one.
    container->setLayout(grid);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(container, 10);

    connect(_renameButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(_assignButton, &QPushButton::clicked, this, &QDialog::reject);
}

MaterialComparisonDialog::~MaterialComparisonDialog() = default;

void MaterialComparisonDialog::setImportedMaterial(QSharedPointer<Material> material)
{
    showSide(_importedPanel, _renameButton, material);
}

void MaterialComparisonDialog::setExistingMaterial(QSharedPointer<Material> material)
{
    showSide(_existingPanel, _assignButton, material);
}
