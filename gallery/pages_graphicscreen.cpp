// Gallery pages of the Graphic screen in the main window of a KOR machine: a
// hemmed cover of 1.5 mm aluminium on its drawing, measure and sequence tabs;
// the same cover plugged together from three pieces on each tab; the
// plugged cover being bent; the notice that a cover is longer than the
// machine; and each tab's side menu beside the plain cover, on its pages.

#include "gallery.h"

#include "animation/profilestate.h"
#include "core/pavriksettings.h"
#include "dialogs/confirmationdialog.h"
#include "editors/graphic_measure.h"
#include "editors/graphicdraw.h"
#include "editors/graphicsequence.h"
#include "machine/machinenodebase.h"
#include "machine/simulatorclock.h"
#include "material/material.h"
#include "material/materialprovider.h"
#include "modes/graphicmode.h"
#include "navigation/drawsidemenu.h"
#include "navigation/measuresidemenu.h"
#include "navigation/sequencesidemenu.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "profile/dataproviders.h"
#include "profile/profiledescriptor.h"
#include "profile/profileenums.h"
#include "profile/profilepoint.h"
#include "screens/navigationtable.h"
#include "screens/screencontext.h"
#include "screens/screenid.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/modaldriver.h"
#include "testsupport/sequencedprofile.h"
#include "widgets/pavriktoolbutton.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// A machine three metres long (907) whose bend table holds the cover (102,
// 302, 503, 505), whose back gauge reaches its flanges (502, 540, 541), which
// bends sheets up to 10 mm without the power-mode notice (107) and whose jobs
// carry parameter 340: what the calculation, the limits and a job read.
constexpr double c_machineLength = 3000.0;
const std::vector<std::pair<double, double>> c_machine{
    {102, 135.0}, {107, 10.0},  {302, 500.0}, {340, 2.0},   {502, 750.0},
    {503, 5.9},   {505, 750.0}, {540, 100.0}, {541, 100.0}, {907, c_machineLength}};

// Pieces of 2 m overlapping by 100 mm: three of them cover 5.8 m of wall.
constexpr double c_pieceLength = 2000.0;
constexpr double c_overlap = 100.0;
constexpr int c_pieces = 3;

enum class Cover { Plain, Pluggable, LongerThanTheMachine };

QSharedPointer<profile::ProfileDescriptor> cover(const gallery::Context &context, Cover kind)
{
    auto cover = testsupport::hemmedCover(gallery::sample(context, "Parapet cover"));
    if (kind == Cover::LongerThanTheMachine) {
        cover->setLength(c_machineLength + 500.0);
    } else if (kind == Cover::Pluggable) {
        cover->setType(ProfileType::NOT_TAPERED_PLUGGABLE);
        // Not tapered: both ends of each piece have the same outline.
        for (const QPointF &point : cover->pointCollectionAsPointF(TaperedPointSet::MAIN, 0))
            cover->appendPoint(profile::ProfilePoint(point.x(), point.y()), TaperedPointSet::TAPERED, 0);
        cover->setLength(c_pieceLength);
        cover->setPieces(c_pieces);
        cover->setTotalLength(c_pieces * c_pieceLength - (c_pieces - 1) * c_overlap);
        cover->setOverlap(c_overlap);
        cover->setPlugFlow(PlugFlow::FIRST);
        cover->setPlugSide(PlugSide::FIRST);
    }
    return cover;
}

// Stores the page's machine values in the window's parameter store and
// gives the store its own values back when the window goes: the store lives
// as long as the gallery runs, and a page after this one should see it as it
// would on its own.
class MachineValues : public QObject
{
public:
    explicit MachineValues(PavrikMainWindow &window)
        : QObject(&window)
        , _provider(window.dataProviders().parameterProvider())
    {
        for (const auto &value : c_machine) {
            QSharedPointer<ParameterDescriptor> descriptor = _provider->parameter(value.first);
            descriptor->setNr(value.first);
            _before.append(*descriptor);
            descriptor->setValue(value.second, std::min(descriptor->getValueMinAsPrimitiveType(), value.second),
                                 std::max(descriptor->getValueMaxAsPrimitiveType(), value.second));
            if (!_provider->save(descriptor))
                qWarning("the store refused parameter %g", value.first);
        }
    }
    ~MachineValues() override
    {
        if (_provider->saveBatch(_before) != 0)
            qWarning("the store did not take its own machine values back");
    }

private:
    QSharedPointer<ParameterProvider> _provider;
    QList<ParameterDescriptor> _before;
};

// The main window on the Graphic screen, its profile opened from the explorer.
struct GraphicWindow
{
    std::unique_ptr<PavrikMainWindow> window;
    GraphicMode *screen = nullptr;
};

GraphicWindow graphicWindow()
{
    {
        PavrikSettings settings;
        settings.setControlType(0);
        settings.setClock(true);
        settings.sync();
    }
    GraphicWindow graphic{gallery::korMainWindow({}), nullptr};
    new MachineValues(*graphic.window);
    graphic.screen = qobject_cast<GraphicMode *>(graphic.window->navigation().screen(ScreenId::Graphic));
    // The gallery's empty first profile would bring the new-profile wizard.
    graphic.screen->setCheckForValidProfileBaseDataEnabled(false);
    // The screen loads its last profile with its content at this first
    // show; what the show posted runs before the page goes on.
    graphic.window->showGraphicMode();
    QCoreApplication::processEvents();
    return graphic;
}

// Opens the cover as the explorer hands it over, on a sheet of 1.5 mm from
// the gallery's material store, as the cover is drawn for.
void openCover(const GraphicWindow &graphic, const QSharedPointer<profile::ProfileDescriptor> &cover)
{
    for (const QSharedPointer<Material> &material : graphic.window->dataProviders().materialProvider()->materials()) {
        if (qFuzzyCompare(material->thickness(), 1.5)) {
            cover->setMaterial(material->id(), material->thickness());
            break;
        }
    }
    graphic.screen->openProfile(cover);
    // The drawing comes in at once rather than stroke by stroke.
    graphic.screen->findChild<GraphicDraw *>()->setImmediateMode(true);
}

std::unique_ptr<QWidget> buildTab(const gallery::Context &context, Cover kind, int state)
{
    GraphicWindow graphic = graphicWindow();
    openCover(graphic, cover(context, kind));
    graphic.screen->changeState(state);
    return gallery::withNoticesAnswered(std::move(graphic.window));
}

// The plugged cover's first piece at its third bend, where the header tells
// the operator to turn it over, started from the start button once the
// screen stands, as the operator starts it. The
// machine's movements advance by the page's own clock, so every run
// pictures the same moment.
class RunningJob : public QWidget
{
public:
    explicit RunningJob(GraphicWindow graphic)
        : _screen(graphic.screen)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(graphic.window.release());
    }

protected:
    // Hidden, the screen would pause the job again.
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        if (_started)
            return;
        _started = true;
        constexpr int shownStep = 3;
        constexpr int tick = 30;
        auto *clock = new machine::SimulatorClock(_screen);
        _screen->findChild<PavrikToolButton *>(QStringLiteral("BTN_StartJob"))->click();
        GraphicSequence *tab = _screen->sequenceTab();
        for (int played = 0; played < 8000 && tab->currentStepNumber() != shownStep; played += tick) {
            clock->advanceBy(tick);
            _screen->context().machineNode().handleMachineUpdates();
        }
        if (!tab->isJobRunning() || tab->currentStepNumber() != shownStep)
            qWarning("the cover's job stands at step %d, running: %d", tab->currentStepNumber(), tab->isJobRunning());
    }

private:
    GraphicMode *_screen;
    bool _started = false;
};

std::unique_ptr<QWidget> buildRunning(const gallery::Context &context)
{
    GraphicWindow graphic = graphicWindow();
    openCover(graphic, cover(context, Cover::Pluggable));
    graphic.screen->changeState(GraphicMode::Sequence);
    return gallery::withNoticesAnswered(std::make_unique<RunningJob>(std::move(graphic)));
}

// The notice as the screen gives it on opening a cover longer than the
// machine. The base-data editor it opens next has pages of its own; here it
// is closed as soon as it stands.
std::unique_ptr<QWidget> buildLengthWarning(const gallery::Context &context)
{
    GraphicWindow graphic = graphicWindow();
    int given = 0;
    QString text;
    QStringList captions;
    ConfirmationDialog::setAnswerProvider([&](const QString &asked, const QStringList &answers) {
        ++given;
        text = asked;
        captions = answers;
        testsupport::whenModalShown([](QWidget *editor) { editor->close(); });
        return ConfirmationDialog::FirstAccept;
    });
    openCover(graphic, cover(context, Cover::LongerThanTheMachine));
    ConfirmationDialog::setAnswerProvider({});
    if (given != 1)
        qWarning("opening the long cover gave %d notices", given);
    graphic.window.reset();
    ConfirmationDialog dialog(text, captions.value(0), captions.value(1), captions.value(2));
    return gallery::picture(dialog);
}

// The side menu of a Graphic screen tab as the operator meets it beside the
// plain cover, in the state `shown` leaves it in once the screen stands.
template<typename Menu>
std::unique_ptr<QWidget> buildSideMenu(const gallery::Context &context, int state,
                                       const std::function<void(GraphicMode &, Menu &)> &shown)
{
    GraphicWindow graphic = graphicWindow();
    openCover(graphic, cover(context, Cover::Plain));
    graphic.screen->changeState(state);
    GraphicMode *screen = graphic.screen;
    if (auto *menu = screen->findChild<Menu *>()) {
        // The tab's own show handling comes first.
        QTimer::singleShot(0, menu, [screen, menu, shown] { shown(*screen, *menu); });
    } else {
        qWarning("the Graphic screen shows no side menu of this tab");
    }
    return gallery::withNoticesAnswered(std::move(graphic.window));
}

void addSideMenuPages()
{
    using navigation::DrawSideMenu;
    using navigation::MeasureSideMenu;
    using navigation::SequenceSideMenu;
    const auto page = [](const char *name, auto build) { gallery::addDisplayPage({QLatin1String(name), build}); };
    page("draw-side-menu", [](const gallery::Context &context) {
        return buildSideMenu<DrawSideMenu>(context, GraphicMode::Sketch, [](GraphicMode &, DrawSideMenu &) {});
    });
    page("draw-side-menu-capture", [](const gallery::Context &context) {
        return buildSideMenu<DrawSideMenu>(context, GraphicMode::Sketch, [](GraphicMode &, DrawSideMenu &menu) {
            menu.findChild<QTabWidget *>()->setCurrentIndex(1);
        });
    });
    page("measure-side-menu", [](const gallery::Context &context) {
        return buildSideMenu<MeasureSideMenu>(context, GraphicMode::Dimensioning,
                                              [](GraphicMode &, MeasureSideMenu &) {});
    });
    // The top of the cover and its bend into the back flange, as tapped in
    // the view.
    page("measure-side-menu-line", [](const gallery::Context &context) {
        return buildSideMenu<MeasureSideMenu>(context, GraphicMode::Dimensioning,
                                              [](GraphicMode &screen, MeasureSideMenu &) {
                                                  screen.measureTab()->profileState()->selectLine(TaperedPointSet::MAIN, 2);
                                              });
    });
    page("measure-side-menu-angle", [](const gallery::Context &context) {
        return buildSideMenu<MeasureSideMenu>(context, GraphicMode::Dimensioning,
                                              [](GraphicMode &screen, MeasureSideMenu &) {
                                                  screen.measureTab()->profileState()->selectPoint(TaperedPointSet::MAIN, 3);
                                              });
    });
    // An arc of twelve chords, as the menu shows it for a rounded profile.
    page("measure-side-menu-arc", [](const gallery::Context &context) {
        return buildSideMenu<MeasureSideMenu>(context, GraphicMode::Dimensioning,
                                              [](GraphicMode &, MeasureSideMenu &menu) {
                                                  menu.onArcChangeRequested(4, 12, 90.0, 150.0, 25.0,
                                                                            TaperedPointSet::BOTH);
                                              });
    });
    page("sequence-side-menu-step", [](const gallery::Context &context) {
        return buildSideMenu<SequenceSideMenu>(context, GraphicMode::Sequence, [](GraphicMode &, SequenceSideMenu &menu) {
            menu.findChild<QTabWidget *>()->setCurrentIndex(0);
        });
    });
    page("sequence-side-menu-sequence", [](const gallery::Context &context) {
        return buildSideMenu<SequenceSideMenu>(context, GraphicMode::Sequence, [](GraphicMode &, SequenceSideMenu &menu) {
            menu.findChild<QTabWidget *>()->setCurrentIndex(1);
        });
    });
}

const gallery::Registration registration([] {
    const QVector<QPair<QString, int>> tabs{{QStringLiteral("draw"), GraphicMode::Sketch},
                                            {QStringLiteral("measure"), GraphicMode::Dimensioning},
                                            {QStringLiteral("sequence"), GraphicMode::Sequence}};
    const QVector<QPair<QString, Cover>> covers{{QStringLiteral("modes_graphic_"), Cover::Plain},
                                                {QStringLiteral("modes_graphic_pluggable_"), Cover::Pluggable}};
    for (const auto &kind : covers) {
        for (const auto &tab : tabs) {
            const Cover shown = kind.second;
            const int state = tab.second;
            gallery::addDisplayPage({kind.first + tab.first, [shown, state](const gallery::Context &context) {
                                         return buildTab(context, shown, state);
                                     }});
        }
    }
    gallery::addDisplayPage({QStringLiteral("modes_graphic_running"), &buildRunning});
    gallery::addPage({QStringLiteral("modes_graphic_lengthwarning"), &buildLengthWarning});
    addSideMenuPages();
});

} // namespace
