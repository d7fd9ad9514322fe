#include "service/paramstools.h"

#include "core/logfilelogger.h"
#include "core/machineglobal.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/previewwidget.h"
#include "explorer/filedialog.h"
#include "machine/machinenodebase.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "profile/dataproviders.h"
#include "screens/screencontext.h"
#include "tool/itoolpersistentstorage.h"
#include "tool/toolimporter.h"
#include "widgets/iconprovider.h"
#include "widgets/pavrikscroller.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/pavriklistview.h"
#include "widgets/style.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr double c_machineTypeParameter = 904;
constexpr double c_bendingAngleLimit = 102;
constexpr double c_referencePoint = 101;
constexpr double c_toolHeight = 325;
constexpr int c_mainGridSpacing = 6;

QFrame *createFrame(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frame->setContentsMargins(0, 0, 0, 0);
    return frame;
}

QFrame *createLine(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("border:none; background-color: black;"));
    return line;
}

// The refill of a list happens outside the operator's view of it: neither
// the list's reports nor its selection model's (whose queued reports would
// arrive after the refill) may reach the page.
class ListBlocker
{
public:
    explicit ListBlocker(PreviewWidget *list)
        : _list(list)
        , _selection(list->listView()->selectionModel())
    {
    }
    ~ListBlocker() { _list->listView()->viewport()->update(); }

private:
    PreviewWidget *_list;
    QSignalBlocker _selection;
};

// A layout taken out may go into another cell: it must have no parent then.
void takeOutLayout(QLayout *from, QLayout *layout)
{
    from->removeItem(layout);
    layout->setParent(nullptr);
}

} // namespace

ParamsTools::ParamsTools(ScreenContext &context, QWidget *parent)
    : ParamsPage(parent)
    , _context(context)
{
    setObjectName(QStringLiteral("ParamsTools"));
    const auto beam = [](int systemType, int toolType, QString (PavrikSettings::*systemKey)() const,
                         QString (PavrikSettings::*toolKey)() const,
                         void (PavrikSettings::*setSystemKey)(const QString &),
                         void (PavrikSettings::*setToolKey)(const QString &)) {
        BeamLists lists;
        lists.systemType = systemType;
        lists.toolType = toolType;
        lists.systemKey = systemKey;
        lists.toolKey = toolKey;
        lists.setSystemKey = setSystemKey;
        lists.setToolKey = setToolKey;
        return lists;
    };
    _beams[ClampingBeam] = beam(tool::ToolDescriptor::UPPERBEAM, tool::ToolDescriptor::UPPERBEAMTOOL,
                                &PavrikSettings::currentClampBeam, &PavrikSettings::currentClampBeamTool,
                                &PavrikSettings::setCurrentClampBeam, &PavrikSettings::setCurrentClampBeamTool);
    _beams[BendingBeam] = beam(tool::ToolDescriptor::BENDINGBEAM, tool::ToolDescriptor::BENDINGBEAMTOOL,
                               &PavrikSettings::currentBendingBeam, &PavrikSettings::currentBendingBeamTool,
                               &PavrikSettings::setCurrentBendingBeam, &PavrikSettings::setCurrentBendingBeamTool);
    _beams[LowerBeam] = beam(tool::ToolDescriptor::LOWERBEAM, tool::ToolDescriptor::LOWERBEAMTOOL,
                             &PavrikSettings::currentLowerBeam, &PavrikSettings::currentLowerBeamTool,
                             &PavrikSettings::setCurrentLowerBeam, &PavrikSettings::setCurrentLowerBeamTool);
    for (BeamLists &lists : _beams) {
        lists.systems = new PreviewWidget(this);
        lists.tools = new PreviewWidget(this);
    }
    setupUi();
    connect(_importButton, &QAbstractButton::clicked, this, &ParamsTools::addTools);
    for (int index = 0; index < int(_beams.size()); ++index)
        connect(_beams[index].tab, &QAbstractButton::clicked, this, [this, index]() { switchToolTab(index); });
    switchToolTab(ClampingBeam);
    if (_context.settings().values().configDone())
        setTools();
    connectPreview();
    retranslate();
    setupToolPreviewLayout();
}

QString ParamsTools::storedSystem(const BeamLists &beam) const
{
    return (_context.settings().values().*beam.systemKey)();
}

QString ParamsTools::storedTool(const BeamLists &beam) const
{
    return (_context.settings().values().*beam.toolKey)();
}

// Through the settings service, so that the screens that draw with the
// tools hear of the choice before the page goes on.
void ParamsTools::storeTool(const BeamLists &beam, const QString &uniqueId)
{
    _context.settings().set(beam.setToolKey, uniqueId);
}

// The tab row belongs to the main grid only in the compact layout.
ParamsTools::~ParamsTools()
{
    if (!_tabRow->parent())
        delete _tabRow;
}

ParamsTools::Column ParamsTools::createColumn(QWidget *list)
{
    Column column;
    column.layout = new QVBoxLayout;
    column.layout->setContentsMargins(0, 0, 0, 0);
    column.title = new QLabel(this);
    // Set in from the page's face, like the cards of the list below it.
    column.title->setContentsMargins(Style::TEXT_MARGIN, 0, Style::TEXT_MARGIN, 0);
    column.frame = createFrame(this);
    auto *frameBox = new QVBoxLayout(column.frame);
    frameBox->setContentsMargins(0, 0, 0, 0);
    QScrollArea *area = PavrikScroller().setupToolScrollArea(column.frame);
    area->setWidget(list);
    frameBox->addWidget(area);
    column.layout->addWidget(column.title);
    column.layout->addWidget(column.frame);
    column.layout->addStretch(1);
    return column;
}

void ParamsTools::setupUi()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setContentsMargins(0, 0, 0, 0);
    setStyleSheet(Style::CSS_PARAMETER_TOOLS);

    _mainFrame = createFrame(this);
    _mainFrame->setObjectName(QStringLiteral("FR_Tools"));
    _mainFrame->setContentsMargins(10, 16, 10, 10);
    // The frame takes the room the page keeps below its heading.
    delete pageLayout()->takeAt(pageLayout()->count() - 1);
    pageLayout()->addWidget(_mainFrame, 1);

    const char *const titles[] = {"LB_ClampingBeam", "LB_ClampingBeamTools", "LB_BendingBeam",
                                  "LB_BendingBeamTools", "LB_LowerBeam", "LB_LowerBeamTools"};
    int title = 0;
    for (BeamLists &lists : _beams) {
        lists.systemColumn = createColumn(lists.systems);
        lists.systemColumn.title->setObjectName(QLatin1String(titles[title++]));
        lists.toolColumn = createColumn(lists.tools);
        lists.toolColumn.title->setObjectName(QLatin1String(titles[title++]));
    }

    _mainGrid = new QGridLayout(_mainFrame);
    _mainGrid->setContentsMargins(0, 0, 0, 0);
    _mainGrid->setSpacing(c_mainGridSpacing);
    auto *titleRow = new QHBoxLayout;
    _importButton = new PavrikToolButton(_mainFrame, Style::GREY.name(), Style::WHITE.name(), Style::FONTSIZE_16,
                                         QMargins(), Style::GREEN.name(), Style::BLUE_3.name());
    _importButton->setObjectName(QStringLiteral("BTN_ImportTools"));
    _importButton->setIcon(IconProvider().icon(Icon::Plus, Style::BLACK, Style::ICON_SIZE_60));
    _importButton->setIconSize(Style::ICON_SIZE_60);
    _importButton->centerIcon(true);
    titleRow->addWidget(_importButton);
    titleRow->addStretch(1);
    _mainGrid->addLayout(titleRow, 0, 0);
    _mainGrid->addWidget(createLine(_mainFrame, "FR_Line"), 1, 0);

    _tabRow = new QHBoxLayout;
    const Icon::Name tabIcons[] = {Icon::MachineUpperBeam, Icon::MachineBendingBeam, Icon::MachineLowerBeam};
    const char *const tabNames[] = {"BTN_TabClampingBeam", "BTN_TabBendingBeam", "BTN_TabLowerBeam"};
    const Qt::Alignment tabAlignments[] = {Qt::AlignLeft, Qt::AlignCenter, Qt::AlignRight};
    for (int index = 0; index < int(_beams.size()); ++index) {
        auto *tab = new QToolButton(_mainFrame);
        tab->setObjectName(QLatin1String(tabNames[index]));
        tab->setToolButtonStyle(Qt::ToolButtonIconOnly);
        tab->setIcon(IconProvider().icon(tabIcons[index], Style::BLACK, Style::GREEN, Style::ICON_SIZE_60));
        tab->setIconSize(Style::ICON_SIZE_60);
        _tabRow->addWidget(tab, 0, tabAlignments[index]);
        _beams[index].tab = tab;
    }
    _secondLine = createLine(_mainFrame, "FR_Line2");
    _secondLine->hide();
    _toolsGrid = new QGridLayout;
    _toolsGrid->setContentsMargins(0, 0, 0, 0);
    _toolsGrid->setSpacing(c_mainGridSpacing);
}

void ParamsTools::connectPreview()
{
    const auto connectList = [this](PreviewWidget *list, void (ParamsTools::*selected)(const QString &),
                                    void (ParamsTools::*deselected)()) {
        connect(list, &PreviewWidget::machinePartSelected, this, selected);
        connect(list, &PreviewWidget::machinePartDeselected, this, deselected);
    };
    connectList(_beams[ClampingBeam].systems, &ParamsTools::onUpperBeamSelected, &ParamsTools::onUpperBeamDeselected);
    connectList(_beams[ClampingBeam].tools, &ParamsTools::onUpperBeamToolSelected,
                &ParamsTools::onUpperBeamToolDeselected);
    connectList(_beams[BendingBeam].systems, &ParamsTools::onBendingBeamSelected,
                &ParamsTools::onBendingBeamDeselected);
    connectList(_beams[BendingBeam].tools, &ParamsTools::onBendingToolSelected, &ParamsTools::onBendingToolDeselected);
    connectList(_beams[LowerBeam].systems, &ParamsTools::onLowerBeamSelected, &ParamsTools::onLowerBeamDeselected);
    connectList(_beams[LowerBeam].tools, &ParamsTools::onLowerToolSelected, &ParamsTools::onLowerToolDeselected);
}

QString ParamsTools::pageTitle() const
{
    return tr("Tools") + QStringLiteral(" (") + _machineType + QLatin1Char(')');
}

void ParamsTools::retranslate()
{
    ParamsPage::retranslate();
    setLanguageResources();
}

void ParamsTools::setLanguageResources()
{
    _beams[ClampingBeam].systemColumn.title->setText(tr("Clamping beam"));
    _beams[ClampingBeam].toolColumn.title->setText(tr("Clamping beam tools"));
    _beams[BendingBeam].systemColumn.title->setText(tr("Bending beam"));
    _beams[BendingBeam].toolColumn.title->setText(tr("Bending beam tools"));
    _beams[LowerBeam].systemColumn.title->setText(tr("Lower beam"));
    _beams[LowerBeam].toolColumn.title->setText(tr("Lower beam tools"));
}

void ParamsTools::setTools()
{
    QSharedPointer<ParameterProvider> parameters = _context.providers().parameterProvider();
    const double type = parameters ? parameters->parameter(c_machineTypeParameter)->getValueAsPrimitiveType() : 0.0;
    _machineTypeNumber = int(type);
    _machineType = machine::MachineGlobal::machineTypeToString(_machineTypeNumber);
    for (BeamLists &beam : _beams)
        fillBeam(beam);
    retranslate();
}

void ParamsTools::fillBeam(BeamLists &beam)
{
    const QSignalBlocker systemsBlocked(beam.systems);
    const ListBlocker systemSelectionBlocked(beam.systems);
    const int systemType = beam.systemType;
    const QString model = _machineType;
    beam.systems->clearToolList();
    if (QSharedPointer<IToolPersistentStorage> store = _context.providers().toolProvider()) {
        beam.systems->initToolList(store->getTools([systemType, model](const tool::ToolDescriptor &tool) {
            return tool.getEnumType() == systemType && tool.getModel().compare(model, Qt::CaseInsensitive) == 0;
        }));
    }
    const QString system = storedSystem(beam);
    if (!system.isEmpty())
        beam.systems->setSelectedTool(system);
    fillToolList(beam, system);
    const QSignalBlocker toolsBlocked(beam.tools);
    const ListBlocker toolSelectionBlocked(beam.tools);
    beam.tools->setSelectedTool(storedTool(beam));
}

// The tools of the system of the stored beam system; none while no system
// is stored or the stored one is gone from the store.
void ParamsTools::fillToolList(BeamLists &beam, const QString &system)
{
    const QSignalBlocker toolsBlocked(beam.tools);
    const ListBlocker toolSelectionBlocked(beam.tools);
    beam.tools->clearToolList();
    QSharedPointer<IToolPersistentStorage> store = _context.providers().toolProvider();
    if (system.isEmpty() || !store)
        return;
    const tool::ToolDescriptor chosen = store->getTool(system);
    if (chosen.getUniqueId().isEmpty())
        return;
    const int toolType = beam.toolType;
    const QString systemName = chosen.getSystem();
    beam.tools->initToolList(store->getTools([toolType, systemName](const tool::ToolDescriptor &tool) {
        return tool.getEnumType() == toolType && tool.getSystem().compare(systemName, Qt::CaseInsensitive) == 0;
    }));
}

void ParamsTools::dropTools(Beam beam)
{
    const bool hadTool = !_beams[beam].tools->getSelectedTool().getUniqueId().isEmpty();
    {
        const QSignalBlocker toolsBlocked(_beams[beam].tools);
        const ListBlocker toolSelectionBlocked(_beams[beam].tools);
        _beams[beam].tools->clearToolList();
    }
    if (hadTool)
        toolDeselected(beam);
}

void ParamsTools::systemSelected(Beam beam)
{
    BeamLists &lists = _beams[beam];
    const QString system = lists.systems->getSelectedTool().getUniqueId();
    dropTools(beam);
    _context.settings().set(lists.setSystemKey, system);
    fillToolList(lists, system);
    // The stored tool stays chosen when the new system has it.
    {
        const QSignalBlocker toolsBlocked(lists.tools);
        const ListBlocker toolSelectionBlocked(lists.tools);
        lists.tools->setSelectedTool(storedTool(lists));
    }
    const QString chosen = lists.tools->getSelectedTool().getUniqueId();
    storeTool(lists, chosen);
    if (!chosen.isEmpty())
        toolSelected(beam, chosen);
}

void ParamsTools::systemDeselected(Beam beam)
{
    dropTools(beam);
    const BeamLists &lists = _beams[beam];
    _context.settings().write([&lists](PavrikSettings &settings) {
        (settings.*lists.setSystemKey)(QString());
        (settings.*lists.setToolKey)(QString());
    });
}

void ParamsTools::toolSelected(Beam beam, const QString &uniqueId)
{
    storeTool(_beams[beam], uniqueId);
    if (beam != ClampingBeam)
        return;
    const tool::ToolDescriptor tool = _beams[beam].tools->getSelectedTool();
    writeClampingTool(tool.getAngle(), tool.getHeight());
}

void ParamsTools::toolDeselected(Beam beam)
{
    storeTool(_beams[beam], QString());
    if (beam == ClampingBeam)
        writeClampingTool(0.0, 0.0);
}

// The clamping-beam tool bounds the bending angle and sets the tool height.
void ParamsTools::writeClampingTool(double angle, double height)
{
    QSharedPointer<ParameterProvider> parameters = _context.providers().parameterProvider();
    if (!parameters)
        return;
    // A parameter missing from the store is written under its own number.
    QSharedPointer<ParameterDescriptor> limit = parameters->parameter(c_bendingAngleLimit);
    limit->setNr(c_bendingAngleLimit);
    const double previous = limit->getValueAsPrimitiveType();
    limit->setValue(angle, limit->getValueMinAsPrimitiveType(), angle);
    sendAndSave(limit);

    QSharedPointer<ParameterDescriptor> reference = parameters->parameter(c_referencePoint);
    reference->setNr(c_referencePoint);
    reference->setValueMax(angle);
    sendAndSave(reference);

    if (limit->getValueAsPrimitiveType() < previous)
        ConfirmationDialog::message(tr("Please note that the maximum bending angle has changed!"),
                                    ConfirmationDialog::tr("OK"));

    QSharedPointer<ParameterDescriptor> toolHeight = parameters->parameter(c_toolHeight);
    toolHeight->setNr(c_toolHeight);
    toolHeight->setValue(height, height, height);
    sendAndSave(toolHeight);
}

// A refused send is logged and the parameter saved all the same: the
// program's copy is what the machine gets on its next transfer.
void ParamsTools::sendAndSave(const QSharedPointer<ParameterDescriptor> &parameter)
{
    machine::MachineNodeBase *node = &_context.machineNode();
    if (!node->setParameter(*parameter)) {
        logging::LogfileLogger::log(QStringLiteral("Setting parameter '") + QString::number(parameter->getNo())
                                            + QStringLiteral("' failed at machine"),
                                    logging::LogLevel::WARNING, true);
    }
    (void)_context.providers().parameterProvider()->save(QSharedPointer<ParameterDescriptor>::create(*parameter));
}

void ParamsTools::onUpperBeamSelected(const QString &)
{
    systemSelected(ClampingBeam);
}

void ParamsTools::onBendingBeamSelected(const QString &)
{
    systemSelected(BendingBeam);
}

void ParamsTools::onLowerBeamSelected(const QString &)
{
    systemSelected(LowerBeam);
}

void ParamsTools::onUpperBeamToolSelected(const QString &uniqueId)
{
    toolSelected(ClampingBeam, uniqueId);
}

void ParamsTools::onBendingToolSelected(const QString &uniqueId)
{
    toolSelected(BendingBeam, uniqueId);
}

void ParamsTools::onLowerToolSelected(const QString &uniqueId)
{
    toolSelected(LowerBeam, uniqueId);
}

void ParamsTools::onUpperBeamDeselected()
{
    systemDeselected(ClampingBeam);
}

void ParamsTools::onBendingBeamDeselected()
{
    systemDeselected(BendingBeam);
}

void ParamsTools::onLowerBeamDeselected()
{
    systemDeselected(LowerBeam);
}

void ParamsTools::onUpperBeamToolDeselected()
{
    toolDeselected(ClampingBeam);
}

void ParamsTools::onBendingToolDeselected()
{
    toolDeselected(BendingBeam);
}

void ParamsTools::onLowerToolDeselected()
{
    toolDeselected(LowerBeam);
}

void ParamsTools::addTools()
{
    // Several tool files at once: a stick often carries a whole set.
    FileDialog dialog(Globals::SELECT_FILES, QStringLiteral("xml"), _context.panelSize(), this);
    if (dialog.exec() == QDialog::Accepted && !dialog.files().isEmpty())
        importTools(dialog.files());
}

// The question goes by the unique id the store will give the tool, which
// the file itself decides.
void ParamsTools::importTools(const QStringList &paths)
{
    QSharedPointer<IToolPersistentStorage> store = _context.providers().toolProvider();
    if (!store || paths.isEmpty())
        return;
    QStringList stored;
    for (const tool::ToolDescriptor &tool : store->getTools())
        stored << tool.getUniqueId();
    bool imported = false;
    for (const QString &path : paths) {
        const tool::ToolDescriptor tool = tool::ToolImporter::readFromResource(path);
        const QString id = tool.getUniqueId();
        if (id.isEmpty() || tool.getEnumType() == tool::ToolDescriptor::UNDEFINED) {
            ConfirmationDialog::message(
                    tr("The file '%1' holds no tool with an id and was not imported.").arg(QFileInfo(path).fileName()),
                    ConfirmationDialog::tr("OK"));
            continue;
        }
        if (stored.contains(id, Qt::CaseInsensitive)) {
            const QString question = tr("A tool by the name '%1' already exists.").arg(id) + QStringLiteral("\n\n")
                    + tr("Overwrite?");
            if (ConfirmationDialog::question(question, tr("Overwrite"), QString(), ConfirmationDialog::tr("Cancel"))
                != ConfirmationDialog::FirstAccept)
                continue;
        }
        store->importFromResource(path);
        imported = true;
    }
    if (!imported)
        return;
    setTools();
    emit machinePartsChanged();
}

void ParamsTools::switchToolTab(int index)
{
    if (index < 0 || index >= int(_beams.size()))
        return;
    for (int each = 0; each < int(_beams.size()); ++each) {
        BeamLists &beam = _beams[each];
        beam.tab->setEnabled(each != index);
        for (const Column *column : {&beam.systemColumn, &beam.toolColumn}) {
            column->title->setVisible(each == index);
            column->frame->setVisible(each == index);
        }
    }
}

void ParamsTools::setupToolPreviewLayout()
{
    const bool compact = _context.isSmallPanel();
    _secondLine->setVisible(compact);
    if (_layoutMode == (compact ? Compact : Full))
        return;
    takeOutLayout(_mainGrid, _toolsGrid);
    takeOutLayout(_mainGrid, _tabRow);
    _mainGrid->removeWidget(_secondLine);
    for (BeamLists &beam : _beams) {
        takeOutLayout(_toolsGrid, beam.systemColumn.layout);
        takeOutLayout(_toolsGrid, beam.toolColumn.layout);
    }
    if (compact) {
        _mainGrid->addLayout(_tabRow, 2, 0);
        _mainGrid->addWidget(_secondLine, 3, 0);
        _mainGrid->addLayout(_toolsGrid, 4, 0);
        for (BeamLists &beam : _beams) {
            beam.tab->show();
            _toolsGrid->addLayout(beam.systemColumn.layout, 0, 0);
            _toolsGrid->addLayout(beam.toolColumn.layout, 0, 1);
        }
        _layoutMode = Compact;
        switchToolTab(ClampingBeam);
        return;
    }
    _mainGrid->addLayout(_toolsGrid, 2, 0);
    for (int index = 0; index < int(_beams.size()); ++index) {
        BeamLists &beam = _beams[index];
        beam.tab->hide();
        _toolsGrid->addLayout(beam.systemColumn.layout, 0, index);
        _toolsGrid->addLayout(beam.toolColumn.layout, 1, index);
        for (const Column *column : {&beam.systemColumn, &beam.toolColumn}) {
            column->title->show();
            column->frame->show();
        }
    }
    _layoutMode = Full;
}

// One tile fills a column's frame; a tile is never taller than wide.
void ParamsTools::updateTileSize()
{
    const QMargins margins = _mainFrame->contentsMargins();
    const int titleHeight = _beams[ClampingBeam].systemColumn.title->sizeHint().height();
    const int columnSpacing = std::max(0, _beams[ClampingBeam].systemColumn.layout->spacing());
    const int spacing = _mainGrid->spacing();
    const int frameWidth = _mainFrame->width() - margins.left() - margins.right();
    const int frameHeight = _mainFrame->height() - margins.top() - margins.bottom()
            - _importButton->sizeHint().height() - 1;
    QSize tile;
    if (_layoutMode == Compact) {
        tile.setWidth((frameWidth - columnSpacing) / 2);
        tile.setHeight(frameHeight - _beams[ClampingBeam].tab->sizeHint().height() - 1 - titleHeight
                       - 4 * spacing - columnSpacing);
    } else {
        tile.setWidth((frameWidth - 2 * spacing) / 3);
        tile.setHeight((frameHeight - 2 * titleHeight - 4 * spacing - 2 * columnSpacing) / 2);
    }
    tile = tile.expandedTo(QSize(1, 1));
    if (tile.width() < tile.height())
        tile.setHeight(tile.width());
    for (BeamLists &beam : _beams) {
        for (PreviewWidget *list : {beam.systems, beam.tools})
            list->setSize(tile);
        beam.systemColumn.frame->setFixedSize(tile);
        beam.toolColumn.frame->setFixedSize(tile);
    }
}

void ParamsTools::resizeEvent(QResizeEvent *event)
{
    ParamsPage::resizeEvent(event);
    setupToolPreviewLayout();
    updateTileSize();
}

void ParamsTools::showEvent(QShowEvent *event)
{
    for (BeamLists &beam : _beams) {
        beam.systems->updateScrollPosition(storedSystem(beam));
        beam.tools->updateScrollPosition(storedTool(beam));
    }
    if (_layoutMode == Compact)
        switchToolTab(ClampingBeam);
    ParamsPage::showEvent(event);
}

void ParamsTools::hideEvent(QHideEvent *event)
{
    ParamsPage::hideEvent(event);
    emit machinePartsChanged();
}
