/*
 * Builds a strip of five icon buttons, places it over a table cell and turns taps into signals.
 * The four row actions go through choose(), which records the action and then emits
 * signalRowSelected(), so the owner learns which one it was by calling getState(). Closing has its
 * own signal and records nothing. Construction runs in a fixed order: setupUi() creates the
 * buttons, the connections use them, and placeOnCell() sets their final size.
 */
#include "dialogs/rowmodifyselector.h"

#include "dialogs/stepbuttons.h"
#include "widgets/style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>

namespace {

// Buttons are one and a half times as wide as high.
QSize buttonSizeFor(int height)
{
    // The fraction is cut off: a height of 33 gives 49.5 and so a width of 49.
    return QSize(int(height * 1.5), height);
}

} // namespace

RowModifySelector::RowModifySelector(QWidget *parent, QRect cell)
    : QWidget(parent)
    , _cell(cell)
{
    setupUi();
    connect(_copyButton, &QToolButton::clicked, this, &RowModifySelector::buttonCopyRowPressed);
    connect(_insertCopiedButton, &QToolButton::clicked, this, &RowModifySelector::buttonInsertRowPressed);
    connect(_insertNewButton, &QToolButton::clicked, this, &RowModifySelector::buttonInsertRowNewPressed);
    connect(_deleteButton, &QToolButton::clicked, this, &RowModifySelector::buttonDeleteRowPressed);
    connect(_closeButton, &QToolButton::clicked, this, &RowModifySelector::buttonClosePressed);
    // Placed once: painting must not move the strip, or every repaint of the
    // table would undo a geometry its owner gave it.
    placeOnCell();
}

RowModifySelector::~RowModifySelector() = default;

void RowModifySelector::setupUi()
{
    setObjectName(QStringLiteral("RowModifySelector"));
    setStyleSheet(Style::CSS_PROCESSTABLESELECTOR);
    const QSize buttonSize = buttonSizeFor(height());

    _mainLayout = new QGridLayout(this);
    _mainLayout->setObjectName(QStringLiteral("layoutMain"));
    _mainLayout->setSpacing(0);
    _mainLayout->setContentsMargins(0, 0, 0, 0);

    QSizePolicy expanding(QSizePolicy::Expanding, QSizePolicy::Expanding);
    expanding.setHorizontalStretch(0);
    expanding.setVerticalStretch(0);
    // Has to come before the first setupButton(), which needs both the frame and the button layout
    // that this call fills in.
    _frame = stepbuttons::createFrame(this, expanding, _buttonLayout);

    // The order of these calls is the order of the buttons in the strip.
    _copyButton = setupButton(QStringLiteral("BTN_CopyRow"), expanding);
    _insertNewButton = setupButton(QStringLiteral("BTN_InsertRowNew"), expanding);
    _insertCopiedButton = setupButton(QStringLiteral("BTN_InsertRow"), expanding);
    _deleteButton = setupButton(QStringLiteral("BTN_DeleteRow"), expanding);
    _closeButton = setupButton(QStringLiteral("BTN_Close"), expanding);

    using stepbuttons::offIcon;
    _copyButton->setIcon(offIcon(Icon::RowCopy));
    _insertNewButton->setIcon(offIcon(Icon::RowInsert));
    _insertCopiedButton->setIcon(offIcon(Icon::RowPaste));
    _deleteButton->setIcon(offIcon(Icon::RowDelete));
    _closeButton->setIcon(offIcon(Icon::Cancel));
    // There is nothing to paste until the owner reports a copied row through
    // setCopiedRowAvailable().
    _insertCopiedButton->setEnabled(false);

    _mainLayout->addWidget(_frame, 0, 0);
    // Provisional only: the constructor replaces this size in placeOnCell().
    resize(buttonSize.width() * c_buttonCount, buttonSize.height());
}

QToolButton *RowModifySelector::setupButton(const QString &name, QSizePolicy sizePolicy)
{
    auto *button = new QToolButton(_frame);
    button->setObjectName(name);
    button->setSizePolicy(sizePolicy);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    _buttonLayout->addWidget(button);
    return button;
}

// Only the cell's position and height count; its width does not limit the strip. A cell at 0,0 of
// 60 x 40 shrinks to 52 x 32 at 4,4, which gives icons of 48 x 32 and a strip 240 wide. The cell
// must be higher than twice the inset to leave the buttons any height.
void RowModifySelector::placeOnCell()
{
    const QRect inner = _cell.adjusted(c_cellInset, c_cellInset, -c_cellInset, -c_cellInset);
    const QSize iconSize = buttonSizeFor(inner.height());
    setGeometry(inner.x(), inner.y(), iconSize.width() * c_buttonCount, inner.height());
    for (QToolButton *button : {_copyButton, _insertNewButton, _insertCopiedButton, _deleteButton, _closeButton})
        button->setIconSize(iconSize);
}

int RowModifySelector::getState()
{
    return _state;
}

void RowModifySelector::setCopiedRowAvailable(bool available)
{
    _insertCopiedButton->setEnabled(available);
}

void RowModifySelector::choose(State state)
{
    // Set before the signal, so that a slot called directly by it already reads the new action
    // from getState().
    _state = state;
    emit signalRowSelected();
}

void RowModifySelector::buttonCopyRowPressed()
{
    choose(CopyRow);
}

void RowModifySelector::buttonInsertRowPressed()
{
    choose(InsertCopiedRow);
}

void RowModifySelector::buttonInsertRowNewPressed()
{
    choose(InsertNewRow);
}

void RowModifySelector::buttonDeleteRowPressed()
{
    choose(DeleteRow);
}

// Leaves the state as it was, so getState() does not tell a close from an earlier choice.
void RowModifySelector::buttonClosePressed()
{
    emit signalRowCloseRequest();
}
