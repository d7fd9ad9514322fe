#include "service/paramsdisplaybase.h"

#include "core/pavriksettings.h"
#include "parameter/parametermodel.h"
#include "parameter/parameterprovider.h"
#include "parameter/parameterproxymodel.h"
#include "widgets/iconprovider.h"
#include "widgets/pavriktableview.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// Columns are sized over every parameter, so that they keep their widths
// from tab to tab.
const ParamsDisplayBase::Ranges c_allParameters{{0.0, 999.0}};
constexpr int c_smallNumberColumn = 60;
constexpr int c_rowHeight = 40;
// Two lines of the small panel's tab captions.
constexpr int c_captionFontSize = 14;
constexpr int c_captionHeight = 38;
constexpr int c_captionInset = 2;

} // namespace

ParamsDisplayBase::ParamsDisplayBase(QSharedPointer<ParameterProvider> parameters, QWidget *parent)
    : ParamsPage(parent)
    , _parameters(std::move(parameters))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setStyleSheet(Style::CSS_PARAMETER_LIST);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FR_Parameters"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    _tabRow = new QHBoxLayout;
    grid->addLayout(_tabRow, 0, 0);
    auto *lineRow = new QHBoxLayout;
    lineRow->setContentsMargins(9, 0, 9, 0);
    auto *line = new QFrame(frame);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("border:none; background-color: %1;").arg(Style::BLACK.name()));
    lineRow->addWidget(line);
    grid->addLayout(lineRow, 1, 0);

    _model = new ParameterModel(_parameters, this);
    _filter = new ParameterProxyModel(this);
    _filter->setSourceModel(_model);
    _filter->sort(ParameterModel::No, Qt::AscendingOrder);

    auto *container = new QWidget(frame);
    container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    container->setContentsMargins(0, 0, 0, 0);
    auto *box = new QVBoxLayout(container);
    box->setContentsMargins(0, 0, 0, 0);
    _view = new PavrikTableView(container);
    _view->setObjectName(QStringLiteral("TV_Parameters"));
    _view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    _view->setModel(_filter);
    _view->setEditTriggers(QAbstractItemView::CurrentChanged);
    _view->setSelectionMode(QAbstractItemView::NoSelection);
    _view->viewport()->installEventFilter(this);
    _view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    _view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    _view->verticalHeader()->setDefaultSectionSize(c_rowHeight);
    _view->verticalHeader()->hide();
    _view->setShowGrid(false);
    box->addWidget(_view);
    auto *tableRow = new QHBoxLayout;
    tableRow->addWidget(container);
    grid->addLayout(tableRow, 2, 0);
    grid->setRowStretch(2, 1);

    // The frame takes the room the page keeps below its heading.
    delete pageLayout()->takeAt(pageLayout()->count() - 1);
    pageLayout()->addWidget(frame, 1);

    connect(this, &ParamsDisplayBase::repopulateModel, _model, &ParameterModel::repopulateModel);
    connect(this, &ParamsDisplayBase::repopulateModel, this, [this]() { ++_reloads; });
    connect(_view, &PavrikTableView::digitPadRequested, this, &ParamsDisplayBase::digitPadRequested);
}

ParamsDisplayBase::~ParamsDisplayBase() = default;

PavrikToolButton *ParamsDisplayBase::addTab(Icon::Name icon, const Ranges &ranges)
{
    const bool small = PavrikSettings().isSmallPanel();
    // The small panel's caption stands in the button's bottom padding.
    auto *button = new PavrikToolButton(this, Style::GREY.name(), Style::BLACK.name(), Style::FONTSIZE_16,
                                        small ? QMargins(0, 0, 0, c_captionHeight) : QMargins(),
                                        Style::GREEN.name(), Style::GREEN.name());
    const QSize iconSize = small ? Style::ICON_SIZE_40 : Style::ICON_SIZE_60;
    button->setIcon(IconProvider().icon(icon, Style::BLACK, Style::GREEN, iconSize));
    button->setIconSize(iconSize);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    QLabel *caption = nullptr;
    if (small) {
        button->centerIcon(true);
        caption = new QLabel(button);
        caption->setObjectName(QStringLiteral("LB_TabCaption"));
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Taps go to the button beneath; a chosen (disabled) tab's caption
        // is green like the large panel's label.
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        caption->setStyleSheet(QStringLiteral("QLabel { background-color: transparent; color: %1; font-size: %2px; }"
                                              " QLabel:disabled { color: %3; }")
                                       .arg(Style::BLACK.name())
                                       .arg(c_captionFontSize)
                                       .arg(Style::GREEN.name()));
        // Placed by hand at every resize: a layout in the button would
        // decide the button's own size.
        button->installEventFilter(this);
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    button->setEnabled(!_tabs.isEmpty());
    _tabRow->addWidget(button);
    _tabs.append({button, ranges, caption});
    return button;
}

void ParamsDisplayBase::selectTab(PavrikToolButton *button)
{
    for (const Tab &tab : qAsConst(_tabs)) {
        tab.button->setEnabled(tab.button != button);
        if (tab.button == button)
            _filter->setIndexRangeFilter(tab.ranges);
    }
}

void ParamsDisplayBase::setTabText(PavrikToolButton *button, const QString &text)
{
    button->setText(text);
    for (const Tab &tab : qAsConst(_tabs)) {
        if (tab.button == button && tab.caption)
            tab.caption->setText(text);
    }
}

void ParamsDisplayBase::updateUi()
{
    for (const Tab &tab : qAsConst(_tabs)) {
        if (!tab.button->isEnabled())
            _filter->setIndexRangeFilter(tab.ranges);
    }
}

void ParamsDisplayBase::showEvent(QShowEvent *event)
{
    ParamsPage::showEvent(event);
    const Ranges chosen = _filter->indexRangeFilter();
    _filter->setIndexRangeFilter(c_allParameters);
    updateColumnWidth();
    _filter->setUserRole(dx_core::UserRole::USER_ROLE(PavrikSettings().role()));
    _filter->setIndexRangeFilter(chosen);
    updateUi();
}

void ParamsDisplayBase::updateColumnWidth()
{
    QHeaderView *header = _view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    _view->resizeColumnsToContents();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(ParameterModel::Name, QHeaderView::Stretch);
    if (PavrikSettings().isSmallPanel()) {
        header->hide();
        _view->setColumnWidth(ParameterModel::No, c_smallNumberColumn);
    }
}

// A tap on a boolean value toggles it at once; the view's own click handling
// would open an editor instead. The small panel's tab captions follow their
// buttons' sizes.
bool ParamsDisplayBase::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        for (const Tab &tab : qAsConst(_tabs)) {
            if (tab.button == watched && tab.caption) {
                tab.caption->setGeometry(c_captionInset, tab.button->height() - c_captionHeight,
                                         tab.button->width() - 2 * c_captionInset, c_captionHeight);
            }
        }
    }
    if (watched == _view->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const QModelIndex index = _view->indexAt(static_cast<QMouseEvent *>(event)->pos());
        if (_view->setBoolData(_filter, index)) {
            _view->clearSelection();
            _view->selectRow(index.row());
            _view->update(index);
            return true;
        }
    }
    return ParamsPage::eventFilter(watched, event);
}
