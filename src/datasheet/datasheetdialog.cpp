/*
 * Builds a frameless modal dialog around a stack of five editor pages, which each hold their own
 * copy of the record. setTorvanekData() stores the record here and copies it into the pages;
 * onAccepted() takes back the copy of the shown page and spreads it to the others before it
 * closes. onRejected() leaves the stored record alone, but texts already changed on a page stay
 * there, so the record has to be handed over again before the next opening.
 */
#include "datasheet/datasheetdialog.h"

#include "datasheet/datasheetcontroleditor.h"
#include "datasheet/datasheetdrivesbbeditor.h"
#include "datasheet/datasheetdrivesbgeditor.h"
#include "datasheet/datasheetdrivescbeditor.h"
#include "datasheet/datasheetgeneraleditor.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/pavrikscroller.h"
#include "widgets/style.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int c_spacing = 8;
constexpr int c_height = 600;
constexpr int c_buttonPadding = 20;

// The unchecked cast holds because the constructor puts nothing but DataSheetEditor pages into the
// stack; another kind of widget there would make it undefined behaviour.
DataSheetEditor *editorOf(QWidget *page)
{
    return static_cast<DataSheetEditor *>(page);
}

} // namespace

DataSheetDialog::DataSheetDialog(const QSize &panel, QWidget *parent)
    : QDialog(parent)
    , _panel(panel)
{
    setModal(true);
    // On X11 the bypass flag keeps the window manager from placing the window, so
    // moveToScreenCenter() has to do it.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::BypassWindowManagerHint);
    setObjectName(QStringLiteral("DataSheetDialog"));

    _pages = new QStackedWidget(this);
    // setPage() uses the enum value as stack index, so pages are inserted in ascending order
    // without gaps; a page in another place would open under the wrong name.
    _pages->insertWidget(GeneralPage, new DataSheetGeneralEditor(panel, this));
    _pages->insertWidget(ControlPage, new DataSheetControlEditor(panel, this));
    _pages->insertWidget(DrivesCbPage, new DataSheetDrivesCbEditor(panel, this));
    _pages->insertWidget(DrivesBbPage, new DataSheetDrivesBbEditor(panel, this));
    _pages->insertWidget(DrivesBgPage, new DataSheetDrivesBgEditor(panel, this));
    _pages->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(3);
    buttons->addSpacing(2);
    const auto button = [this](const QString &text) {
        auto *result = new PavrikPushButton(this, Style::BLUE_2.name(), Style::WHITE.name(),
                                            c_buttonPadding, Style::FONTSIZE_21);
        result->setText(text);
        result->setMinimumSize(Style::BUTTON_SIZE_Material);
        return result;
    };
    PavrikPushButton *ok = button(tr("OK"));
    ok->setObjectName(QStringLiteral("acceptBtn"));
    ok->setDefault(true);
    buttons->addWidget(ok);
    PavrikPushButton *cancel = button(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &DataSheetDialog::onAccepted);
    connect(cancel, &QPushButton::clicked, this, &DataSheetDialog::onRejected);

    _content = new QWidget(this);
    auto *contentLayout = new QVBoxLayout(_content);
    contentLayout->setSpacing(c_spacing);
    contentLayout->setContentsMargins(c_spacing, c_spacing, c_spacing, c_spacing);
    contentLayout->addWidget(_pages);
    PavrikScroller scroller;
    _scrollArea = scroller.setupScrollArea(this, _content, nullptr);
    _scrollArea->setStyleSheet(Style::CSS_SCROLLBAR);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(c_spacing);
    layout->setContentsMargins(c_spacing, c_spacing, c_spacing, c_spacing);
    layout->addWidget(_scrollArea);
    layout->addLayout(buttons);
    setStyleSheet(Style::CSS_FULL_SCREEN_DIALOG);
}

DataSheetDialog::~DataSheetDialog() = default;

void DataSheetDialog::setPage(DataSheetDialog::DataSheetPage page)
{
    _pages->setCurrentIndex(page);
}

void DataSheetDialog::setTorvanekData(TorvanekData data)
{
    // The parameter is empty-handed after the move, so the pages are filled from the member.
    _data = std::move(data);
    setTorvanekDataAtEditors(_data);
}

TorvanekData DataSheetDialog::torvanekData() const
{
    return _data;
}

QSize DataSheetDialog::sizeHint() const
{
    // The scroll bar's width is added so that it does not cover the content: 900 for the content
    // and 20 for the bar give 920 by 600.
    return {_content->width() + _scrollArea->verticalScrollBar()->width(), c_height};
}

void DataSheetDialog::onAccepted()
{
    // Only the shown page's corrections count; the others are refilled so
    // that the next opening starts from the same record everywhere.
    _data = editorOf(_pages->currentWidget())->torvanekData();
    setTorvanekDataAtEditors(_data);
    accept();
}

void DataSheetDialog::onRejected()
{
    reject();
}

void DataSheetDialog::resizeEvent(QResizeEvent *)
{
    // Layout settles the content's width, so the hint is read afresh on a resize; the new size
    // also shifts the centre, hence the move afterwards.
    _scrollArea->setMinimumSize(sizeHint());
    moveToScreenCenter();
}

void DataSheetDialog::showEvent(QShowEvent *event)
{
    // The dialog is reused and would otherwise open at the position where the last page was left.
    _scrollArea->verticalScrollBar()->setValue(0);
    QDialog::showEvent(event);
}

void DataSheetDialog::setTorvanekDataAtEditors(TorvanekData data)
{
    // Relies on the page values being consecutive; a page added after DrivesBgPage needs a new
    // upper bound here.
    for (int index = GeneralPage; index <= DrivesBgPage; ++index)
        editorOf(_pages->widget(index))->setTorvanekData(data);
}

// A dialog 1000 wide on a panel 1920 wide goes to x = 460; one wider than the panel gets a
// negative x and sticks out equally on both sides.
void DataSheetDialog::moveToScreenCenter()
{
    // The configured panel, not the physical screen: on the machine they may
    // differ.
    move((_panel.width() - width()) / 2, (_panel.height() - height()) / 2);
}
