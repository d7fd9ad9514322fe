#include "modes/jobbaseview.h"

#include "core/logfilelogger.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/jobstartcheck.h"
#include "machine/machinenodebase.h"
#include "modes/processdelegate.h"
#include "modes/processheaderview.h"
#include "modes/processmodel.h"
#include "navigation/easysidemenu.h"
#include "navigation/progresssidemenu.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "profile/profiledescriptor.h"
#include "screens/screencontext.h"
#include "widgets/style.h"
#include "widgets/touchitemview.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int c_stripeWidth = 10;
constexpr int c_headerHeight = 60;
constexpr int c_rowHeight = 80;
constexpr int c_sideMenuWidth = 372;
constexpr int c_sideMenuWidthSmall = 260;

} // namespace

using PT = process::ProcessTable;

JobBaseView::JobBaseView(ScreenContext &context, const std::shared_ptr<Pipeline> &pipeline, QWidget *parent)
    : QWidget(parent)
    , _context(context)
    , _pipeline(pipeline)
    , _jobProcess(context.machineNode(), context.jobNode())
{
    _model = new process::ProcessModel(context, this);
    _delegate = new process::ProcessDelegate(context.isSmallPanel(), this);
    _header = new process::ProcessHeaderView(context, Qt::Horizontal, this);
    setupUi();

    // Made in their stack: moved there afterwards, each menu would be styled
    // anew with all its keys.
    _easySideMenu = new navigation::EasySideMenu(context, _sideMenus);
    _progressSideMenu = new ProgressSideMenu(context.providers(), context.settings(), context.isSmallPanel(), _sideMenus);
    _sideMenus->addWidget(_easySideMenu);
    _sideMenus->addWidget(_progressSideMenu);
    _sideMenus->setCurrentWidget(_easySideMenu);

    setupScroller();

    _tableView->verticalScrollBar()->hide();
    _tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _tableView->verticalScrollBar()->setFixedWidth(0);
    _tableView->setHorizontalHeader(_header);
    _tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    _tableView->horizontalHeader()->setFixedHeight(c_headerHeight);
    _tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    _tableView->verticalHeader()->setDefaultSectionSize(c_rowHeight);
    _tableView->setStyleSheet(Style::CSS_PROCESSTABLE);
    _tableView->setShowGrid(false);
    _tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    _tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    _tableView->setFocusPolicy(Qt::NoFocus);
    _tableView->setModel(_model);
    _tableView->setItemDelegate(_delegate);
    _tableView->setEditTriggers(QAbstractItemView::AllEditTriggers);
    QPalette palette = _tableView->palette();
    palette.setColor(QPalette::Highlight, Style::GREY);
    palette.setColor(QPalette::HighlightedText, Style::BLACK);
    _tableView->setPalette(palette);

    using navigation::EasySideMenu;
    connect(_easySideMenu, &EasySideMenu::createProfileRequested, this, &JobBaseView::createProfileRequested);
    connect(_easySideMenu, &EasySideMenu::deleteProfileRequested, this, &JobBaseView::deleteProfileRequested);
    connect(_easySideMenu, &EasySideMenu::saveProfileRequested, this, &JobBaseView::saveProfileRequested);
    connect(_easySideMenu, &EasySideMenu::saveProfileAsRequested, this, &JobBaseView::saveProfileAsRequested);
    connect(_easySideMenu, &EasySideMenu::lengthChangeRequested, this, &JobBaseView::lengthChangeRequested);
    connect(_easySideMenu, &EasySideMenu::coatingChangeRequested, this, &JobBaseView::coatingChangeRequested);
    connect(_easySideMenu, &EasySideMenu::profileModified, this, &JobBaseView::profileModified);
    connect(_easySideMenu, &EasySideMenu::precutChangeRequested, this, &JobBaseView::precutChanged);

    using process::ProcessDelegate;
    connect(_delegate, &ProcessDelegate::returnPressed, this, &JobBaseView::slot_TableDelegate_returnPressed);
    connect(_delegate, &ProcessDelegate::closeEditor, this, &JobBaseView::slot_TableDelegate_editorClosed);
    connect(_delegate, &ProcessDelegate::currentRowChanged, this, &JobBaseView::slot_TableDelegate_currentRowChanged);
    connect(_delegate, &ProcessDelegate::digitPadRequested, _easySideMenu, &EasySideMenu::expandDigitPad);
    connect(_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &JobBaseView::slot_TableView_selectionChanged);
    connectDataChanged();
    connect(_model, &process::ProcessModel::rowInserted, this, &JobBaseView::onRowInserted);
    connect(_model, &process::ProcessModel::rowRemoved, this, &JobBaseView::onRowRemoved);
    connect(_model, &process::ProcessModel::setDataCalled, this, &JobBaseView::rewriteIfRequested);
    connect(this, &JobBaseView::controlTypeChanged, _model, &process::ProcessModel::controlTypeChanged);

    using machine::MachineNodeBase;
    MachineNodeBase *node = &context.machineNode();
    connect(node, &MachineNodeBase::backgaugeDistanceChanged, _progressSideMenu,
            &ProgressSideMenu::updateBackgaugeDistance);
    connect(node, &MachineNodeBase::upperBeamClearanceChanged, _progressSideMenu,
            &ProgressSideMenu::updateUpperBeamClearance);
    connect(node, &MachineNodeBase::bendingBeamAdjustChanged, _progressSideMenu,
            &ProgressSideMenu::updateBendingBeamAdjustment);
    connect(node, &MachineNodeBase::stampIndexChanged, _progressSideMenu,
            [menu = _progressSideMenu](int stamp) { menu->updateBendingStep(0, stamp); });
    connect(node, &MachineNodeBase::lightBarrierStatus, _progressSideMenu, &ProgressSideMenu::updateLightBarrierStatus);
}

JobBaseView::~JobBaseView()
{
    disconnectDataChanged();
    for (const QMetaObject::Connection &connection : qAsConst(_jobConnections))
        disconnect(connection);
}

void JobBaseView::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("JobBaseView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: none; }").arg(Style::GREY.name()));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frame->setStyleSheet(QStringLiteral("QFrame { background-color: %1; }").arg(Style::GREY.name()));
    auto *grid = new QGridLayout(frame);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    // The grey stripes run along the header only (resizeEvent).
    const auto stripe = [frame, grid](int column, QLabel *&label) {
        auto *box = new QVBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        label = new QLabel(frame);
        label->setFixedWidth(c_stripeWidth);
        label->setStyleSheet(QStringLiteral("QLabel {  background-color: %1; }").arg(Style::GREY_3.name()));
        box->addWidget(label);
        box->addItem(new QSpacerItem(c_stripeWidth, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));
        grid->addLayout(box, 0, column);
    };
    stripe(0, _leftStripe);
    _tableView = new QTableView(frame);
    _tableView->setObjectName(QStringLiteral("TV_Processes"));
    grid->addWidget(_tableView, 0, 1);
    stripe(2, _rightStripe);

    _sideMenus = new QStackedWidget(this);
    _sideMenus->setFixedWidth(sideMenuWidth());
    layout->addWidget(frame, 4);
    layout->addWidget(_sideMenus, 1);
}

void JobBaseView::setupScroller()
{
    _tableView->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    touchitemview::grabKineticScrolling(_tableView);
    _tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    _tableView->setAutoScroll(true);
    connect(QScroller::scroller(_tableView), &QScroller::stateChanged, this, &JobBaseView::scrollStateChanged);
}

void JobBaseView::scrollStateChanged(QScroller::State state)
{
    if (state == QScroller::Inactive)
        adjustView();
}

// Snaps the kinetic scroll to whole rows.
void JobBaseView::adjustView()
{
    QScroller *scroller = QScroller::scroller(_tableView);
    const int h = _tableView->rowHeight(0);
    if (!_tableView->indexAt(QPoint(0, _tableView->height() - 1)).isValid()) {
        scroller->scrollTo(QPointF(0, h * _model->rowCount()));
        return;
    }
    const QModelIndex top = _tableView->indexAt(QPoint(0, 0));
    const QModelIndex below = _tableView->indexAt(QPoint(0, h));
    if (top == below)
        return;
    const QModelIndex middle = _tableView->indexAt(QPoint(0, h / 2));
    const int row = middle != top ? top.row() + 1 : top.row();
    scroller->scrollTo(QPointF(0, h * row));
}

int JobBaseView::sideMenuWidth() const
{
    return _context.isSmallPanel() ? c_sideMenuWidthSmall : c_sideMenuWidth;
}

void JobBaseView::setProgressVisible(bool visible)
{
    _sideMenus->setCurrentWidget(visible ? static_cast<QWidget *>(_progressSideMenu)
                                         : static_cast<QWidget *>(_easySideMenu));
}

void JobBaseView::setSaveButtonsEnabled(bool save, bool saveAs)
{
    _easySideMenu->setSaveButtonsEnabled(save, saveAs);
}

void JobBaseView::connectDataChanged()
{
    _dataChangedConnection = connect(_model, &QAbstractItemModel::dataChanged, this, &JobBaseView::onCellChanged);
}

void JobBaseView::disconnectDataChanged()
{
    disconnect(_dataChangedConnection);
}

void JobBaseView::resetProfile(const QVector<BendingStep> &steps)
{
    // In the middle of an edit the rows still hold what the operator
    // entered and the write-back reads; the Pipeline's steps follow after.
    if (_writingBack > 0 || _model->isChanging()) {
        _rewriteRequested = true;
        return;
    }
    _rewriteRequested = false;
    // Rows written from the Pipeline are not written back into it.
    disconnectDataChanged();
    _rowSteps.clear();
    for (const BendingStep &step : steps)
        _rowSteps.append(step.stepNr());
    writeValuesToTableView(steps);
    updateTableView();
    connectDataChanged();
}

void JobBaseView::changePrecut(double precut)
{
    _delegate->setPrecut(precut);
}

void JobBaseView::precutChanged(double precut)
{
    _delegate->setPrecut(precut);
    emit precutChangeRequested(precut);
}

void JobBaseView::updateTableView()
{
    tableViewDistributeColumnWidths();
    tableViewHideColumns();
}

double JobBaseView::parameter(double number) const
{
    const QSharedPointer<ParameterProvider> provider = _context.providers().parameterProvider();
    const QSharedPointer<ParameterDescriptor> descriptor = provider ? provider->parameter(number) : nullptr;
    return descriptor ? descriptor->getValueAsPrimitiveType() : 0.0;
}

double JobBaseView::parameterMinimum(double number) const
{
    const QSharedPointer<ParameterProvider> provider = _context.providers().parameterProvider();
    const QSharedPointer<ParameterDescriptor> descriptor = provider ? provider->parameter(number) : nullptr;
    return descriptor ? descriptor->getValueMinAsPrimitiveType() : 0.0;
}

double JobBaseView::parameterMaximum(double number) const
{
    const QSharedPointer<ParameterProvider> provider = _context.providers().parameterProvider();
    const QSharedPointer<ParameterDescriptor> descriptor = provider ? provider->parameter(number) : nullptr;
    return descriptor ? descriptor->getValueMaxAsPrimitiveType() : 0.0;
}

double JobBaseView::materialThickness() const
{
    const QSharedPointer<Material> material = _pipeline->material();
    return material ? material->thickness() : 0.0;
}

bool JobBaseView::hemInOneLine() const
{
    return _context.settings().values().hemInOneLineEnabled();
}

int JobBaseView::headerWidth() const
{
    return _tableView->horizontalHeader()->width();
}

void JobBaseView::updateLimits()
{
    _model->setLimitValues(PT::IDX_BACKGAUGE, parameter(503), parameter(502));
    _model->setLimitValues(PT::IDX_UPPER_BEAM, parameter(304), parameter(302) - parameter(341));
}

bool JobBaseView::startJob(Globals::JOB_MODE mode)
{
    if (!_pipeline->calculationStatus().isEmpty()) {
        refuseStart(JobStartCheck::notCalculatedText());
        return false;
    }
    const QVector<BendingStep> steps = _pipeline->allStepsCompressed(true, 0);
    if (!JobStartCheck::accepted(*_model, steps.size()))
        return false;

    int usableRows = 0;
    QString message;
    (void)_model->statusOfData(usableRows, message);
    (void)_context.machineNode().setMode(machine::PROCESS);
    tableViewEditableFlags(false);
    _model->setInvalidRowIdx(usableRows - 1);

    if (!_jobProcess.init(mode, steps, parameter(340), _pipeline->precut())) {
        refuseStart(JobStartCheck::jobNotSentText());
        return false;
    }
    if (const QSharedPointer<profile::ProfileDescriptor> profile = _pipeline->profile())
        _jobProcess.setProfileName(profile->getName());

    // The first row is selected as the controller's report would be; the
    // start itself is made here, not by the selection.
    _delegate->setHighlightRunningRow(true);
    _followingController = true;
    _tableView->selectRow(0);
    _followingController = false;
    if (!_jobProcess.startJobAtTask(0)) {
        refuseStart(JobStartCheck::jobNotStartedText());
        return false;
    }
    _tableView->viewport()->update();
    return true;
}

void JobBaseView::refuseStart(const QString &message)
{
    logging::LogfileLogger::log(QStringLiteral("Job view refused the start: ") + message, logging::LogLevel::ERROR);
    pauseJob();
    ConfirmationDialog::message(message);
}

void JobBaseView::pauseJob(process::ProcessTable::PROCESS_IDX lastColumn)
{
    _jobProcess.pauseJob();
    (void)_context.machineNode().setMode(machine::INPUT);
    tableViewEditableFlags(true);
    _model->setInvalidRowIdx(-1);
    _delegate->setHighlightRunningRow(false);
    _delegate->setHighlightCurrentRow(true, 0, lastColumn);
    _tableView->viewport()->update();
}

void JobBaseView::slot_processChanged(int next)
{
    _followingController = true;
    _tableView->selectRow(next);
    _followingController = false;
}

void JobBaseView::slot_jobFinished()
{
    pauseJob();
    emit signal_PauseJob();
}

void JobBaseView::slot_TableView_selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    Q_UNUSED(deselected)
    const QModelIndexList indexes = selected.indexes();
    if (indexes.isEmpty() || !indexes.first().isValid())
        return;
    const QModelIndex index = indexes.first();
    const int row = index.row();
    int shownRow = row;
    if (hemInOneLine() && _tableView->isRowHidden(row)) {
        const QModelIndex above = _model->index(row - 1, index.column());
        if (above.isValid())
            shownRow = above.row();
    }
    _delegate->setCurrentRow(shownRow);
    _tableView->viewport()->update();
    if (!_followingController && _jobProcess.getState() == job::JobProcess::RUNNING)
        (void)_jobProcess.startJobAtTask(row);
}

int JobBaseView::stepNumberOfRow(int row) const
{
    if (row < 0 || row > _rowSteps.size())
        return 0;
    return row < _rowSteps.size() ? _rowSteps.at(row) : row + 1;
}

bool JobBaseView::holdsStep(int row) const
{
    return row >= 0 && row < _rowSteps.size() && _rowSteps.at(row) > 0;
}

bool JobBaseView::insertedRowIsStep(int row) const
{
    if (row < 0 || row > _rowSteps.size())
        return false;
    return row < _rowSteps.size() || !_model->getRow(row).isDefault();
}

void JobBaseView::rowInsertedAt(int row)
{
    const int stepNr = row + 1;
    for (int &number : _rowSteps) {
        if (number >= stepNr)
            ++number;
    }
    if (row <= _rowSteps.size())
        _rowSteps.insert(row, stepNr);
    requestRewrite();
}

void JobBaseView::requestRewrite()
{
    _rewriteRequested = true;
}

void JobBaseView::rewriteIfRequested()
{
    if (_rewriteRequested && _writingBack == 0 && !_model->isChanging())
        resetProfile(_pipeline->allStepsCompressed(false, 0));
}

void JobBaseView::onCellChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles)
{
    // A row below the first one after the program takes no step; it shows
    // again what the Pipeline holds there: nothing.
    if (topLeft == bottomRight && topLeft.column() != PT::IDX_ID && topLeft.row() > _rowSteps.size())
        requestRewrite();
    ++_writingBack;
    slot_TableModel_dataChanged(topLeft, bottomRight, roles);
    --_writingBack;
    rewriteIfRequested();
}

void JobBaseView::onRowInserted(int row)
{
    ++_writingBack;
    slot_TableModel_rowInserted(row);
    dropStepsBelowTheTable();
    --_writingBack;
    rewriteIfRequested();
}

void JobBaseView::onRowRemoved(int row)
{
    ++_writingBack;
    slot_TableModel_rowRemoved(row);
    --_writingBack;
    rewriteIfRequested();
}

void JobBaseView::dropStepsBelowTheTable()
{
    for (;;) {
        const QVector<BendingStep> steps = _pipeline->allStepsCompressed(false, 0);
        if (steps.size() <= _model->rowCount() || steps.last().stepNr() <= 0
            || !_pipeline->removeStep(steps.last().stepNr()))
            break;
    }
    if (_rowSteps.size() > _model->rowCount())
        _rowSteps.resize(_model->rowCount());
}

void JobBaseView::slot_TableModel_rowRemoved(int row)
{
    // The Pipeline renumbers the steps after the removed one; so does the
    // view, so that a hem line removed with its bend names the right step.
    const int stepNr = holdsStep(row) ? _rowSteps.at(row) : 0;
    if (row < _rowSteps.size())
        _rowSteps.removeAt(row);
    if (stepNr > 0) {
        (void)_pipeline->removeStep(stepNr);
        for (int &number : _rowSteps) {
            if (number > stepNr)
                --number;
        }
        requestRewrite();
    }
    emit profileModified();
}

void JobBaseView::slot_TableDelegate_currentRowChanged(int row)
{
    _tableView->clearSelection();
    _tableView->selectRow(row);
    _tableView->setCurrentIndex(_model->index(row, PT::IDX_BACKGAUGE));
}

void JobBaseView::slot_TableDelegate_editorClosed(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    Q_UNUSED(editor)
    Q_UNUSED(hint)
    _tableView->viewport()->update();
}

void JobBaseView::showEvent(QShowEvent *event)
{
    _jobProcess.connectSignals();
    using job::JobProcess;
    _jobConnections = {
        connect(&_jobProcess, &JobProcess::bendingStepUpdated, this, &JobBaseView::slot_processChanged),
        connect(&_jobProcess, &JobProcess::jobFinished, this, &JobBaseView::slot_jobFinished),
        connect(&_jobProcess, &JobProcess::instructionUpdated, this, &JobBaseView::instructionUpdated),
        connect(&_jobProcess, &JobProcess::coatingUpdated, this, &JobBaseView::coatingUpdated),
        connect(&_jobProcess, &JobProcess::defaultStatusUpdated, this, &JobBaseView::defaultStatusUpdated),
    };
    QWidget::showEvent(event);
    tableViewResize();
    updateLimits();
    (void)_context.machineNode().setMode(machine::INPUT);
}

void JobBaseView::hideEvent(QHideEvent *event)
{
    _jobProcess.disconnectSignals();
    for (const QMetaObject::Connection &connection : qAsConst(_jobConnections))
        disconnect(connection);
    _jobConnections.clear();
    QWidget::hideEvent(event);
    pauseJob();
    emit signal_PauseJob();
    (void)_context.machineNode().setMode(machine::IDLE);
}

void JobBaseView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _sideMenus->setFixedWidth(sideMenuWidth());
    const int headerHeight = _tableView->horizontalHeader()->height();
    _leftStripe->setFixedHeight(headerHeight);
    _rightStripe->setFixedHeight(headerHeight);
    tableViewResize();
}

void JobBaseView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setLanguageResources();
        return;
    }
    QWidget::changeEvent(event);
}

void JobBaseView::mousePressEvent(QMouseEvent *event)
{
    if (!_tableView->model())
        return;
    event->accept();
    _pressPosition = _tableView->viewport()->mapFrom(this, event->pos());
    _pressTimestamp = event->timestamp();
}

void JobBaseView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

// Presses that reach the view itself, on the frame around the table, act on
// the table's cell under them.
void JobBaseView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!_tableView->model())
        return;
    QMouseEvent mapped(event->type(), _tableView->viewport()->mapFrom(this, event->pos()), event->windowPos(),
                       event->screenPos(), event->button(), event->buttons(), event->modifiers());
    touchitemview::releaseTap(_tableView, &mapped, _pressPosition, event->timestamp() - _pressTimestamp);
    event->setAccepted(mapped.isAccepted());
}
