#include "explorer/exploreritemgrid.h"

#include "core/pavriksettings.h"
#include "explorer/explorerfileitem.h"
#include "explorer/explorergriditem.h"
#include "explorer/explorerprofileitem.h"
#include "profile/profiledescriptor.h"
#include "testsupport/testenvironment.h"

#include <QApplication>
#include <QDrag>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <cmath>
#include <limits>

using Profile = QSharedPointer<profile::ProfileDescriptor>;
using Creator = profile::ProfileDescriptor::CREATOR;

class tst_ExplorerItemGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tilesFollowTheMode_data();
    void tilesFollowTheMode();
    void tapsSelectByMode_data();
    void tapsSelectByMode();
    void selectAllAndDeselectAll_data();
    void selectAllAndDeselectAll();
    void secondTap_data();
    void secondTap();
    void loadableByControlTypeAndCreator_data();
    void loadableByControlTypeAndCreator();
    void infoButtonTap_data();
    void infoButtonTap();
    void dragFromATile_data();
    void dragFromATile();
    void columnsFitTheViewport_data();
    void columnsFitTheViewport();
    void borderFollowsTheScrollBar();
    void refillFromInsideATileHandler();

    void outlineFillsTheDrawingArea_data();
    void outlineFillsTheDrawingArea();
    void creatorAndTypeIcons_data();
    void creatorAndTypeIcons();
    void badRecordsAndDrops();
    void captionsUseTheBandsLines_data();
    void captionsUseTheBandsLines();
};

namespace {

qint64 s_now = 0;

qint64 testClock()
{
    return s_now;
}

Profile makeProfile(const QString &name, Creator creator = Creator::GRAPHIC_MODE,
                    ProfileType type = ProfileType::NOT_TAPERED_NOT_PLUGGABLE, const QVector<QPointF> &points = {})
{
    auto profile = Profile::create();
    profile->setId(QUuid::createUuid());
    profile->setName(name);
    profile->setFolderId(QUuid::createUuid());
    profile->setCreator(creator);
    profile->setType(type);
    for (const QPointF &point : points)
        profile->appendPoint(profile::ProfilePoint(point.x(), point.y()), TaperedPointSet::MAIN, 0);
    return profile;
}

QVector<Profile> threeProfiles()
{
    return {makeProfile(QStringLiteral("A")), makeProfile(QStringLiteral("B")), makeProfile(QStringLiteral("C"))};
}

QStringList threeFiles()
{
    return {QStringLiteral("/media/u/a.xml"), QStringLiteral("/media/u/a.xml.bak"), QStringLiteral("/media/u/A.XML")};
}

bool holdsProfiles(Globals::EXPLORER_MODE mode)
{
    return mode == Globals::OPEN_PROFILE || mode == Globals::SAVE_PROFILE_AS;
}

// A grid of the mode shown at a size that holds three tiles in a row.
struct ShownGrid
{
    explicit ShownGrid(Globals::EXPLORER_MODE mode, const QString &filter = QString())
        : grid(mode, filter)
    {
        grid.resize(760, 700);
        grid.show();
        exposed = QTest::qWaitForWindowExposed(&grid);
    }
    void fill()
    {
        if (holdsProfiles(grid.mode()))
            grid.setProfiles(threeProfiles());
        else
            grid.setFiles(threeFiles());
    }
    ExplorerGridItem *tile(int index) const { return grid.items().value(index); }
    // The selected tiles as their captions (profile name or path).
    QStringList selection() const
    {
        if (holdsProfiles(grid.mode())) {
            QStringList names;
            for (const Profile &profile : grid.selectedProfiles())
                names << profile->getName();
            return names;
        }
        return grid.selectedFiles();
    }
    QString caption(int index) const
    {
        if (auto *profileTile = qobject_cast<ExplorerProfileItem *>(tile(index)))
            return profileTile->profile()->getName();
        return qobject_cast<ExplorerFileItem *>(tile(index))->filePath();
    }

    ExplorerItemGrid grid;
    bool exposed = false;
};

// A tap at the given time, a second apart from the previous one unless the
// time says otherwise.
void tapAt(QWidget *tile, qint64 time, QPoint pos = QPoint(100, 100))
{
    s_now = time;
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, pos);
}

// A finger moving over the tile with the button held, as the panel sends it.
void moveWithButtonHeld(QWidget *tile, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, tile->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tile, &move);
}

// Pixels of the picture inside the rectangle that are close to the colour.
int pixelsNear(const QImage &image, const QRect &area, const QColor &color, int tolerance = 40)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green())
                    + std::abs(pixel.blue() - color.blue())
                < tolerance)
                ++count;
        }
    }
    return count;
}

QImage pictureOf(QWidget *tile)
{
    return tile->grab().toImage();
}

} // namespace

void tst_ExplorerItemGrid::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ExplorerItemGrid::init()
{
    PavrikSettings().setControlType(0);
    s_now = 1000000;
    ExplorerGridItem::setClock(&testClock);
}

void tst_ExplorerItemGrid::cleanup()
{
    ExplorerGridItem::setClock(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_ExplorerItemGrid::tilesFollowTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("captions");

    const QStringList files = threeFiles();
    // The temporary profile (no name, no folder) never gets a tile.
    QTest::addRow("open profile") << int(Globals::OPEN_PROFILE) << QString() << QStringList{"A", "B"};
    QTest::addRow("save as") << int(Globals::SAVE_PROFILE_AS) << QStringLiteral(".xml") << QStringList{"A", "B"};
    QTest::addRow("export: all files") << int(Globals::EXPORT_PROFILES) << QStringLiteral(".xml") << files;
    QTest::addRow("import: filter is case-sensitive")
        << int(Globals::IMPORT_PROFILES) << QStringLiteral(".xml") << QStringList(files.mid(0, 2));
    QTest::addRow("select directory: all files") << int(Globals::SELECT_DIRECTORY) << QStringLiteral(".xml") << files;
    QTest::addRow("select file") << int(Globals::SELECT_FILE) << QStringLiteral(".xml") << QStringList(files.mid(0, 2));
    QTest::addRow("select files") << int(Globals::SELECT_FILES) << QStringLiteral(".bak") << QStringList(files.mid(1, 1));
    QTest::addRow("file manager, empty filter") << int(Globals::FILE_MANAGER) << QString() << files;
}

void tst_ExplorerItemGrid::tilesFollowTheMode()
{
    QFETCH(int, mode);
    QFETCH(QString, filter);
    QFETCH(QStringList, captions);

    ShownGrid shown{Globals::EXPLORER_MODE(mode), filter};
    QVERIFY(shown.exposed);
    ExplorerItemGrid &grid = shown.grid;
    grid.setSelectionMode(ExplorerItemGrid::MultiSelection);
    QSignalSpy counts(&grid, &ExplorerItemGrid::itemCountChanged);
    QSignalSpy selections(&grid, &ExplorerItemGrid::selectionChanged);

    // Both kinds are offered; the grid takes only its own.
    grid.setProfiles({makeProfile(QStringLiteral("A")), Profile::create(), makeProfile(QStringLiteral("B"))});
    grid.setFiles(threeFiles());
    QCOMPARE(counts.count(), 1);
    QCOMPARE(counts.first().first().toInt(), captions.size());
    QCOMPARE(grid.itemCount(), captions.size());
    QCOMPARE(selections.count(), 0);
    QStringList shownCaptions;
    for (int i = 0; i < grid.itemCount(); ++i) {
        QVERIFY(holdsProfiles(grid.mode()) ? bool(qobject_cast<ExplorerProfileItem *>(shown.tile(i)))
                                           : bool(qobject_cast<ExplorerFileItem *>(shown.tile(i))));
        shownCaptions << shown.caption(i);
    }
    QCOMPARE(shownCaptions, captions);

    // Reading back the other kind gives nothing.
    grid.selectAll();
    QCOMPARE(shown.selection(), captions);
    if (holdsProfiles(grid.mode()))
        QVERIFY(grid.selectedFiles().isEmpty());
    else
        QVERIFY(grid.selectedProfiles().isEmpty());
}

void tst_ExplorerItemGrid::tapsSelectByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVector<int>>("taps");
    QTest::addColumn<QVector<int>>("selected");

    QTest::addRow("open profile: taps toggle tiles apart") << int(Globals::OPEN_PROFILE) << QVector<int>{0, 2}
                                                           << QVector<int>{0, 2};
    QTest::addRow("open profile: a second tap deselects") << int(Globals::OPEN_PROFILE) << QVector<int>{0, 2, 0}
                                                          << QVector<int>{2};
    QTest::addRow("save as: the last tap wins") << int(Globals::SAVE_PROFILE_AS) << QVector<int>{0, 1}
                                                << QVector<int>{1};
    QTest::addRow("save as: the selected tile tapped again") << int(Globals::SAVE_PROFILE_AS)
                                                             << QVector<int>{0, 1, 1} << QVector<int>{};
    QTest::addRow("export: nothing selectable") << int(Globals::EXPORT_PROFILES) << QVector<int>{0, 1}
                                                << QVector<int>{};
    QTest::addRow("import: several") << int(Globals::IMPORT_PROFILES) << QVector<int>{1, 0} << QVector<int>{0, 1};
    QTest::addRow("select directory: nothing selectable") << int(Globals::SELECT_DIRECTORY) << QVector<int>{2}
                                                          << QVector<int>{};
    QTest::addRow("select file: one") << int(Globals::SELECT_FILE) << QVector<int>{0, 2} << QVector<int>{2};
    QTest::addRow("select files: several") << int(Globals::SELECT_FILES) << QVector<int>{0, 2}
                                           << QVector<int>{0, 2};
    QTest::addRow("file manager: several") << int(Globals::FILE_MANAGER) << QVector<int>{2, 1, 0}
                                           << QVector<int>{0, 1, 2};
}

void tst_ExplorerItemGrid::tapsSelectByMode()
{
    QFETCH(int, mode);
    QFETCH(QVector<int>, taps);
    QFETCH(QVector<int>, selected);

    ShownGrid shown{Globals::EXPLORER_MODE(mode)};
    QVERIFY(shown.exposed);
    ExplorerItemGrid &grid = shown.grid;
    grid.setSelectionMode(ExplorerItemGrid::selectionModeFor(grid.mode()));
    shown.fill();
    QSignalSpy clicks(&grid, &ExplorerItemGrid::clicked);
    QSignalSpy selections(&grid, &ExplorerItemGrid::selectionChanged);
    QSignalSpy doubleClicks(&grid, &ExplorerItemGrid::doubleClicked);

    qint64 time = s_now;
    for (int index : taps)
        tapAt(shown.tile(index), time += 1000);

    QStringList expected;
    for (int index : selected)
        expected << shown.caption(index);
    QCOMPARE(shown.selection(), expected);
    QCOMPARE(clicks.count(), taps.size());
    // Where nothing can be selected, taps change nothing to report.
    QCOMPARE(selections.count(), grid.selectionMode() == ExplorerItemGrid::NoSelection ? 0 : taps.size());
    QCOMPARE(doubleClicks.count(), 0);
}

void tst_ExplorerItemGrid::selectAllAndDeselectAll_data()
{
    QTest::addColumn<int>("selectionMode");
    QTest::addColumn<int>("tapped"); // -1: none
    QTest::addColumn<QVector<int>>("selected");
    QTest::addColumn<int>("reports");

    QTest::addRow("single, none selected: the first") << int(ExplorerItemGrid::SingleSelection) << -1
                                                      << QVector<int>{0} << 1;
    QTest::addRow("single, one selected: kept") << int(ExplorerItemGrid::SingleSelection) << 2 << QVector<int>{2}
                                                << 1;
    QTest::addRow("multi: all") << int(ExplorerItemGrid::MultiSelection) << 1 << QVector<int>{0, 1, 2} << 1;
    QTest::addRow("none: nothing, unreported") << int(ExplorerItemGrid::NoSelection) << 1 << QVector<int>{} << 0;
}

void tst_ExplorerItemGrid::selectAllAndDeselectAll()
{
    QFETCH(int, selectionMode);
    QFETCH(int, tapped);
    QFETCH(QVector<int>, selected);
    QFETCH(int, reports);

    ShownGrid shown(Globals::SELECT_FILES);
    QVERIFY(shown.exposed);
    shown.grid.setSelectionMode(ExplorerItemGrid::SelectionMode(selectionMode));
    shown.fill();
    if (tapped >= 0)
        tapAt(shown.tile(tapped), s_now + 1000);
    QSignalSpy selections(&shown.grid, &ExplorerItemGrid::selectionChanged);

    shown.grid.selectAll();
    QStringList expected;
    for (int index : selected)
        expected << shown.caption(index);
    QCOMPARE(shown.grid.selectedFiles(), expected);
    QCOMPARE(selections.count(), reports);

    shown.grid.deselectAll();
    QVERIFY(shown.grid.selectedFiles().isEmpty());
    QCOMPARE(selections.count(), reports + 1);
}

void tst_ExplorerItemGrid::secondTap_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("controlType");
    QTest::addColumn<int>("gap"); // ms from the first press to the second
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("doubleClicks");
    QTest::addColumn<QVector<int>>("selected");

    // Tile 1 is tapped twice after tile 0 was selected.
    QTest::addRow("files, 299 ms: double tap") << int(Globals::SELECT_FILES) << 0 << 299 << 2 << 1
                                               << QVector<int>{1};
    QTest::addRow("files, 300 ms: two taps") << int(Globals::SELECT_FILES) << 0 << 300 << 3 << 0
                                             << QVector<int>{0};
    QTest::addRow("profiles, loadable: double tap") << int(Globals::OPEN_PROFILE) << 0 << 100 << 2 << 1
                                                    << QVector<int>{1};
    // Control type 1 cannot open drawings of the graphic screen.
    QTest::addRow("profiles, not loadable: the second tap does nothing")
        << int(Globals::OPEN_PROFILE) << 1 << 100 << 2 << 0 << QVector<int>{0, 1};
    QTest::addRow("no selection: never a double tap") << int(Globals::EXPORT_PROFILES) << 0 << 100 << 2 << 0
                                                      << QVector<int>{};
}

void tst_ExplorerItemGrid::secondTap()
{
    QFETCH(int, mode);
    QFETCH(int, controlType);
    QFETCH(int, gap);
    QFETCH(int, clicks);
    QFETCH(int, doubleClicks);
    QFETCH(QVector<int>, selected);

    PavrikSettings().setControlType(controlType);
    ShownGrid shown{Globals::EXPLORER_MODE(mode)};
    QVERIFY(shown.exposed);
    shown.grid.setSelectionMode(ExplorerItemGrid::selectionModeFor(shown.grid.mode()));
    shown.fill();
    QSignalSpy gridClicks(&shown.grid, &ExplorerItemGrid::clicked);
    QSignalSpy gridDoubleClicks(&shown.grid, &ExplorerItemGrid::doubleClicked);
    QSignalSpy tileDoubleClicks(shown.tile(1), &ExplorerGridItem::doubleClicked);

    tapAt(shown.tile(0), s_now + 1000);
    tapAt(shown.tile(1), s_now + 1000);
    tapAt(shown.tile(1), s_now + gap);

    QCOMPARE(gridClicks.count(), clicks);
    QCOMPARE(gridDoubleClicks.count(), doubleClicks);
    // The tile reports the double tap whatever the grid makes of it.
    QCOMPARE(tileDoubleClicks.count(), gap < ExplorerGridItem::c_doubleClickTime ? 1 : 0);
    QStringList expected;
    for (int index : selected)
        expected << shown.caption(index);
    QCOMPARE(shown.selection(), expected);
}

void tst_ExplorerItemGrid::loadableByControlTypeAndCreator_data()
{
    QTest::addColumn<int>("controlType");
    QTest::addColumn<int>("creator");
    QTest::addColumn<bool>("loadable");

    QTest::addRow("type 0, graphic") << 0 << int(Creator::GRAPHIC_MODE) << true;
    QTest::addRow("type 0, shear") << 0 << int(Creator::SHEAR_MODE) << true;
    QTest::addRow("type 1, graphic") << 1 << int(Creator::GRAPHIC_MODE) << false;
    QTest::addRow("type 1, easy") << 1 << int(Creator::EASY_MODE) << true;
    QTest::addRow("type 2, start touch") << 2 << int(Creator::SIMPLE_BEND_MODE) << true;
    QTest::addRow("type 2, undefined creator") << 2 << int(Creator::UNDEFINED) << false;
    QTest::addRow("type 3, easy") << 3 << int(Creator::EASY_MODE) << false;
}

void tst_ExplorerItemGrid::loadableByControlTypeAndCreator()
{
    QFETCH(int, controlType);
    QFETCH(int, creator);
    QFETCH(bool, loadable);

    PavrikSettings().setControlType(controlType);
    ShownGrid shown(Globals::OPEN_PROFILE);
    QVERIFY(shown.exposed);
    shown.grid.setProfiles({makeProfile(QStringLiteral("P"), Creator(creator))});
    ExplorerGridItem *tile = shown.tile(0);
    QCOMPARE(tile->loadable(), loadable);
    // The text band's corner shows it.
    const QRgb band = pictureOf(tile).pixel(1, ExplorerGridItem::c_itemSize.height() - 2);
    QCOMPARE(band, (loadable ? ExplorerGridItem::c_textBackgroundColor : ExplorerGridItem::c_disabledBackgroundColor)
                       .rgb());
}

void tst_ExplorerItemGrid::infoButtonTap_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("info");

    QTest::addRow("top left of the button") << QPoint(167, 0) << true;
    QTest::addRow("bottom right of the button") << QPoint(214, 47) << true;
    QTest::addRow("just below") << QPoint(200, 48) << false;
    QTest::addRow("just left") << QPoint(166, 20) << false;
    QTest::addRow("picture") << QPoint(100, 100) << false;
}

void tst_ExplorerItemGrid::infoButtonTap()
{
    QFETCH(QPoint, pos);
    QFETCH(bool, info);

    ShownGrid shown(Globals::OPEN_PROFILE);
    QVERIFY(shown.exposed);
    shown.grid.setSelectionMode(ExplorerItemGrid::MultiSelection);
    shown.fill();
    auto *tile = qobject_cast<ExplorerProfileItem *>(shown.tile(1));
    QCOMPARE(tile->infoButton(), QRect(167, 0, 48, 48));
    QVector<Profile> asked;
    connect(&shown.grid, &ExplorerItemGrid::infoRequested, this, [&](const Profile &profile) { asked << profile; });
    QSignalSpy clicks(&shown.grid, &ExplorerItemGrid::clicked);

    tapAt(tile, s_now + 1000, pos);
    QCOMPARE(asked, info ? QVector<Profile>{tile->profile()} : QVector<Profile>{});
    QCOMPARE(clicks.count(), info ? 0 : 1);
    QCOMPARE(tile->selected(), !info);
}

void tst_ExplorerItemGrid::dragFromATile_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("dragEnabled");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("after"); // ms after the press
    QTest::addColumn<bool>("drags");

    QTest::addRow("profile, 25 px") << int(Globals::OPEN_PROFILE) << true << true << 25 << 50 << true;
    QTest::addRow("file, 25 px") << int(Globals::SELECT_FILES) << true << true << 25 << 50 << true;
    QTest::addRow("15 px is no drag") << int(Globals::OPEN_PROFILE) << true << true << 15 << 50 << false;
    QTest::addRow("within 20 ms is no drag") << int(Globals::OPEN_PROFILE) << true << true << 25 << 20 << false;
    QTest::addRow("unselected tile") << int(Globals::OPEN_PROFILE) << false << true << 25 << 50 << false;
    QTest::addRow("dragging switched off") << int(Globals::OPEN_PROFILE) << true << false << 25 << 50 << false;
}

void tst_ExplorerItemGrid::dragFromATile()
{
    QFETCH(int, mode);
    QFETCH(bool, selected);
    QFETCH(bool, dragEnabled);
    QFETCH(int, distance);
    QFETCH(int, after);
    QFETCH(bool, drags);

    ShownGrid shown{Globals::EXPLORER_MODE(mode)};
    QVERIFY(shown.exposed);
    shown.grid.setSelectionMode(ExplorerItemGrid::MultiSelection);
    shown.grid.setDragAndDropEnabled(dragEnabled);
    shown.fill();
    ExplorerGridItem *tile = shown.tile(0);
    if (selected)
        tapAt(tile, s_now + 1000);

    s_now += 1000;
    const QPoint press(100, 100);
    QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, press);
    s_now += after;
    moveWithButtonHeld(tile, press + QPoint(distance, 0));

    // The drag is the tile's until the event loop takes it away.
    auto *drag = tile->findChild<QDrag *>();
    QCOMPARE(bool(drag), drags);
    if (!drag)
        return;
    QCOMPARE(drag->supportedActions(), Qt::MoveAction);
    QCOMPARE(drag->hotSpot(), QPoint(0, drag->pixmap().height()));
    const QMimeData *data = drag->mimeData();
    if (auto *profileTile = qobject_cast<ExplorerProfileItem *>(tile)) {
        QCOMPARE(data->text(), QStringLiteral("Profile"));
        QCOMPARE(data->data(QStringLiteral("ID")), profileTile->profile()->id().toByteArray());
        QCOMPARE(data->data(QStringLiteral("ID")).size(), 38);
    } else {
        QCOMPARE(data->text(), QStringLiteral("File"));
        QCOMPARE(QString::fromUtf8(data->data(QStringLiteral("Path"))), threeFiles().first());
    }
}

void tst_ExplorerItemGrid::columnsFitTheViewport_data()
{
    QTest::addColumn<int>("viewport");
    QTest::addColumn<int>("columns");

    QTest::addRow("700 px: 3 x 216 + 2 x 8 = 664") << 700 << 3;
    QTest::addRow("664 px: exactly three") << 664 << 3;
    QTest::addRow("660 px") << 660 << 2;
    QTest::addRow("narrower than a tile") << 150 << 1;
}

void tst_ExplorerItemGrid::columnsFitTheViewport()
{
    QFETCH(int, viewport);
    QFETCH(int, columns);

    ExplorerItemGrid grid(Globals::SELECT_FILES, QString());
    grid.resize(900, 2000);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QWidget *area = grid.findChild<QScrollArea *>()->viewport();
    grid.resize(viewport + grid.width() - area->width(), 2000);
    QCOMPARE(area->width(), viewport);

    QStringList paths;
    for (int i = 0; i < 5; ++i)
        paths << QStringLiteral("/media/u/%1.xml").arg(i);
    grid.setFiles(paths);
    const QVector<ExplorerGridItem *> tiles = grid.items();
    for (int i = 0; i < tiles.size(); ++i)
        QCOMPARE(tiles.at(i)->pos(), QPoint(i % columns * 224, i / columns * 208));
    const int rows = (5 + columns - 1) / columns;
    QCOMPARE(tiles.first()->parentWidget()->size(), QSize(columns * 224 - 8, rows * 208 - 8));
}

void tst_ExplorerItemGrid::borderFollowsTheScrollBar()
{
    ExplorerItemGrid grid(Globals::FILE_MANAGER, QString());
    grid.resize(600, 500);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    auto *area = grid.findChild<QScrollArea *>();
    const QString sheet = QStringLiteral(
        "QFrame { border-width: 16px %1 16px 16px; border-style: solid; border-color: #f8f8f8; }");
    QCOMPARE(area->styleSheet(), sheet.arg(QStringLiteral("16px")));

    QStringList paths;
    for (int i = 0; i < 40; ++i)
        paths << QStringLiteral("/media/u/%1.txt").arg(i);
    grid.setFiles(paths);
    // The scroll area shows its bar from a queued call.
    QCoreApplication::processEvents();
    QVERIFY(area->verticalScrollBar()->isVisible());
    QCOMPARE(area->styleSheet(), sheet.arg(QStringLiteral("0px")));

    QSignalSpy counts(&grid, &ExplorerItemGrid::itemCountChanged);
    grid.setFiles({});
    QCoreApplication::processEvents();
    QCOMPARE(counts.count(), 1);
    QCOMPARE(counts.first().first().toInt(), 0);
    QCOMPARE(area->widget()->size(), QSize(1, 1));
    QVERIFY(!area->verticalScrollBar()->isVisible());
    QCOMPARE(area->styleSheet(), sheet.arg(QStringLiteral("16px")));
}

void tst_ExplorerItemGrid::refillFromInsideATileHandler()
{
    ShownGrid shown(Globals::OPEN_PROFILE);
    QVERIFY(shown.exposed);
    shown.grid.setSelectionMode(ExplorerItemGrid::MultiSelection);
    shown.fill();
    QPointer<ExplorerGridItem> tapped = shown.tile(1);
    QPointer<ExplorerGridItem> other = shown.tile(0);
    bool aliveInHandler = false;
    // As a drop that moves profiles, or a dialog that reloads the folder: the
    // refill runs inside a nested event loop while the tile's handler is on
    // the stack, and the loop gets to the deletions it asked for.
    connect(&shown.grid, &ExplorerItemGrid::doubleClicked, this, [&] {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            shown.grid.setProfiles({makeProfile(QStringLiteral("D"))});
            loop.quit();
        });
        loop.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveInHandler = !tapped.isNull();
    });

    tapAt(tapped, s_now + 1000);
    tapAt(tapped, s_now + 100);
    QVERIFY(aliveInHandler);
    QCOMPARE(shown.grid.itemCount(), 1);
    QCOMPARE(shown.caption(0), QStringLiteral("D"));
    QVERIFY(shown.grid.selectedProfiles().isEmpty());

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(tapped.isNull());
    QVERIFY(other.isNull());
    // A tap on the new tile works as ever.
    tapAt(shown.tile(0), s_now + 1000);
    QCOMPARE(shown.selection(), QStringList{QStringLiteral("D")});
}

void tst_ExplorerItemGrid::outlineFillsTheDrawingArea_data()
{
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::addColumn<QVector<QPointF>>("outline");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::addRow("wider than the area: fills its height")
        << QVector<QPointF>{{0, 0}, {100, 0}, {100, 50}} << QVector<QPointF>{{36, 48}, {180, 48}, {180, 120}};
    QTest::addRow("negative coordinates") << QVector<QPointF>{{-50, -20}, {50, -20}, {50, 30}}
                                          << QVector<QPointF>{{36, 48}, {180, 48}, {180, 120}};
    QTest::addRow("taller: fills the height, centred") << QVector<QPointF>{{0, 0}, {10, 0}, {10, 100}}
                                                        << QVector<QPointF>{{104.4, 48}, {111.6, 48}, {111.6, 120}};
    QTest::addRow("horizontal line: its width sets the scale")
        << QVector<QPointF>{{0, 0}, {100, 0}} << QVector<QPointF>{{16, 84}, {200, 84}};
    QTest::addRow("vertical line") << QVector<QPointF>{{5, 0}, {5, 10}} << QVector<QPointF>{{108, 48}, {108, 120}};
    QTest::addRow("all points equal: no outline") << QVector<QPointF>{{5, 5}, {5, 5}, {5, 5}} << QVector<QPointF>{};
    QTest::addRow("one point") << QVector<QPointF>{{5, 5}} << QVector<QPointF>{};
    QTest::addRow("no points") << QVector<QPointF>{} << QVector<QPointF>{};
    QTest::addRow("not finite") << QVector<QPointF>{{0, 0}, {inf, 0}} << QVector<QPointF>{};
}

void tst_ExplorerItemGrid::outlineFillsTheDrawingArea()
{
    QFETCH(QVector<QPointF>, points);
    QFETCH(QVector<QPointF>, outline);

    ExplorerProfileItem tile(makeProfile(QStringLiteral("P"), Creator::GRAPHIC_MODE,
                                         ProfileType::NOT_TAPERED_NOT_PLUGGABLE, points));
    const QPolygonF drawn = tile.outline();
    QCOMPARE(drawn.size(), outline.size());
    for (int i = 0; i < outline.size(); ++i) {
        QVERIFY2(std::abs(drawn.at(i).x() - outline.at(i).x()) < 1e-3
                     && std::abs(drawn.at(i).y() - outline.at(i).y()) < 1e-3,
                 qPrintable(QStringLiteral("point %1 at (%2, %3)").arg(i).arg(drawn.at(i).x()).arg(drawn.at(i).y())));
    }

    // The picture: dark line pixels in the drawing area exactly when there
    // is an outline, on its first segment.
    const QImage picture = pictureOf(&tile);
    const int dark = pixelsNear(picture, ExplorerGridItem::c_drawingRect.adjusted(-2, -2, 2, 2), Style::BLACK, 120);
    QCOMPARE(dark > 0, !outline.isEmpty());
    if (!outline.isEmpty()) {
        const QPoint middle = ((outline.at(0) + outline.at(1)) / 2).toPoint();
        QVERIFY(pixelsNear(picture, QRect(middle - QPoint(1, 1), QSize(3, 3)), Style::BLACK, 120) > 0);
    }
}

void tst_ExplorerItemGrid::creatorAndTypeIcons_data()
{
    QTest::addColumn<int>("creator");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("middle");
    QTest::addColumn<bool>("typeIcon");

    // Points are given to every row: only the graphic screen's are drawn.
    QTest::addRow("graphic, plain") << int(Creator::GRAPHIC_MODE) << 1 << true << true;
    QTest::addRow("easy: its icon") << int(Creator::EASY_MODE) << 3 << true << true;
    QTest::addRow("start touch") << int(Creator::SIMPLE_BEND_MODE) << 5 << true << true;
    QTest::addRow("shear") << int(Creator::SHEAR_MODE) << 2 << true << true;
    QTest::addRow("undefined creator, undefined type") << int(Creator::UNDEFINED) << 0 << false << false;
    QTest::addRow("undefined creator, type 99") << int(Creator::UNDEFINED) << 99 << false << false;
}

void tst_ExplorerItemGrid::creatorAndTypeIcons()
{
    QFETCH(int, creator);
    QFETCH(int, type);
    QFETCH(bool, middle);
    QFETCH(bool, typeIcon);

    Profile profile = makeProfile(QStringLiteral("P"), Creator(creator), ProfileType::NOT_TAPERED_NOT_PLUGGABLE,
                                  {{0, 0}, {100, 0}, {100, 50}});
    profile->setType(static_cast<ProfileType>(type));
    ExplorerProfileItem tile(profile);
    const QImage picture = pictureOf(&tile);

    QCOMPARE(tile.outline().isEmpty(), creator != int(Creator::GRAPHIC_MODE));
    QCOMPARE(pixelsNear(picture, ExplorerGridItem::c_drawingRect, Style::BLACK, 120) > 0, middle);
    QCOMPARE(pixelsNear(picture, QRect(0, 0, 60, 44), Style::BLUE) > 0, typeIcon);
    // The info button is always drawn.
    QVERIFY(pixelsNear(picture, QRect(172, 0, 44, 44), Style::BLUE) > 0);
}

void tst_ExplorerItemGrid::badRecordsAndDrops()
{
    const QString longName(300, QLatin1Char('W'));
    Profile noPoints = makeProfile(longName);
    Profile noMaterial = makeProfile(QStringLiteral("M"), Creator::EASY_MODE);
    noMaterial->setMaterial(QUuid(), 0.0);

    ShownGrid shown(Globals::OPEN_PROFILE);
    QVERIFY(shown.exposed);
    shown.grid.setSelectionMode(ExplorerItemGrid::MultiSelection);
    shown.grid.setProfiles({noPoints, Profile(), noMaterial});
    QCOMPARE(shown.grid.itemCount(), 2);
    for (ExplorerGridItem *tile : shown.grid.items())
        QVERIFY(!pictureOf(tile).isNull());

    // The long name ends in an ellipsis within two lines of the band.
    const QString caption = shown.tile(0)->itemText();
    QVERIFY(caption.endsWith(QChar(0x2026)));
    QVERIFY(shown.tile(0)->fontMetrics().horizontalAdvance(caption) <= 304);
    QCOMPARE(qobject_cast<ExplorerProfileItem *>(shown.tile(0))->outline(), QPolygonF());

    // A tile without a record draws nothing of its own and carries no id.
    ExplorerProfileItem empty(Profile{});
    QVERIFY(empty.itemText().isEmpty());
    QScopedPointer<QMimeData> data(empty.mimeData());
    QCOMPARE(data->text(), QStringLiteral("Profile"));
    QVERIFY(!data->hasFormat(QStringLiteral("ID")));

    // Whatever is dropped on the grid itself is not taken.
    tapAt(shown.tile(1), s_now + 1000);
    QWidget *container = shown.tile(0)->parentWidget();
    QMimeData garbage;
    garbage.setText(QString::fromUtf8("Profile\n\xef\xbf\xbf{not-an-id}"));
    garbage.setData(QStringLiteral("ID"), QByteArray("\x00\xff garbage", 10));
    QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, &garbage, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(container, &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::MoveAction, &garbage, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(container, &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(shown.grid.itemCount(), 2);
    QCOMPARE(shown.selection(), QStringList{QStringLiteral("M")});
}

QTEST_MAIN(tst_ExplorerItemGrid)
void tst_ExplorerItemGrid::captionsUseTheBandsLines_data()
{
    QTest::addColumn<bool>("fileTile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");

    // Names that tell parameter files and update archives apart only late.
    QTest::newRow("parameter file") << true << QStringLiteral("Parameter_2026-03-14_1030.zip") << true;
    QTest::newRow("update archive") << true << QStringLiteral("TORVANEK_UPDATE_2.4.1.tar.gz") << true;
    QTest::newRow("profile file") << true << QStringLiteral("Mauerabdeckung_links.pav") << true;
    QTest::newRow("profile name") << false << QStringLiteral("Hat section 20x40x6 / 0") << true;
    QTest::newRow("file name too long") << true << QString(80, QLatin1Char('W')) << false;
    QTest::newRow("profile name too long") << false << QStringLiteral("Mauerabdeckung ").repeated(8) << false;
}

void tst_ExplorerItemGrid::captionsUseTheBandsLines()
{
    QFETCH(bool, fileTile);
    QFETCH(QString, name);
    QFETCH(bool, whole);

    QScopedPointer<ExplorerGridItem> tile;
    if (fileTile)
        tile.reset(new ExplorerFileItem(QStringLiteral("/media/usb0/") + name));
    else
        tile.reset(new ExplorerProfileItem(makeProfile(name)));
    const QString caption = tile->itemText();

    // The band draws at 22 px, wrapped anywhere, 4 px in from either side.
    QFont font = QGuiApplication::font();
    font.setPixelSize(22);
    const QFontMetrics metrics(font);
    const QRect band = ExplorerGridItem::c_textItemRect.adjusted(4, 0, -4, 0);
    const QRect needed = metrics.boundingRect(band, Qt::AlignCenter | Qt::TextWrapAnywhere, caption);
    QVERIFY2(needed.height() <= band.height(), qPrintable(caption));
    QVERIFY2(metrics.lineSpacing() * 2 <= band.height(), "the band holds two lines");

    if (whole) {
        QCOMPARE(caption, name);
    } else {
        QVERIFY(caption.endsWith(QChar(0x2026)));
        const QString kept = caption.chopped(1);
        QVERIFY(name.startsWith(kept));
        // Cut only where the band runs out: one more character would not fit.
        const QString oneMore = name.left(kept.size() + 1) + QChar(0x2026);
        QVERIFY(metrics.boundingRect(band, Qt::AlignCenter | Qt::TextWrapAnywhere, oneMore).height()
                > band.height());
    }
}

#include "tst_exploreritemgrid.moc"
