// Gallery pages of the profile editors: the sequence tile and bend table
// with a hemmed cover profile of 1.5 mm steel on a KOR machine with
// bending-beam drop, the table beside the stacked 2D views as the sequence
// tab shows them; the measure tab with a drawn U, plain and tapered
// pluggable; the drawing tab with a drawn U.

#include "gallery.h"

#include "animation/profilestate.h"
#include "animation/progressstate.h"
#include "core/pavriksettings.h"
#include "core/unittransformer.h"
#include "dialogs/confirmationdialog.h"
#include "editors/bendmodel.h"
#include "editors/bendtableview.h"
#include "editors/graphic_measure.h"
#include "editors/graphicdraw.h"
#include "editors/graphicsequence.h"
#include "editors/graphicsviewcontainer.h"
#include "material/material.h"
#include "process/pipeline.h"
#include "profile/dataproviders.h"
#include "screens/screencontext.h"
#include "testsupport/builtintools.h"
#include "testsupport/nullprofilestorage.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/seededparameters.h"
#include "testsupport/sequencedprofile.h"
#include "tool/tooldatabase.h"
#include "widgets/style.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QToolButton>
#include <QWidget>

namespace {

using namespace testsupport;

// The built-in KOR tools to draw the machine with, and the machine's
// parameters with the bending-beam drop.
DataProviders coverProviders()
{
    PavrikSettings settings;
    chooseBuiltInKorTools(settings);
    settings.sync();
    QMap<double, double> parameters = testsupport::machine();
    parameters.insert(930.07, 1.0);
    return DataProviders(nullptr, new NullProfileStorage, new tool::ToolDatabase, new SeededParameters(parameters),
                         nullptr);
}

class BendTablePage : public QWidget
{
public:
    BendTablePage()
        : _providers(coverProviders())
        , _pipeline(std::make_shared<Pipeline>(_providers))
        , _progress(QSharedPointer<ProgressState>::create())
    {
        _pipeline->setClampBeamTool(builtInKorClampBeamTool());
        _pipeline->setProfile(hemmedCover(QStringLiteral("cover")));
        auto material = QSharedPointer<Material>::create();
        material->setThickness(1.5);
        (void)_pipeline->setMaterial(material);
        _pipeline->setMaterialCorrection(1.5);
        _pipeline->updateBackgaugeCorrection(3, 0.4, 0);
        _state = QSharedPointer<ProfileState>::create(_pipeline);
        _state->resetProfile();

        // Inside the main window's frame, as the Graphic screen shows it:
        // flush with the panel's edge the tile's frame and the machine in it
        // stood cut at the top-left.
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, Style::BLUE);
        setPalette(colours);

        const int step = _pipeline->firstStepIndexForStepNumber(3, 0);
        _progress->setState(step, 0);
        auto *tile = new GraphicsViewContainer(_providers, _pipeline, _state, _progress, this);
        auto *table = new bend::BendTableView(_pipeline, _state, this);
        table->setLimitValues(bend::BendModel::BG_DEPTH_LEFT, 5.9, 750.0);
        table->setLimitValues(bend::BendModel::BG_CORRECTION, -50.0, 50.0);
        table->setLimitValues(bend::BendModel::BB_ANGLE, 0.0, 135.0);
        table->setLimitValues(bend::BendModel::CB_LIFTUP, 0.0, 150.0);
        table->setLimitValues(bend::BendModel::CLAMPING_HEM, 0.0, 10.0);
        table->selectColumnForStepIndex(step);
        tile->setGridPosition({0, 0, 1, 1});
        tile->setBendTableToggled(true);

        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(8, 8, 8, 8);
        layout->setSpacing(0);
        layout->addWidget(tile, 1);
        layout->addWidget(table);
    }

private:
    DataProviders _providers;
    std::shared_ptr<Pipeline> _pipeline;
    QSharedPointer<ProfileState> _state;
    QSharedPointer<ProgressState> _progress;
};

// The whole sequence tab at the cover's second step, its bend table shown.
class SequenceTabPage : public QWidget
{
public:
    SequenceTabPage()
        : _providers(coverProviders())
        , _context(gallery::screenContext(_providers))
        , _pipeline(std::make_shared<Pipeline>(_providers))
    {
        _pipeline->setClampBeamTool(builtInKorClampBeamTool());
        _pipeline->setProfile(hemmedCover(QStringLiteral("cover")));
        auto material = QSharedPointer<Material>::create();
        material->setThickness(1.5);
        (void)_pipeline->setMaterial(material);

        auto *tab = new GraphicSequence(*_context, _pipeline, nullptr, this);
        tab->resetProfile();
        tab->updateLimits();
        tab->goToStep(_pipeline->firstStepIndexForStepNumber(2, 0));
        // The table shown as the operator's toggle shows it.
        tab->viewContainer()->bendTableToggle()->click();

        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(tab);
    }

private:
    DataProviders _providers;
    std::unique_ptr<ScreenContext> _context;
    std::shared_ptr<Pipeline> _pipeline;
};

// A U of 40 x 100 x 40, narrowing to 80 wide at its tapered end; split into
// `pieces` plugged pieces unless plain.
QSharedPointer<profile::ProfileDescriptor> uProfile(ProfileType type, int pieces = 3)
{
    SequencedProfile u;
    u.type = type;
    u.points = {endPoint(0, -40), bendPoint(0, 0, 1, 1, PointIndexDirection::FORWARD, Instruction::NO_ACTION),
                bendPoint(100, 0, 2, 2, PointIndexDirection::FORWARD, Instruction::NO_ACTION), endPoint(100, -40)};
    if (type != ProfileType::NOT_TAPERED_NOT_PLUGGABLE)
        u.taperedPoints = {{10, -40}, {10, 0}, {90, 0}, {90, -40}};
    auto descriptor = descriptorOf(u, QStringLiteral("U"), QUuid(), 1.5);
    if (type == ProfileType::TAPERED_PLUGGABLE) {
        descriptor->setPieces(pieces);
        descriptor->setTotalLength(pieces * 1000.0 - (pieces - 1) * 100.0);
        descriptor->setOverlap(100.0);
        descriptor->setPlugFlow(PlugFlow::FIRST);
        descriptor->setPlugSide(PlugSide::FIRST);
    }
    return descriptor;
}

// The measure tab as the Graphic screen hosts it, filling the panel below
// the status header.
class MeasureTabPage : public QWidget
{
public:
    explicit MeasureTabPage(ProfileType type, GraphicMeasure::ViewId sideTab = GraphicMeasure::EditProfile,
                            int pieces = 3)
        : _sideTab(sideTab)
        , _providers(coverProviders())
        , _pipeline(std::make_shared<Pipeline>(_providers))
    {
        _pipeline->setClampBeamTool(builtInKorClampBeamTool());
        _pipeline->setProfile(uProfile(type, pieces));
        auto material = QSharedPointer<Material>::create();
        material->setThickness(1.5);
        (void)_pipeline->setMaterial(material);

        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, Style::GREY);
        setPalette(colours);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        _tab = new GraphicMeasure(_pipeline, gallery::screenContext().panelSize(), this);
        layout->addWidget(_tab);
    }

protected:
    // The tab opens on its first side tab whenever it is shown.
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        if (_sideTab == GraphicMeasure::EditProfile)
            return;
        // The plug-flow tab's first showing reminds of the plug side in a
        // box; the picture is of the tab behind it.
        ConfirmationDialog::setAnswerProvider([](const QString &, const QStringList &) { return 0; });
        _tab->findChildren<QAbstractButton *>(QStringLiteral("MeasureModeSideTabButton")).value(_sideTab)->click();
        ConfirmationDialog::setAnswerProvider({});
    }

private:
    GraphicMeasure::ViewId _sideTab;
    GraphicMeasure *_tab = nullptr;
    DataProviders _providers;
    std::shared_ptr<Pipeline> _pipeline;
};

// The drawing tab as the Graphic screen hosts it, a U of 1.5 mm sheet drawn
// and its grid lines on.
class DrawingTabPage : public QWidget
{
public:
    DrawingTabPage()
        : _pipeline(std::make_shared<Pipeline>(DataProviders()))
    {
        UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
        _pipeline->setProfile(makeProfile({{0, -60}, {0, 0}, {120, 0}, {120, -60}}, {1, 2}));
        auto material = QSharedPointer<Material>::create();
        material->setThickness(1.5);
        (void)_pipeline->setMaterial(material);

        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, Style::GREY);
        setPalette(colours);

        auto *tab = new GraphicDraw(gallery::screenContext(), _pipeline, this);
        tab->setImmediateMode(true);
        tab->setGridlinesEnabled(true);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(tab);
    }

private:
    std::shared_ptr<Pipeline> _pipeline;
};

const gallery::Registration registration([] {
    gallery::addDisplayPage({QStringLiteral("measure-tab"), [](const gallery::Context &) -> std::unique_ptr<QWidget> {
                                 return std::make_unique<MeasureTabPage>(ProfileType::TAPERED_PLUGGABLE);
                             }});
    gallery::addDisplayPage(
        {QStringLiteral("measure-tab-pieces"), [](const gallery::Context &) -> std::unique_ptr<QWidget> {
             return std::make_unique<MeasureTabPage>(ProfileType::TAPERED_PLUGGABLE, GraphicMeasure::Pieces);
         }});
    // The plug view fills the tab on the plug-flow side tab.
    for (int pieces : {2, 5}) {
        gallery::addPage({QStringLiteral("measure-tab-plugview-%1").arg(pieces),
                          [pieces](const gallery::Context &) -> std::unique_ptr<QWidget> {
                              return std::make_unique<MeasureTabPage>(ProfileType::TAPERED_PLUGGABLE,
                                                                      GraphicMeasure::PlugFlow, pieces);
                          }});
    }
    gallery::addDisplayPage({QStringLiteral("measure-tab-plain"), [](const gallery::Context &) -> std::unique_ptr<QWidget> {
                                 return std::make_unique<MeasureTabPage>(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
                             }});
    gallery::addDisplayPage({QStringLiteral("drawing-tab"), [](const gallery::Context &) -> std::unique_ptr<QWidget> {
                                 return std::make_unique<DrawingTabPage>();
                             }});
    gallery::addDisplayPage({QStringLiteral("bend-table"), [](const gallery::Context &) -> std::unique_ptr<QWidget> {
                                 return std::make_unique<BendTablePage>();
                             }});
    gallery::addDisplayPage({QStringLiteral("sequence-tab"), [](const gallery::Context &) -> std::unique_ptr<QWidget> {
                                 return std::make_unique<SequenceTabPage>();
                             }});
});

} // namespace
