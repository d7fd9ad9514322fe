/*
 * Wraps a SheetPositionView and a close button in a frameless dialog that stays on top without
 * blocking the rest of the program. The setters only forward to the view, which does all
 * calculation and drawing. Since the view builds its piece text when the index is set,
 * setContinuousPiece has to come before setCurrentPieceIndex to affect that text.
 */
#include "animation/sheetpositiondialog.h"

#include "animation/sheetpositionview.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

SheetPositionDialog::SheetPositionDialog(const std::shared_ptr<Pipeline> &pipeline, QWidget *parent)
    : QDialog(parent)
{
    setModal(false);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("sheetPositionDialog"));
    setContentsMargins(0, 0, 0, 0);
    setStyleSheet(Style::CSS_FULL_SCREEN_DIALOG_BLUE);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    _view = new SheetPositionView(pipeline, this);
    _view->setObjectName(QStringLiteral("contentWidget"));
    _view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    _closeButton = new PavrikPushButton(this, Style::BLUE_2.name(), Style::WHITE.name(), 20, Style::FONTSIZE_21);
    _closeButton->setFixedSize(Style::BUTTON_SIZE_Material);
    _closeButton->setObjectName(QStringLiteral("closeBtn"));

    auto *buttonRow = new QWidget(this);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    auto *rowLayout = new QHBoxLayout(buttonRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch takes up the free width and pushes the button to the end of the row.
    rowLayout->addStretch(1);
    rowLayout->addWidget(_closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(16, 16, 16, 16);
    // With stretch 1000 against 0, extra height goes to the picture and the button row keeps its
    // own height.
    layout->addWidget(_view, 1000);
    layout->addWidget(buttonRow, 0);

    // Both ways of closing end in accept, so a caller cannot tell them apart by the result.
    connect(_view, &SheetPositionView::clicked, this, &QDialog::accept);
    connect(_closeButton, &PavrikPushButton::clicked, this, &QDialog::accept);
    setLanguageResources();
}

SheetPositionDialog::~SheetPositionDialog() = default;

void SheetPositionDialog::setCurrentPieceIndex(int index)
{
    _view->setCurrentPieceIndex(index);
}

void SheetPositionDialog::setContinuousPiece(bool continuous)
{
    _view->setContinuousPiece(continuous);
}

void SheetPositionDialog::changeEvent(QEvent *event)
{
    // The button text is fixed when it is set, so a language switch at run time has to set it
    // again.
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    QDialog::changeEvent(event);
}

void SheetPositionDialog::setLanguageResources()
{
    _closeButton->setText(tr("Close"));
}
