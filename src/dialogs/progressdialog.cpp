/*
 * Builds a modal, frameless box that switches between a busy state and a finished state. The
 * constructor creates the same widgets for both forms, then lays out either the bare bar or the
 * label, bar and button row. Afterwards setText() drives the state by showing and hiding those
 * widgets.
 */
#include "dialogs/progressdialog.h"

#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr QSize MinimumSize{500, 200};
constexpr QSize CompactSize{300, 50};
constexpr int ButtonMinimumWidth = 150;
constexpr int ButtonMaximumWidth = 300;
constexpr int ButtonPadding = 20;

} // namespace

ProgressDialog::ProgressDialog(QWidget *parent, bool compact)
    : QDialog(parent)
    , _compact(compact)
{
    setModal(true);
    // Qt hides a widget when its window flags change, so they are set here, before the box is
    // shown.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::BypassWindowManagerHint);
    setObjectName(QStringLiteral("progressDlg"));
    setMinimumSize(MinimumSize);
    setStyleSheet(Style::CSS_MESSAGEDIALOG);

    _mainLayout = new QVBoxLayout;
    _label = new QLabel(this);
    _busyBar = new QProgressBar(this);
    _buttonRow = new QHBoxLayout;

    _okButton = new PavrikPushButton(this, Style::BLUE_2.name(), Style::WHITE.name(), ButtonPadding,
                                     Style::FONTSIZE_21);
    _okButton->setObjectName(QStringLiteral("acceptBtn"));
    _okButton->setText(tr("OK"));
    _okButton->setMinimumWidth(ButtonMinimumWidth);
    _okButton->setMaximumWidth(ButtonMaximumWidth);
    // Qt runs these two slots in connection order, so accepted() goes out before the box closes.
    connect(_okButton, &QPushButton::clicked, this, &QDialog::accepted);
    connect(_okButton, &QPushButton::clicked, this, &QWidget::close);
    // Hidden until setText() reports the end of the task.
    _okButton->hide();
    _buttonRow->addWidget(_okButton, 0);

    // An empty range makes QProgressBar show a moving busy indicator instead of a percentage.
    _busyBar->setRange(0, 0);
    _label->setWordWrap(true);
    _label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    if (_compact) {
        _label->hide();
        // The button row takes no part; a layout never installed would leak.
        delete _buttonRow;
        // Deleting the row does not delete the button, which is a child of the dialog and stays
        // hidden.
        _buttonRow = nullptr;
        _mainLayout->addWidget(_busyBar);
        _mainLayout->setContentsMargins(0, 0, 0, 0);
        setContentsMargins(0, 0, 0, 0);
        setMinimumSize(CompactSize);
        _busyBar->setFixedSize(CompactSize);
        setFixedSize(CompactSize);
        setAttribute(Qt::WA_TranslucentBackground);
    } else {
        _mainLayout->addWidget(_label, 0);
        _mainLayout->addWidget(_busyBar, 0);
        _mainLayout->addLayout(_buttonRow, 1);
    }
    setLayout(_mainLayout);
    style()->polish(this);
}

ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::setText(const QString &text, bool busy)
{
    _label->setText(text);
    _busyBar->setVisible(busy);
    // The compact form has neither text nor button to show.
    if (!_compact)
        _okButton->setVisible(!busy);
    // The minimum size still holds, so short text leaves the full form at 500 x 200; the compact
    // form is fixed at 300 x 50.
    adjustSize();
    style()->polish(this);
}
