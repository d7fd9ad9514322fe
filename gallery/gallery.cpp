/*
 * Collects the gallery's pages and turns windows and dialogs into repeatable pictures. Pages enter
 * one list through addPage, from functions that a Registration runs; their texts come from a
 * sample table, and the gaps met on the way are kept for sampleFaults. A window is first brought
 * to rest by settle and then pictured by grab, which paints the frames of 3D views over it. A
 * dialog is pictured at once and handed back as a plain widget that shows the pixmap. The list,
 * the samples, the inspector and the screen fixture are function-local statics, made on first use.
 */
#include "gallery.h"
#include "lint/sampletable.h"

#include "animation/graphicview.h"
#include "animation/graphicviewport.h"
#include "core/pavriksettings.h"
#include "dialogs/confirmationdialog.h"
#include "material/material.h"
#include "modes/parametermode.h"
#include "navigation/parametersidemenu.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "screens/screencontext.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/builtintools.h"
#include "testsupport/framecapture.h"
#include "testsupport/screenfixture.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/presstimer.h"
#include "widgets/style.h"
#include "view3d/view3d.h"
#include "widgets/tiledview.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLayout>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QtTest>

#include <algorithm>

namespace gallery {

namespace {

// Leaves a margin over the 100 ms a tiled view waits before it lays out.
constexpr int c_tiledLayoutWait = 250;
// Far beyond a tap's pressed look, which ends once the finger is up.
constexpr int c_pressedLookWait = 2000;

// Constructed on first use, so a Registration made during static initialisation can already append
// to the list, whatever the order of the source files.
std::vector<Page> &registry()
{
    static std::vector<Page> all;
    return all;
}

std::unique_ptr<testsupport::ScreenFixture> &fixture()
{
    static std::unique_ptr<testsupport::ScreenFixture> made;
    return made;
}

std::function<void(QWidget &)> &inspector()
{
    static std::function<void(QWidget &)> current;
    return current;
}

// The sample data, read once; and the samples pages asked for that it
// lacks, each once.
struct Samples
{
    SampleTable table{languages()};
    QStringList missing;

    // The result is dropped here because sampleFaults hands on the table's own errors.
    Samples() { (void)table.load(QStringLiteral(PAVRIK_GALLERY_SAMPLES)); }
};

Samples &samples()
{
    static Samples read;
    return read;
}

// Stands in for a dialog that is already hidden, with its picture centred on grey at whatever size
// the page gets. A picture 600 wide on a page 1920 wide starts at x = 660; one larger than the
// page gets a negative corner and loses the same on both sides.
class Backdrop : public QWidget
{
public:
    explicit Backdrop(const QPixmap &dialog)
        : _dialog(dialog)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Style::GREY_5);
        const QPoint topLeft((width() - _dialog.width()) / 2, (height() - _dialog.height()) / 2);
        painter.drawPixmap(topLeft, _dialog);
    }

private:
    QPixmap _dialog;
};

// Answers confirmations with their first accepting button for as long as the page lives. What the
// page asked while it was being constructed came too early for this. The provider belongs to the
// dialog class as a whole and is cleared at the end, not restored, so only one such wrapper should
// be alive at a time.
class NoticesAnswered : public QWidget
{
public:
    explicit NoticesAnswered(std::unique_ptr<QWidget> page)
        : _page(page.release())
    {
        ConfirmationDialog::setAnswerProvider(
            [](const QString &, const QStringList &) { return ConfirmationDialog::FirstAccept; });
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // The layout makes this widget the page's parent. Deleting the page in the destructor
        // takes it out of the children again, so it is not deleted twice.
        layout->addWidget(_page);
    }

    ~NoticesAnswered() override
    {
        // Gone before the answers: what it says on its way out is answered too.
        delete _page;
        ConfirmationDialog::setAnswerProvider({});
    }

private:
    QWidget *_page;
};

} // namespace

// Lays the dialog out at the size it asks for (the offscreen screen would
// cut a window to two thirds of its own size), then pictures it.
std::unique_ptr<QWidget> picture(QDialog &dialog, const std::function<void()> &afterShow)
{
    // The maximum is applied last and wins over the minimum: a hint of 300 with limits of 400 and
    // 800 gives 400.
    QSize size = dialog.sizeHint().expandedTo(dialog.minimumSize()).boundedTo(dialog.maximumSize());
    // Wrapped text can need more height at this width than the hint allows for; the height only
    // grows here.
    if (dialog.layout() && dialog.layout()->hasHeightForWidth())
        size.setHeight(qMax(size.height(), dialog.layout()->totalHeightForWidth(size.width())));
    dialog.resize(size);
    dialog.show();
    QApplication::processEvents();
    // Runs while the dialog is visible; the turn of events after it lets its changes be laid out
    // before the picture.
    if (afterShow)
        afterShow();
    QApplication::processEvents();
    if (inspector())
        inspector()(dialog);
    // The returned widget keeps only this pixmap, so the caller may destroy the dialog afterwards.
    const QPixmap pixmap = dialog.grab();
    dialog.hide();
    return std::make_unique<Backdrop>(pixmap);
}

void settle(QWidget &window)
{
    QApplication::processEvents();
    QApplication::processEvents();
    // A button the page tapped while it was built shows its pressed look for
    // a moment: the picture is of the page after it, however fast the page
    // came up.
    (void)QTest::qWaitFor(
        [&window] {
            const QList<PressTimer *> timers = window.findChildren<PressTimer *>();
            return std::none_of(timers.cbegin(), timers.cend(),
                                [](const PressTimer *timer) { return timer->isActive(); });
        },
        c_pressedLookWait);
    // An endless animation (an indicator that blinks for the operator's
    // attention) is pictured as it starts, in its resting colour: the moment
    // of the picture would decide otherwise, and the display takes longer to
    // show a page than the offscreen platform does.
    for (QVariantAnimation *endless : window.findChildren<QVariantAnimation *>()) {
        // A loop count below zero means endless; animations with an end are left running.
        if (endless->loopCount() < 0 && endless->state() == QAbstractAnimation::Running) {
            // Setting the time updates the animated value at once, and pausing then holds it
            // there.
            endless->setCurrentTime(0);
            endless->pause();
        }
    }
    QApplication::processEvents();
    // A tiled view lays its tiles out 100 ms after its last resize; without
    // the wait the picture would depend on how fast the machine is.
    if (!window.findChild<TiledView *>())
        return;
    QEventLoop loop;
    // The local loop goes on handling events while it waits, which the view's delayed layout
    // needs; a plain sleep would hold that up too.
    QTimer::singleShot(c_tiledLayoutWait, &loop, &QEventLoop::quit);
    loop.exec();
    QApplication::processEvents();
}

QPixmap grab(QWidget &window)
{
    // A 2D view on OpenGL hands its picture to the window's composition on
    // the display; only the display shows what came of it.
    QPixmap pixmap;
    // A window not exposed in time has nothing on the screen to read, so it falls back to the
    // widget's own rendering.
    if (holdsOpenGLView(window) && QTest::qWaitForWindowExposed(&window)) {
        QApplication::processEvents();
        pixmap = window.screen()->grabWindow(window.winId());
    } else {
        pixmap = window.grab();
    }
    QPainter painter(&pixmap);
    const QList<View3D *> views = window.findChildren<View3D *>();
    for (View3D *view : views) {
        // A 3D view draws in a window of its own, which a widget grab does not contain, so its
        // frame is fetched separately and painted in.
        Qt3DExtras::Qt3DWindow *drawn = view->view();
        if (!view->isVisible() || !drawn || !drawn->isExposed())
            continue;
        const QImage frame = testsupport::captureSettledFrame(drawn, view->itemRoot());
        if (frame.isNull()) {
            qWarning("%s drew no frame", qPrintable(view->objectName()));
            continue;
        }
        // Mapped through global coordinates, as the two windows share no others: a view at (500,
        // 300) in a window at (100, 50) is painted at (400, 250).
        painter.drawImage(QRect(window.mapFromGlobal(drawn->mapToGlobal(QPoint(0, 0))), drawn->size()), frame);
    }
    return pixmap;
}

// A view also counts as not visible when a parent is hidden, so one on a page behind another does
// not count.
bool holds2DView(const QWidget &window)
{
    const QList<graphics::GraphicView *> views = window.findChildren<graphics::GraphicView *>();
    return std::any_of(views.cbegin(), views.cend(), [](const graphics::GraphicView *view) { return view->isVisible(); });
}

// Looks for the viewport class, not the view: a 2D view with another kind of viewport gives false
// here but true in holds2DView.
bool holdsOpenGLView(const QWidget &window)
{
    const QList<graphics::GraphicViewPort *> viewports = window.findChildren<graphics::GraphicViewPort *>();
    return std::any_of(viewports.cbegin(), viewports.cend(),
                       [](const graphics::GraphicViewPort *viewport) { return viewport->isVisible(); });
}

ScreenContext &screenContext()
{
    if (!fixture()) {
        fixture() = std::make_unique<testsupport::ScreenFixture>(testsupport::ScreenFixture::Stores::None);
        // Post routines run while the application object is being destroyed. Left to the static's
        // own destruction, the fixture could outlive the application.
        qAddPostRoutine([] { fixture().reset(); });
    }
    return fixture()->context();
}

std::unique_ptr<ScreenContext> screenContext(const DataProviders &providers)
{
    // Only the providers differ from the shared context; the settings and both nodes are taken
    // from it, so it is made now if no page has needed it yet.
    ScreenContext &shared = screenContext();
    return std::make_unique<ScreenContext>(providers, shared.settings(), shared.machineNode(), shared.jobNode());
}

void addPage(Page page)
{
    registry().push_back(std::move(page));
}

void addDisplayPage(Page page)
{
    page.display = true;
    addPage(std::move(page));
}

// The sample table is constructed from this list, so a further language needs its samples too;
// sample notes each text that comes back empty.
const QStringList &languages()
{
    static const QStringList codes{QStringLiteral("cs"), QStringLiteral("da"), QStringLiteral("de"),
                                   QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fi"),
                                   QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("nb"),
                                   QStringLiteral("nl"), QStringLiteral("pl"), QStringLiteral("ru"),
                                   QStringLiteral("sk"), QStringLiteral("sv"), QStringLiteral("tr")};
    return codes;
}

// The English text is the key and also the fallback, so a page can be built despite a gap. If
// "Galvanised steel" has no entry for "fi", the page shows the English words and one fault is
// noted, however often the text is asked for.
QString sample(const Context &context, const char *english)
{
    const QString key = QString::fromUtf8(english);
    Samples &all = samples();
    const QString text = all.table.text(key, context.language);
    if (!text.isEmpty())
        return text;
    const QString missing = QStringLiteral("the gallery has no sample \"%1\" in %2").arg(key, context.language);
    if (!all.missing.contains(missing))
        all.missing << missing;
    return key;
}

// Gaps are known only for texts already asked for, so call this after the pages have been built.
QStringList sampleFaults()
{
    const Samples &all = samples();
    return all.table.errors() + all.missing;
}

std::unique_ptr<QWidget> withNoticesAnswered(std::unique_ptr<QWidget> page)
{
    return std::make_unique<NoticesAnswered>(std::move(page));
}

QSharedPointer<Material> sampleMaterial(const Context &context)
{
    auto material = QSharedPointer<Material>::create();
    // Fixed ids keep the material the same from run to run.
    material->setId(QUuid(QStringLiteral("{3d7c2a10-5b8e-4f61-9a0c-2e4b6d8f1a35}")));
    material->setType(QUuid(QStringLiteral("{8f1e4c22-7a3b-4d95-b6e0-5c9a1d3f7e48}")),
                      sample(context, "Galvanised steel"), 1.0);
    // The name is made from the type's name, so the type must be set before it.
    material->setName(Material::createName(material->type().name, 1.5));
    material->setThickness(1.5);
    material->setColor(Material::Zinc);
    return material;
}

// Adding a page may move the vector's storage, so do not call addPage while iterating over this.
const std::vector<Page> &pages()
{
    return registry();
}

// An empty function removes the inspector. It is called by picture, with the dialog still shown
// and just before the grab.
void setInspector(std::function<void(QWidget &window)> inspect)
{
    inspector() = std::move(inspect);
}

// Changes the state and then checks the menu button that belongs to it. A page without a caption
// here still changes the state, but leaves the menu alone.
void showParameterPage(ParameterMode &screen, int page)
{
    static const QMap<int, const char *> captions = {
        {ParameterMode::Program, "Program"},         {ParameterMode::General, "General"},
        {ParameterMode::Machine, "Machine"},         {ParameterMode::Tools, "Tools"},
        {ParameterMode::Export, "Export/Import"},    {ParameterMode::Diagnostics, "Diagnostics"},
        {ParameterMode::Statistics, "Statistics"},   {ParameterMode::Upgradekits, "Upgrade"}};
    screen.changeState(page);
    auto *menu = screen.findChild<navigation::ParameterSideMenu *>();
    if (!menu || !captions.contains(page))
        return;
    // Buttons are matched by translated text, so the captions above must equal the menu's source
    // texts; otherwise no button matches and none is checked.
    const QString caption = navigation::ParameterSideMenu::tr(captions.value(page));
    for (auto *button : menu->findChildren<PavrikToolButton *>()) {
        if (button->isCheckable() && button->fullText() == caption)
            button->setChecked(true);
    }
}

std::unique_ptr<PavrikMainWindow> korMainWindow(const std::vector<std::pair<double, double>> &parameters)
{
    {
        // Written, synced and closed before the window is constructed, so that it starts from
        // these settings.
        PavrikSettings settings;
        settings.setConfigDone(true);
        testsupport::chooseBuiltInKorTools(settings);
        settings.sync();
    }
    auto window = std::make_unique<PavrikMainWindow>();
    // Without a provider the window is returned with its parameters untouched.
    if (const QSharedPointer<ParameterProvider> provider = window->dataProviders().parameterProvider()) {
        for (const auto &value : parameters) {
            QSharedPointer<ParameterDescriptor> descriptor = provider->parameter(value.first);
            descriptor->setNr(value.first);
            // The limits are widened just enough to admit the value: 150 against 0 to 100 gives 0
            // to 150, while 50 leaves them as they are.
            descriptor->setValue(value.second, std::min(descriptor->getValueMinAsPrimitiveType(), value.second),
                                 std::max(descriptor->getValueMaxAsPrimitiveType(), value.second));
            (void)provider->save(descriptor);
        }
    }
    return window;
}

Registration::Registration(void (*addPages)())
{
    addPages();
}

// Runs the step, records the first question it asks and pictures that question in a dialog built
// anew. Each question gets an answer at once, so the step is not held up.
std::unique_ptr<QWidget> pictureMessage(const std::function<void()> &step)
{
    QString text;
    QStringList captions;
    ConfirmationDialog::setAnswerProvider([&text, &captions](const QString &asked, const QStringList &buttons) {
        // Filled captions mark that a question has been recorded; later ones are answered but not
        // kept.
        if (captions.isEmpty()) {
            text = asked;
            captions = buttons;
        }
        return ConfirmationDialog::FirstAccept;
    });
    step();
    // The provider refers to the local variables above, so it must be gone before this function
    // returns.
    ConfirmationDialog::setAnswerProvider({});
    // Three captions are read below; fewer, or no question at all, gives null, which the caller
    // must expect.
    if (captions.size() < 3)
        return nullptr;
    ConfirmationDialog dialog(text, captions.at(0), captions.at(1), captions.at(2));
    return picture(dialog);
}

} // namespace gallery
