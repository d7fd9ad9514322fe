#include "animation/graphicview.h"
#include "animation/graphicviewport.h"
#include "animation/machineview.h"
#include "animation/profilesheetview.h"
#include "core/pavriksettings.h"
#include "editors/graphicsequence.h"
#include "editors/graphicsviewcontainer.h"
#include "machine/simulatorclock.h"
#include "material/material.h"
#include "material/materialprovider.h"
#include "modes/graphicmode.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "profile/dataproviders.h"
#include "screens/navigationtable.h"
#include "screens/status.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/builtintools.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/recordingsimulator.h"
#include "testsupport/sequencedprofile.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/tiledview.h"

#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

// What the panel shows of the Graphic screen's 2D views, read from the
// display (Xvfb with Mesa), where they paint through their OpenGL viewport:
// a sequenced profile stepped through and bent by a job on the simulated
// machine. After every step and every few status ticks of the job, what the
// display shows of each 2D view is held against the view's own picture of
// the same moment, painted afresh into an image: nothing black that the
// picture lacks, nothing left of an earlier state, nothing at all but
// antialiasing apart.

namespace {

testsupport::RecordingSimulator *s_simulator = nullptr;

// Antialiasing on the display (multisampling) and in an image (coverage)
// shades the pixels along an edge apart, and a thin line comes out there as
// dots, or lighter or darker than in the image, or a pixel aside. A pixel
// shown differs from the picture where the picture lacks its colour around
// it (in each channel within the range of the pixels there, up to a shade:
// a mix of an edge's two sides passes), and where the means of the two
// pictures over the 3 x 3 pixels around it lie more than a shade apart (as
// dots and a line of the same weight do not). What antialiasing does is
// never wider than a line: only where the pixels differ in a whole square
// of 3 x 3 do the pictures show different things, as an earlier position of
// a beam or a black background does.
constexpr int c_rangeReach = 2;
constexpr int c_meanReach = 1;
constexpr int c_shade = 32;
// Pixels within such squares, at most, per view.
constexpr int c_strayPixels = 20;
// How long a view's scale must stay to be at rest, and how many such waits
// it may take to come to rest.
constexpr int c_restWait = 30;
constexpr int c_restWaits = 100;
// Status ticks of a job between two looks at the display, besides one at
// every new step.
constexpr int c_ticksBetweenLooks = 20;

// A picture as rows of pixels.
class Picture
{
public:
    explicit Picture(const QImage &image)
        : _image(image.convertToFormat(QImage::Format_RGB32))
    {
    }

    const QImage &image() const { return _image; }
    QRgb pixel(int x, int y) const { return reinterpret_cast<const QRgb *>(_image.constScanLine(y))[x]; }

    // The mean of the channel over the square of the mean's reach around
    // (x, y), which lies within the picture.
    double mean(int x, int y, int channel) const
    {
        int total = 0;
        for (int v = y - c_meanReach; v <= y + c_meanReach; ++v) {
            for (int u = x - c_meanReach; u <= x + c_meanReach; ++u) {
                const QRgb rgb = pixel(u, v);
                total += channel == 0 ? qRed(rgb) : channel == 1 ? qGreen(rgb) : qBlue(rgb);
            }
        }
        return double(total) / ((2 * c_meanReach + 1) * (2 * c_meanReach + 1));
    }

    // Whether the colour is a mix of the picture's colours around (x, y).
    bool hasAround(QRgb rgb, int x, int y) const
    {
        const int channels[3] = {qRed(rgb), qGreen(rgb), qBlue(rgb)};
        int low[3] = {255, 255, 255};
        int high[3] = {0, 0, 0};
        for (int v = std::max(0, y - c_rangeReach); v <= std::min(_image.height() - 1, y + c_rangeReach); ++v) {
            for (int u = std::max(0, x - c_rangeReach); u <= std::min(_image.width() - 1, x + c_rangeReach); ++u) {
                const QRgb around = pixel(u, v);
                const int those[3] = {qRed(around), qGreen(around), qBlue(around)};
                for (int c = 0; c < 3; ++c) {
                    low[c] = std::min(low[c], those[c]);
                    high[c] = std::max(high[c], those[c]);
                }
            }
        }
        for (int c = 0; c < 3; ++c) {
            if (channels[c] < low[c] - c_shade || channels[c] > high[c] + c_shade)
                return false;
        }
        return true;
    }

private:
    QImage _image;
};

bool dark(QRgb rgb)
{
    return qRed(rgb) + qGreen(rgb) + qBlue(rgb) < 3 * c_shade;
}

// Whether the pixel shown differs from the picture as more than
// antialiasing does.
bool differs(const Picture &shown, const Picture &fresh, int x, int y)
{
    const QRgb pixel = shown.pixel(x, y);
    if (pixel == fresh.pixel(x, y) || fresh.hasAround(pixel, x, y))
        return false;
    for (int c = 0; c < 3; ++c) {
        if (std::abs(shown.mean(x, y, c) - fresh.mean(x, y, c)) > c_shade)
            return true;
    }
    return false;
}

// The view's own picture, painted afresh: its scene through its transform,
// as the raster engine paints it, on the background colour of its style
// sheet (the palette's base).
QImage freshPicture(graphics::GraphicView *view)
{
    QWidget *viewport = view->viewport();
    QImage image(viewport->size(), QImage::Format_RGB32);
    image.fill(view->palette().color(QPalette::Base));
    QPainter painter(&image);
    painter.setRenderHints(view->renderHints());
    view->render(&painter, QRectF(image.rect()), viewport->rect(), Qt::IgnoreAspectRatio);
    return image;
}

// What the display shows at the viewport's place in its window.
QImage shownPicture(const QWidget *viewport)
{
    const QWidget *window = viewport->window();
    const QPoint at = viewport->mapTo(window, QPoint(0, 0));
    return window->screen()->grabWindow(window->winId(), at.x(), at.y(), viewport->width(), viewport->height()).toImage();
}

// The part of the viewport that shows its own picture, in its coordinates:
// without the view's floating buttons and indicators, which are widgets of
// their own, and without what lies over the view (the other view's
// thumbnail over the big one); the means are taken within it.
QRegion ownPart(const graphics::GraphicView *view)
{
    const QWidget *viewport = view->viewport();
    const int reach = c_meanReach + 1;
    QRegion part(viewport->rect().adjusted(reach, reach, -reach, -reach));
    const QPoint origin = viewport->mapTo(viewport->window(), QPoint(0, 0));
    const auto covered = [viewport, origin, reach](const QWidget *widget) {
        return QRect(widget->mapTo(viewport->window(), QPoint(0, 0)) - origin, widget->size())
            .adjusted(-reach, -reach, reach, reach);
    };
    for (const QWidget *child : view->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != viewport && child->isVisible())
            part -= covered(child);
    }
    // Siblings raised above the view or above one of its parents.
    for (const QWidget *level = view; level->parentWidget() && !level->isWindow(); level = level->parentWidget()) {
        const QObjectList &siblings = level->parentWidget()->children();
        for (int i = siblings.indexOf(const_cast<QWidget *>(level)) + 1; i < siblings.size(); ++i) {
            const auto *above = qobject_cast<const QWidget *>(siblings.at(i));
            if (above && above->isVisible() && !above->isWindow())
                part -= covered(above);
        }
    }
    return part;
}

// What the display shows of the view apart from its fresh picture; empty
// when nothing.
QString strayPixels(graphics::GraphicView *view)
{
    // The small view zooms onto the back gauge in steps of its own: the
    // display follows each a paint later. Once the view's scale no longer
    // changes, the display must show its picture.
    QTransform rest = view->transform();
    for (int wait = 0; wait < c_restWaits; ++wait) {
        QTest::qWait(c_restWait);
        if (view->transform() == rest)
            break;
        rest = view->transform();
    }
    QApplication::processEvents();
    const Picture shown(shownPicture(view->viewport()));
    const Picture fresh(freshPicture(view));
    const QString name = QLatin1String(view->metaObject()->className()) + QLatin1Char(' ') + view->objectName();
    if (shown.image().size() != fresh.image().size())
        return QStringLiteral("%1: the display shows %2 x %3 px of a %4 x %5 px view")
            .arg(name)
            .arg(shown.image().width())
            .arg(shown.image().height())
            .arg(fresh.image().width())
            .arg(fresh.image().height());
    const int width = fresh.image().width();
    QVector<bool> differing(width * fresh.image().height(), false);
    const QRegion part = ownPart(view);
    for (const QRect &rect : part) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                differing[y * width + x] = differs(shown, fresh, x, y);
        }
    }
    int stray = 0;
    int black = 0;
    QRect where;
    for (const QRect &rect : part) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                bool square = true;
                for (int v = y - 1; v <= y + 1 && square; ++v) {
                    for (int u = x - 1; u <= x + 1 && square; ++u)
                        square = differing[v * width + u];
                }
                if (!square)
                    continue;
                ++stray;
                black += dark(shown.pixel(x, y));
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    if (stray <= c_strayPixels)
        return QString();
    // Both pictures stay for a look.
    static int failures = 0;
    const QString kept = QDir(QDir::tempPath()).filePath(QStringLiteral("tst_sequencetabondisplay-%1").arg(++failures));
    shown.image().save(kept + QLatin1String("-shown.png"));
    fresh.image().save(kept + QLatin1String("-fresh.png"));
    return QStringLiteral("%1: %2 px on the display apart from its picture, %3 of them black, within %4,%5 %6 x %7 "
                          "(pictures in %8-*.png)")
        .arg(name)
        .arg(stray)
        .arg(black)
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height())
        .arg(kept);
}

} // namespace

class tst_SequenceTabOnDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void stepsAndJobShowTheirOwnPictures();
    void everyTabShowsItsViewsOwnPictures();
    void grabbingTheWindowKeepsWhatTheDisplayShows();

private:
    void storeParameter(int number, double value) const;
    void tap(const char *name) const;
    // Every 2D view the screen shows, at least so many, against its fresh
    // picture.
    void verifyViewsShown(const QString &when, int atLeast = 2) const;

    std::unique_ptr<testsupport::MainWindowCase> _case;
    PavrikMainWindow *_window = nullptr;
    GraphicMode *_screen = nullptr;
};

void tst_SequenceTabOnDisplay::initTestCase()
{
    QVERIFY2(graphics::GraphicViewPort::openGLAvailable(), "no OpenGL: run under a display with OpenGL (xvfb-run)");
    testsupport::isolateStandardPaths();
    auto node = std::make_unique<testsupport::RecordingSimulator>();
    s_simulator = node.get();
    machine::installControl(std::move(node));
    _case = std::make_unique<testsupport::MainWindowCase>();
    {
        PavrikSettings settings;
        testsupport::chooseBuiltInKorTools(settings);
        settings.sync();
    }
    // The machine values the calculation, the bend table's limits and the
    // job read, stored before the start that builds the screen.
    _window = &_case->open();
    const QMap<int, double> machine{{102, 135.0}, {107, 10.0},  {302, 500.0}, {340, 2.0},   {502, 750.0},
                                    {503, 5.9},   {505, 750.0}, {540, 100.0}, {541, 100.0}, {907, 3000.0}};
    for (auto it = machine.cbegin(); it != machine.cend(); ++it)
        storeParameter(it.key(), it.value());
    _case->close();
    _window = &_case->open(false);
    _screen = qobject_cast<GraphicMode *>(_window->navigation().screen(ScreenId::Graphic));
    QVERIFY(_screen);
    // Its empty first profile would bring the new-profile wizard.
    _screen->setCheckForValidProfileBaseDataEnabled(false);
    _window->showGraphicMode();
    QVERIFY(_screen->isVisible());

    QSharedPointer<Material> sheet;
    for (const QSharedPointer<Material> &material : _window->dataProviders().materialProvider()->materials()) {
        if (material->isValid() && qFuzzyCompare(material->thickness(), 1.5))
            sheet = material;
    }
    QVERIFY(sheet);
    QSharedPointer<profile::ProfileDescriptor> cover = testsupport::hemmedCover(QStringLiteral("Cover"));
    cover->setMaterial(sheet->id(), sheet->thickness());
    _screen->openProfile(cover);
    QVERIFY(QTest::qWaitForWindowExposed(_window));
}

void tst_SequenceTabOnDisplay::cleanupTestCase()
{
    _case.reset();
}

void tst_SequenceTabOnDisplay::storeParameter(int number, double value) const
{
    auto descriptor = QSharedPointer<ParameterDescriptor>::create();
    descriptor->setNr(number);
    descriptor->setValue(value, -100000.0, 100000.0);
    QVERIFY(_window->dataProviders().parameterProvider()->save(descriptor));
}

void tst_SequenceTabOnDisplay::tap(const char *name) const
{
    auto *button = _screen->findChild<PavrikToolButton *>(QLatin1String(name));
    QVERIFY2(button && button->isVisible() && button->isEnabled(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void tst_SequenceTabOnDisplay::verifyViewsShown(const QString &when, int atLeast) const
{
    // The tab's tiles lay themselves out a moment after their last resize.
    QVERIFY(QTest::qWaitFor([this] {
        const QList<TiledView *> views = _screen->findChildren<TiledView *>();
        return std::none_of(views.cbegin(), views.cend(),
                            [](const TiledView *view) { return view->isVisible() && view->isLayoutPending(); });
    }));
    int views = 0;
    for (graphics::GraphicView *view : _screen->findChildren<graphics::GraphicView *>()) {
        if (!view->isVisible())
            continue;
        QVERIFY2(qobject_cast<graphics::GraphicViewPort *>(view->viewport()), qPrintable(view->objectName()));
        const QString stray = strayPixels(view);
        QVERIFY2(stray.isEmpty(), qPrintable(when + QStringLiteral(": ") + stray));
        ++views;
    }
    QVERIFY2(views >= atLeast, qPrintable(QStringLiteral("%1: %2 views shown").arg(when).arg(views)));
}

void tst_SequenceTabOnDisplay::stepsAndJobShowTheirOwnPictures()
{
    tap("BTN_Sequence");
    QCOMPARE(_screen->state(), int(GraphicMode::Sequence));
    GraphicSequence *tab = _screen->sequenceTab();
    // The machine's thumbnail at its first show, untouched: the machine
    // fills a good part of it.
    animation::MachineView *machine = tab->viewContainer()->machineView;
    QVERIFY(tab->viewContainer()->smallView() == machine);
    verifyViewsShown(QStringLiteral("first show"));
    if (QTest::currentTestFailed())
        return;
    const QImage thumbnail = freshPicture(machine);
    const QRgb background = machine->palette().color(QPalette::Base).rgb();
    int drawn = 0;
    for (int y = 0; y < thumbnail.height(); ++y) {
        for (int x = 0; x < thumbnail.width(); ++x)
            drawn += thumbnail.pixel(x, y) != background;
    }
    QVERIFY2(drawn > thumbnail.width() * thumbnail.height() / 10, qPrintable(QString::number(drawn)));

    // Step by step to the finished part: the machine view comes to the front.
    const int steps = _screen->pipeline()->maximumStepNumber(0);
    QVERIFY(steps >= 3);
    for (int step = 2; step <= steps; ++step) {
        tap("BTN_NextBend");
        QCOMPARE(tab->currentStepNumber(), step);
        verifyViewsShown(QStringLiteral("step %1").arg(step));
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(tab->viewContainer()->bigView() == tab->viewContainer()->machineView);
    tap("BTN_PreviousBend");
    verifyViewsShown(QStringLiteral("back a step"));
    if (QTest::currentTestFailed())
        return;

    // The job from its first step to its end, when it starts again, with
    // the machine's live positions between its steps.
    machine::SimulatorClock clock;
    tap("BTN_StartJob");
    QVERIFY(tab->isJobRunning());
    QCOMPARE(int(s_simulator->jobs.size()), 1);
    verifyViewsShown(QStringLiteral("job started"));
    int shownStep = tab->currentStepNumber();
    int ticks = 0;
    bool startedAgain = false;
    for (int played = 30; played <= 20000 && !startedAgain && !QTest::currentTestFailed(); played += 30) {
        clock.advanceBy(30);
        s_simulator->handleMachineUpdates();
        const int step = tab->currentStepNumber();
        if (step == shownStep && ++ticks % c_ticksBetweenLooks != 0)
            continue;
        verifyViewsShown(QStringLiteral("job at step %1 after %2 ms").arg(step).arg(played));
        startedAgain = step < shownStep;
        shownStep = step;
    }
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(startedAgain, "the job did not come to its end");
    // Paused: the machine view pictures the step again, with nothing left
    // of the positions the job went through.
    tap("BTN_StartJob");
    QVERIFY(!tab->isJobRunning());
    verifyViewsShown(QStringLiteral("job paused"));
}

// The drawing and the measure tab, and the sequence tab's tiles side by
// side: the sheet view beside the sequence and machine views.
void tst_SequenceTabOnDisplay::everyTabShowsItsViewsOwnPictures()
{
    tap("BTN_Sketch");
    QCOMPARE(_screen->state(), int(GraphicMode::Sketch));
    verifyViewsShown(QStringLiteral("drawing tab"), 1);
    tap("BTN_Dimensioning");
    QCOMPARE(_screen->state(), int(GraphicMode::Dimensioning));
    verifyViewsShown(QStringLiteral("measure tab"), 1);
    tap("BTN_Sequence");
    GraphicSequence *tab = _screen->sequenceTab();
    auto *fullView = tab->viewContainer()->bigView()->findChild<QToolButton *>(QStringLiteral("maxViewButton"));
    QVERIFY(fullView && fullView->isVisible());
    QTest::mouseClick(fullView, Qt::LeftButton);
    QTRY_VERIFY(tab->sheetView()->isVisible());
    verifyViewsShown(QStringLiteral("tiles"), 3);
}

// The gallery and the lint grab the window as a widget; that reads each
// OpenGL viewport's picture, and must leave it as the display shows it.
void tst_SequenceTabOnDisplay::grabbingTheWindowKeepsWhatTheDisplayShows()
{
    tap("BTN_Sequence");
    verifyViewsShown(QStringLiteral("before the grab"));
    const QImage grabbed = _window->grab().toImage();
    QVERIFY(!grabbed.isNull());
    // Anything else that the window repaints brings the views' pictures to
    // the display again.
    _screen->statusHeader()->update();
    QApplication::processEvents();
    verifyViewsShown(QStringLiteral("after the grab"));
}

QTEST_MAIN(tst_SequenceTabOnDisplay)
#include "tst_sequencetabondisplay.moc"
