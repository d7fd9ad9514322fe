#include "service/paramsdisplaybase.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "parameter/parametermodel.h"
#include "parameter/parameterprovider.h"
#include "parameter/parameterproxymodel.h"
#include "screens/screencontext.h"
#include "widgets/emptynotice.h"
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
// The room a header section keeps beside its title, and the smaller step of
// the header's 16 px font.
constexpr int c_headerPadding = 8;
constexpr int c_smallHeaderFontSize = 13;
constexpr int c_rowHeight = 40;

} // namespace

ParamsDisplayBase::ParamsDisplayBase(ScreenContext &context, QWidget *parent)
    : ParamsPage(parent)
    , _context(context)
    , _parameters(context.providers().parameterProvider())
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
    _view = new PavrikTableView(_context.isSmallPanel(), container);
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
    // A group of numbers the machine has no parameters in says so instead of
    // standing as an empty table.
    _emptyNotice = new EmptyNotice(_view);
    auto *tableRow = new QHBoxLayout;
    tableRow->addWidget(container);
    grid->addLayout(tableRow, 2, 0);
    grid->setRowStretch(2, 1);

    // The frame takes the room the page keeps below its heading.
    delete pageLayout()->takeAt(pageLayout()->count() - 1);
    pageLayout()->addWidget(frame, 1);

    showUnitSystem();
    // The table follows the unit itself: shown and typed lengths change at
    // once, wherever the unit was chosen.
    connect(&_context.settings(), &SettingsService::unitSystemChanged, this, [this]() {
        showUnitSystem();
        emit repopulateModel();
    });
    connect(this, &ParamsDisplayBase::repopulateModel, _model, &ParameterModel::repopulateModel);
    connect(this, &ParamsDisplayBase::repopulateModel, this, [this]() { ++_reloads; });
    connect(_view, &PavrikTableView::digitPadRequested, this, &ParamsDisplayBase::digitPadRequested);
}

ParamsDisplayBase::~ParamsDisplayBase() = default;

void ParamsDisplayBase::showUnitSystem()
{
    _model->setUnitSystem(_context.unitSystem());
    _view->setUnitSystem(_context.unitSystem());
}

void ParamsDisplayBase::retranslate()
{
    ParamsPage::retranslate();
    _emptyNotice->setText(tr("The machine has no parameters in this group."));
}

bool ParamsDisplayBase::showsEmptyNotice() const
{
    return _emptyNotice->isShown();
}

PavrikToolButton *ParamsDisplayBase::addTab(Icon::Name icon, const Ranges &ranges)
{
    auto *button = new PavrikToolButton(this, Style::GREY.name(), Style::BLACK.name(), Style::FONTSIZE_16, QMargins(),
                                        Style::GREEN.name(), Style::GREEN.name());
    button->setIcon(IconProvider().icon(icon, Style::BLACK, Style::GREEN, Style::ICON_SIZE_60));
    button->setIconSize(Style::ICON_SIZE_60);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    button->setCaptionStyle(Qt::ToolButtonTextUnderIcon, _context.isSmallPanel());
    button->setEnabled(!_tabs.isEmpty());
    _tabRow->addWidget(button);
    _tabs.append({button, ranges});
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
    _filter->setUserRole(dx_core::UserRole::USER_ROLE(_context.settings().values().role()));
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
    if (_context.isSmallPanel()) {
        // The header row stays on the small panel: without it value, minimum
        // and maximum are three numbers nobody can tell apart. Its number
        // column keeps its narrow width; the header takes the smaller step
        // of its font where the column's title would not fit at 16 px.
        _view->setColumnWidth(ParameterModel::No, c_smallNumberColumn);
        header->ensurePolished();
        const QString title = _filter->headerData(ParameterModel::No, Qt::Horizontal).toString();
        const bool fits = QFontMetrics(header->font()).horizontalAdvance(title) + c_headerPadding <= c_smallNumberColumn;
        header->setStyleSheet(fits ? QString()
                                   : QStringLiteral("QHeaderView::section { font-size: %1px; }")
                                             .arg(c_smallHeaderFontSize));
    }
}

// A tap on a boolean value toggles it at once; the view's own click handling
// would open an editor instead.
bool ParamsDisplayBase::eventFilter(QObject *watched, QEvent *event)
{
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
