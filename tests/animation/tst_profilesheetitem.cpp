/*
 * Exercises an item that unrolls the outlines of a bent profile into a flat sheet, with one edge
 * for the main outline and the opposite one for the tapered outline. Some cases set up a bare item
 * and read its sheet, labels and selection directly through impl(). The touch cases put the item
 * into a shown view at a fixed scale, tap scene points and compare the signals as text. Sheet
 * coordinates run along the unrolled segments, so the plain outline of 100, 200 and 100 mm has its
 * points at 0, 100, 300 and 400. These numbers recur in the expected values throughout.
 */
#include "animation/graphicview.h"
#include "animation/profilesheetitem.h"
#include "animation/profilesheetitemimpl.h"
#include "core/logfilelogger.h"
#include "profile/pointinfo.h"
#include "testsupport/testenvironment.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QSignalSpy>
#include <QtTest>

using graphics::GraphicView;
using profile::PointInfo;
using profile::ProfilePolygon;


namespace {

ProfilePolygon outline(const QVector<QPointF> &points)
{
    return ProfilePolygon(ProfilePolygon::fromPolygon(QPolygonF(points)));
}

// Segments of 100, 200 and 100 mm.
ProfilePolygon plain()
{
    return outline({{0, 0}, {100, 0}, {100, 200}, {0, 200}});
}

// Segments of 100, 200 and 50 mm: turned upside down the 50 comes first.
ProfilePolygon lopsided()
{
    return outline({{0, 0}, {100, 0}, {100, 200}, {50, 200}});
}

// The other end of a tapered piece: 100, 150 and 100 mm, starting at the
// same point as plain(), so the whole difference lies at the end.
ProfilePolygon taperedEnd()
{
    return outline({{0, 0}, {100, 0}, {100, 150}, {0, 150}});
}

// 100, 150, 100 mm, shifted by 25 at both ends: the difference is shared.
ProfilePolygon taperedBothEnds()
{
    return outline({{0, 25}, {100, 25}, {100, 175}, {0, 175}});
}

// Only 0.8 mm shorter, shared: offsets of 0.4 mm.
ProfilePolygon almostEqual()
{
    return outline({{0, 0.4}, {100, 0.4}, {100, 199.6}, {0, 199.6}});
}

// 100 up, 100 across, a hem folded back (gap 2 mm), 100 back.
ProfilePolygon hemmed()
{
    return ProfilePolygon({PointInfo(QPointF(0, 0), 0), PointInfo(QPointF(0, 100), 1),
                           PointInfo(QPointF(100, 100), 2, false, 0, 0, 0, 0, true, false, 1),
                           PointInfo(QPointF(100, 98), 3, false, 0, 0, 0, 0, false, true, 1),
                           PointInfo(QPointF(0, 98), 4)});
}

// A flange of 80, a quarter arc of radius 40 in 8 chords (points 1 to 9),
// then 70 up.
ProfilePolygon arc()
{
    const int segments = 8;
    // Eleven points in all: 0 is the start, 1 to 9 bound the 8 chords and 10 is the end. Each arc
    // point repeats the same arc data, and those from 2 on are added without a position.
    QVector<PointInfo> points = {PointInfo(QPointF(0, 0), 0),
                                 PointInfo(QPointF(80, 0), 1, true, segments, -90, 40, 0, false, false, 0)};
    for (int i = 0; i < segments; ++i)
        points.append(PointInfo(QPointF(), 2 + i, true, segments, -90, 40, 0, false, false, 0));
    points.append(PointInfo(QPointF(), segments + 2));
    ProfilePolygon polygon(points);
    // The arc has to be calculated before the last point is placed, because that point is set
    // relative to point 9, the end of the arc.
    polygon.calculateArcPoints(1);
    polygon.setPoint(segments + 2, polygon.point(segments + 1) + QPointF(0, -70));
    return polygon;
}

// Builds the expected polygon the way the item orders it: down the main edge, then back up the
// tapered edge at x = width. With n points per edge, point i of the tapered edge therefore has
// index 2n - 1 - i, so with four points its start is 7 and its end is 4. Only the y values of the
// tapered points are used.
QPolygonF sheetOf(const QVector<QPointF> &main, double width, const QVector<QPointF> &tapered)
{
    QPolygonF sheet(main);
    for (int i = tapered.size() - 1; i >= 0; --i)
        sheet.append(QPointF(width, tapered.at(i).y()));
    return sheet;
}

// Collects the texts of one kind of label in the order the item holds them, which is part of what
// the cases compare. The cast is unchecked, so it relies on the label items being simple text
// items.
QStringList labelTexts(const ProfileSheetItem &item, ProfileSheetItemImpl::FeatureType feature)
{
    QStringList texts;
    for (const ProfileSheetItemImpl::LabelData &label : item.impl()->_labels) {
        if (label.feature == feature)
            texts.append(static_cast<QGraphicsSimpleTextItem *>(label.item)->text());
    }
    return texts;
}

// The sheet view's arrangement at a fixed scale, the item grabbing every
// press.
struct SheetFixture
{
    SheetFixture()
        : scene(-4000, -4000, 8000, 8000)
        , view(&scene, nullptr)
    {
        // The scene takes ownership of the item when it is added. As the view is declared after
        // the scene, it is destroyed before it.
        item = new ProfileSheetItem;
        scene.addItem(item);
        view.setFrameShape(QFrame::NoFrame);
        // Inside the offscreen screen of 800 x 600, or touches go nowhere.
        view.resize(780, 580);
        view.show();
        static_cast<void>(QTest::qWaitForWindowExposed(&view));
        // The grab brings presses to the item even where they miss its shape. Taps on empty ground
        // need this in order to report a cleared selection. It comes after the item is in the
        // scene, since an item outside a scene cannot grab the mouse.
        item->grabMouse();
        item->setSelectionEnabled(true, true);
    }

    void show(const ProfilePolygon &main, const ProfilePolygon &tapered, bool isTapered, bool upsideDown = false)
    {
        item->setProfile(main, tapered, 1000, 1000, isTapered);
        item->setUpsideDown(upsideDown);
        // Scaling multiplies onto the current transform, so it is reset first; a second call would
        // otherwise end at 0.7 x 0.7 = 0.49. Labels are laid out last, when the view has its final
        // scale.
        view.resetTransform();
        view.scale(c_scale, c_scale);
        view.centerOn(QPointF(400, 200));
        item->relabel();
    }

    // Sends one touch at a scene point. The view must already have its scale and centre, because
    // the point is converted to viewport pixels here. Each touch sequence is sent when its
    // temporary object ends, so press and release arrive as two separate events.
    void tap(const QPointF &scenePoint)
    {
        QWidget *port = view.viewport();
        const QPoint at = view.mapFromScene(scenePoint);
        QTest::touchEvent(port, touch).press(0, at, port);
        QTest::touchEvent(port, touch).release(0, at, port);
        QCoreApplication::processEvents();
    }

    // Finds the first label with this text and returns its middle in scene coordinates. The
    // label's position is in scene units but its text is measured in pixels, hence the division:
    // half of a 28 px wide text is 14 px, or 20 units at a scale of 0.7. A null point means that
    // no label has the text.
    QPointF labelCentre(const QString &text) const
    {
        for (const ProfileSheetItemImpl::LabelData &label : item->impl()->_labels) {
            auto *textItem = static_cast<QGraphicsSimpleTextItem *>(label.item);
            if (textItem->text() == text)
                return textItem->pos() + textItem->boundingRect().center() / c_scale;
        }
        return QPointF();
    }

    static constexpr double c_scale = 0.7;
    // Stays null until initTestCase() creates the device, since that needs the running
    // application. All fixtures share it.
    static QTouchDevice *touch;
    QGraphicsScene scene;
    GraphicView view;
    ProfileSheetItem *item = nullptr;
};

QTouchDevice *SheetFixture::touch = nullptr;

// What one tap reported: the signal's name and its arguments.
struct Report
{
    // The spies record only from their construction on, so a report is created after the setup and
    // right before the tap it is meant to judge.
    explicit Report(ProfileSheetItem *item)
        : bend(item, &ProfileSheetItem::bendSelected)
        , line(item, &ProfileSheetItem::lineSelected)
        , arc(item, &ProfileSheetItem::arcSelected)
        , cleared(item, &ProfileSheetItem::selectionCleared)
    {
    }

    // Joins the recorded signals into one line, such as "line(-1,1,200.0)", so that a single
    // comparison also catches extra or missing signals. The order is by kind of signal and not by
    // time. No signal at all gives an empty text.
    QString text() const
    {
        QStringList reports;
        const auto add = [&reports](const char *name, const QSignalSpy &spy) {
            for (const QList<QVariant> &arguments : spy) {
                QStringList values;
                for (const QVariant &value : arguments) {
                    // The point set is written as its number: -1 for both edges, 0 for the main
                    // edge and 1 for the tapered one. Doubles get one decimal, so that tiny
                    // calculation errors do not show.
                    if (value.userType() == qMetaTypeId<TaperedPointSet>())
                        values.append(QString::number(int(value.value<TaperedPointSet>())));
                    else if (value.userType() == QMetaType::Double)
                        values.append(QString::number(value.toDouble(), 'f', 1));
                    else
                        values.append(value.toString());
                }
                reports.append(QLatin1String(name) + QLatin1Char('(') + values.join(QLatin1Char(',')) + QLatin1Char(')'));
            }
        };
        add("bend", bend);
        add("line", line);
        add("arc", arc);
        add("cleared", cleared);
        return reports.join(QLatin1Char(' '));
    }

    QSignalSpy bend;
    QSignalSpy line;
    QSignalSpy arc;
    QSignalSpy cleared;
};

} // namespace

class tst_ProfileSheetItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testsupport::isolateStandardPaths();
        // The signal spies store arguments as variants, which requires the enum to be registered
        // before the first spy on such a signal is built.
        qRegisterMetaType<TaperedPointSet>();
        SheetFixture::touch = QTest::createTouchDevice();
    }

    void sheetLayout_data();
    void sheetLayout();
    void unusableOutlinesGiveEmptySheet_data();
    void unusableOutlinesGiveEmptySheet();
    void blankPlacement_data();
    void blankPlacement();
    void taperedOffsets_data();
    void taperedOffsets();
    void labels_data();
    void labels();
    void modeChangesAnnounceTheirState();
    void touchSelection_data();
    void touchSelection();
    void labelTouch_data();
    void labelTouch();
    void selectionsFromOutside();
    void onlyLeftPressesSelect();
};

void tst_ProfileSheetItem::sheetLayout_data()
{
    QTest::addColumn<ProfilePolygon>("main");
    QTest::addColumn<ProfilePolygon>("tapered");
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("upsideDown");
    QTest::addColumn<QPolygonF>("sheet");

    const QVector<QPointF> plainEdge = {{0, 0}, {0, 100}, {0, 300}, {0, 400}};
    // Drawn no longer than twice the cut length.
    QTest::addRow("shortened") << plain() << plain() << 1000.0 << false << sheetOf(plainEdge, 800, plainEdge);
    QTest::addRow("to scale") << plain() << plain() << 600.0 << false << sheetOf(plainEdge, 600, plainEdge);
    QTest::addRow("negative length") << plain() << plain() << -1000.0 << false
                                     << sheetOf(plainEdge, 800, plainEdge);
    // The opening point makes no entry and the gap adds nothing.
    const QVector<QPointF> hemEdge = {{0, 0}, {0, 100}, {0, 200}, {0, 300}};
    // The edge has four entries for five points, and the width is limited to 2 x 300 = 600.
    QTest::addRow("hem") << hemmed() << hemmed() << 1000.0 << false << sheetOf(hemEdge, 600, hemEdge);
    const QVector<QPointF> reversedEdge = {{0, 0}, {0, 50}, {0, 250}, {0, 350}};
    QTest::addRow("upside down") << lopsided() << lopsided() << 1000.0 << true
                                 << sheetOf(reversedEdge, 700, reversedEdge);
    // The limit still comes from the 400 of the main outline, although the tapered one unrolls to
    // only 350.
    QTest::addRow("tapered") << plain() << taperedEnd() << 1000.0 << false
                             << sheetOf(plainEdge, 800, {{0, 0}, {0, 100}, {0, 250}, {0, 350}});
}

void tst_ProfileSheetItem::sheetLayout()
{
    QFETCH(ProfilePolygon, main);
    QFETCH(ProfilePolygon, tapered);
    QFETCH(double, length);
    QFETCH(bool, upsideDown);
    QFETCH(QPolygonF, sheet);

    ProfileSheetItem item;
    // Turning the item before it has a profile must hold for the profile that follows.
    item.setUpsideDown(upsideDown);
    item.setProfile(main, tapered, length, 3000, true);
    QCOMPARE(item.impl()->_sheet, sheet);
    // Turning it back builds from the outlines as they were received.
    item.setUpsideDown(!upsideDown);
    item.setUpsideDown(upsideDown);
    QCOMPARE(item.impl()->_sheet, sheet);
    // The item keeps the outline as it came in, even while the sheet lies upside down. Otherwise
    // two turns could not lead back to the same sheet.
    QCOMPARE(item.impl()->_ppMain.pointInfos().first().position, main.pointInfos().first().position);
}

void tst_ProfileSheetItem::unusableOutlinesGiveEmptySheet_data()
{
    QTest::addColumn<ProfilePolygon>("main");
    QTest::addColumn<ProfilePolygon>("tapered");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("logLines");

    QTest::addRow("empty outline") << ProfilePolygon() << ProfilePolygon() << 1000.0 << 0;
    QTest::addRow("zero length") << plain() << plain() << 0.0 << 0;
    QTest::addRow("unequal point counts") << plain() << outline({{0, 0}, {100, 0}, {100, 200}}) << 1000.0 << 1;
    // The second outline has the same five positions as the hem but none of its flags, so only the
    // flags can cause the rejection.
    QTest::addRow("hem on one side only") << hemmed() << outline({{0, 0}, {0, 100}, {100, 100}, {100, 98}, {0, 98}})
                                          << 1000.0 << 1;
}

void tst_ProfileSheetItem::unusableOutlinesGiveEmptySheet()
{
    QFETCH(ProfilePolygon, main);
    QFETCH(ProfilePolygon, tapered);
    QFETCH(double, length);
    QFETCH(int, logLines);

    SheetFixture f;
    // The counter is shared by the whole process, so only its growth during this case counts.
    // Outlines that do not match each other log one warning, while an empty outline or a zero
    // length gives an empty sheet silently.
    const int warnings = logging::LogfileLogger::getCounterWarnings();
    f.item->setProfile(main, tapered, length, length, true);
    // Selecting, pinning and asking for offsets must all cope with a sheet that has no points:
    // nothing is selected, no label is created and the offset is 0.
    f.item->setPrecutModeEnabled(true);
    f.item->setLineSelected(TaperedPointSet::BOTH, 1);
    f.item->setBendSelected(1);
    f.item->pinPoints({1, 1});
    QVERIFY(f.item->impl()->_sheet.isEmpty());
    QVERIFY(f.item->childItems().isEmpty());
    QCOMPARE(f.item->offset(TaperedPointSet::TAPERED, 3), 0.0);
    QCOMPARE(logging::LogfileLogger::getCounterWarnings() - warnings, logLines);
    // Created after the calls above, so that their signals do not count. A tap on the empty sheet
    // still reports exactly one cleared selection.
    Report report(f.item);
    f.tap(QPointF(0, 0));
    QCOMPARE(report.text(), QStringLiteral("cleared()"));
    // Grabbing the view makes the item paint with its empty sheet.
    f.view.grab();
}

void tst_ProfileSheetItem::blankPlacement_data()
{
    QTest::addColumn<double>("precut");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("upsideDown");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");

    // The sheet is 400 long and the blank 500, so 100 are left to distribute: all behind the
    // sheet, 50 on each side, or all before it. Turned upside down, the start and end alignments
    // change places, because the blank turns with the sheet.
    QTest::addRow("start") << 500.0 << true << 0 << false << 0.0 << 500.0;
    QTest::addRow("start upside down") << 500.0 << true << 0 << true << -100.0 << 400.0;
    QTest::addRow("centre") << 500.0 << true << 1 << false << -50.0 << 450.0;
    QTest::addRow("end") << 500.0 << true << 2 << false << -100.0 << 400.0;
    QTest::addRow("end upside down") << 500.0 << true << 2 << true << 0.0 << 500.0;
    // A blank that is not fixed, or has no size, falls back to the sheet's own 0 to 400.
    QTest::addRow("not fixed") << 500.0 << false << 0 << false << 0.0 << 400.0;
    QTest::addRow("zero") << 0.0 << true << 0 << false << 0.0 << 400.0;
}

void tst_ProfileSheetItem::blankPlacement()
{
    QFETCH(double, precut);
    QFETCH(bool, fixed);
    QFETCH(int, alignment);
    QFETCH(bool, upsideDown);
    QFETCH(double, top);
    QFETCH(double, bottom);

    ProfileSheetItem item;
    item.setUpsideDown(upsideDown);
    item.setProfile(plain(), plain(), 1000, 1000, false, 0, PrecutType::RECTANGULAR, precut, fixed,
                    PrecutAlignment(alignment));
    QCOMPARE(item.impl()->_precutRect, QRectF(QPointF(0, top), QPointF(800, bottom)));
}

void tst_ProfileSheetItem::taperedOffsets_data()
{
    QTest::addColumn<ProfilePolygon>("tapered");
    QTest::addColumn<bool>("precutMode");
    // Main start, main end, tapered end, tapered start.
    QTest::addColumn<QVector<double>>("offsets");
    QTest::addColumn<QStringList>("labels");

    // The tapered outline unrolls to 350 against 400. Both begin at the same point, so the full 50
    // appear at its end. With the shared difference the sides are 25 apart at either end.
    QTest::addRow("difference at the end") << taperedEnd() << false << QVector<double>{0, 0, 50, 0}
                                           << QStringList{"0", "0", "50", "0"};
    QTest::addRow("difference shared") << taperedBothEnds() << false << QVector<double>{0, 0, 25, 25}
                                       << QStringList{"0", "0", "25", "25"};
    // Offsets of 0.4 are expected as plain zeros, both as a value and on the label.
    QTest::addRow("below the rounding") << almostEqual() << false << QVector<double>{0, 0, 0, 0}
                                        << QStringList{"0", "0", "0", "0"};
    // Measured from the blank (top -50, bottom 450).
    QTest::addRow("from the blank") << taperedEnd() << true << QVector<double>{50, 50, 100, 50}
                                    << QStringList{"50", "50", "100", "50"};
}

void tst_ProfileSheetItem::taperedOffsets()
{
    QFETCH(ProfilePolygon, tapered);
    QFETCH(bool, precutMode);
    QFETCH(QVector<double>, offsets);
    QFETCH(QStringList, labels);

    ProfileSheetItem item;
    item.setProfile(plain(), tapered, 1000, 1000, true, 0, PrecutType::RECTANGULAR, 500, true,
                    PrecutAlignment::CENTER);
    item.setPrecutModeEnabled(precutMode);
    // Points 0 and 3 are the two ends of a four-point edge. The order goes around the sheet, as
    // the labels do, so both lists can be written alike.
    const QVector<double> actual = {item.offset(TaperedPointSet::MAIN, 0), item.offset(TaperedPointSet::MAIN, 3),
                                    item.offset(TaperedPointSet::TAPERED, 3),
                                    item.offset(TaperedPointSet::TAPERED, 0)};
    QCOMPARE(actual, offsets);
    // In precut mode the blank's own three dimensions come first in the same group of labels. They
    // are skipped here, which leaves the four offsets.
    QCOMPARE(labelTexts(item, precutMode ? ProfileSheetItemImpl::PRECUT : ProfileSheetItemImpl::OFFSET).mid(
                 precutMode ? 3 : 0),
             labels);
}

void tst_ProfileSheetItem::labels_data()
{
    QTest::addColumn<bool>("tapered");
    QTest::addColumn<int>("pieceNumber");
    QTest::addColumn<bool>("precutMode");
    QTest::addColumn<QStringList>("segments");
    QTest::addColumn<QStringList>("overall");
    QTest::addColumn<QStringList>("precuts");
    QTest::addColumn<int>("offsets");

    // Each edge has its own segment labels, so the three lengths appear twice. Piece number -1
    // shows the total length of 3000 and a piece shows its own 1000.
    QTest::addRow("whole profile") << false << -1 << false << QStringList{"100", "200", "100", "100", "200", "100"}
                                   << QStringList{"3000"} << QStringList{} << 0;
    QTest::addRow("one piece") << false << 1 << false << QStringList{"100", "200", "100", "100", "200", "100"}
                               << QStringList{"1000"} << QStringList{} << 0;
    // Both outlines are equal here, and the tapered flag alone brings the four offset labels.
    QTest::addRow("tapered") << true << 1 << false << QStringList{"100", "200", "100", "100", "200", "100"}
                             << QStringList{"1000"} << QStringList{} << 4;
    // The blank's height at its sides, no segments.
    QTest::addRow("rectangular blank") << false << 1 << true << QStringList{} << QStringList{}
                                       << QStringList{"500", "500", "1000"} << 0;
}

void tst_ProfileSheetItem::labels()
{
    QFETCH(bool, tapered);
    QFETCH(int, pieceNumber);
    QFETCH(bool, precutMode);
    QFETCH(QStringList, segments);
    QFETCH(QStringList, overall);
    QFETCH(QStringList, precuts);
    QFETCH(int, offsets);

    ProfileSheetItem item;
    item.setProfile(plain(), plain(), 1000, 3000, tapered, pieceNumber, PrecutType::RECTANGULAR, 500, true,
                    PrecutAlignment::CENTER);
    item.setPrecutModeEnabled(precutMode);
    QCOMPARE(labelTexts(item, ProfileSheetItemImpl::LINE), segments);
    QCOMPARE(labelTexts(item, ProfileSheetItemImpl::NONE), overall);
    QCOMPARE(labelTexts(item, ProfileSheetItemImpl::PRECUT), precuts);
    QCOMPARE(labelTexts(item, ProfileSheetItemImpl::OFFSET).size(), offsets);
}

void tst_ProfileSheetItem::modeChangesAnnounceTheirState()
{
    ProfileSheetItem item;
    item.setProfile(plain(), plain(), 1000, 1000, false);
    QSignalSpy precut(&item, &ProfileSheetItem::precutModeChanged);
    QSignalSpy upsideDown(&item, &ProfileSheetItem::upsideDownChanged);
    QSignalSpy cleared(&item, &ProfileSheetItem::selectionCleared);

    item.setPrecutModeEnabled(true);
    item.setPrecutModeEnabled(true);
    // Setting the mode announces it and clears the selection each time, even if the mode stays the
    // same.
    QCOMPARE(precut.size(), 2);
    QVERIFY(precut.at(1).at(0).toBool());
    QCOMPARE(cleared.size(), 2);

    cleared.clear();
    const QPolygonF before = item.impl()->_sheet;
    // On a sheet that is not tapered this line covers two edges, and isArcSelected() is true for
    // more than one selected edge.
    item.setLineSelected(TaperedPointSet::BOTH, 1);
    // Setting the orientation it already has is announced too, but the selection survives. Only a
    // real turn clears it.
    item.setUpsideDown(false);
    QCOMPARE(upsideDown.size(), 1);
    QCOMPARE(cleared.size(), 0);
    QVERIFY(item.isArcSelected());
    item.setUpsideDown(true);
    QCOMPARE(cleared.size(), 1);
    QVERIFY(!item.isArcSelected());
    QVERIFY(upsideDown.last().at(0).toBool());
    item.setUpsideDown(false);
    QCOMPARE(item.impl()->_sheet, before);
}

void tst_ProfileSheetItem::touchSelection_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("upsideDown");
    QTest::addColumn<QPointF>("tap");
    QTest::addColumn<QString>("report");

    // Plain sheet: width 800, bend lines at 100 and 300.
    QTest::addRow("bend") << "plain" << false << QPointF(400, 102) << "bend(1,0.0)";
    QTest::addRow("bend before edge") << "plain" << false << QPointF(2, 98) << "bend(1,0.0)";
    QTest::addRow("strip") << "plain" << false << QPointF(400, 200) << "line(-1,1,200.0)";
    // A tap 6 mm outside the edge, about 4 px on the screen, still counts as the strip beside it.
    // The row below lies 80 mm past the end of the sheet and finds nothing.
    QTest::addRow("beside the edge") << "plain" << false << QPointF(-6, 200) << "line(-1,1,200.0)";
    QTest::addRow("nothing") << "plain" << false << QPointF(400, 480) << "cleared()";
    // Tapered sheet: the tapered edge runs 0, 100, 250, 350.
    QTest::addRow("left of tapered") << "tapered" << false << QPointF(-6, 200) << "line(0,1,200.0)";
    QTest::addRow("right of tapered") << "tapered" << false << QPointF(806, 175) << "line(1,1,150.0)";
    QTest::addRow("inside tapered") << "tapered" << false << QPointF(400, 200) << "line(-1,1,200.0)";
    // Upside down the 50 mm segment (the last) is on top.
    QTest::addRow("top upside down") << "lopsided" << true << QPointF(400, 25) << "line(-1,2,50.0)";
    QTest::addRow("bend upside down") << "lopsided" << true << QPointF(400, 50) << "bend(2,0.0)";
    // Arc chords between 80 and about 143; its bend lines cannot be touched.
    QTest::addRow("arc") << "arc" << false << QPointF(200, 111) << "arc(-1,1,8,-90.0,40.0,0.0)";
    QTest::addRow("arc upside down") << "arc" << true << QPointF(200, 111) << "arc(-1,1,8,-90.0,40.0,0.0)";
}

void tst_ProfileSheetItem::touchSelection()
{
    QFETCH(QString, profile);
    QFETCH(bool, upsideDown);
    QFETCH(QPointF, tap);
    QFETCH(QString, report);

    SheetFixture f;
    // The row names the outline and this chain builds it. A name without a branch of its own gets
    // the plain sheet.
    if (profile == QLatin1String("tapered"))
        f.show(plain(), taperedEnd(), true);
    else if (profile == QLatin1String("lopsided"))
        f.show(lopsided(), lopsided(), false, upsideDown);
    else if (profile == QLatin1String("arc"))
        f.show(arc(), arc(), false, upsideDown);
    else
        f.show(plain(), plain(), false);
    // Built only after show(), so that signals from setting up the sheet stay out of the report.
    Report reported(f.item);
    f.tap(tap);
    QCOMPARE(reported.text(), report);
}

void tst_ProfileSheetItem::labelTouch_data()
{
    QTest::addColumn<bool>("tapered");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("selectedEdges");

    // Both rows use the same two outlines. The tapered flag alone decides whether the label
    // selects its own edge or both edges of the strip.
    QTest::addRow("segment of tapered") << true << "200" << "line(0,1,200.0)" << 1;
    QTest::addRow("segment of plain") << false << "200" << "line(-1,1,200.0)" << 2;
    // The overall length label is no segment: the touch falls through.
    QTest::addRow("overall length") << false << "1000" << "cleared()" << 0;
}

void tst_ProfileSheetItem::labelTouch()
{
    QFETCH(bool, tapered);
    QFETCH(QString, label);
    QFETCH(QString, report);
    QFETCH(int, selectedEdges);

    SheetFixture f;
    f.show(plain(), plain(), tapered);
    const QPointF centre = f.labelCentre(label);
    // A missing label would give a null point and turn the tap into one on the sheet's corner.
    QVERIFY(!centre.isNull());
    Report reported(f.item);
    f.tap(centre);
    QCOMPARE(reported.text(), report);
    QCOMPARE(f.item->impl()->_selection.size(), selectedEdges);
}

void tst_ProfileSheetItem::selectionsFromOutside()
{
    ProfileSheetItem item;
    QSignalSpy cleared(&item, &ProfileSheetItem::selectionCleared);

    // Both sides of the strip: one line, two edges.
    item.setProfile(plain(), plain(), 1000, 1000, false);
    item.setLineSelected(TaperedPointSet::MAIN, 1);
    // Naming only the main edge is not enough to separate the sides of a sheet that is not
    // tapered.
    QVERIFY(!item.isLineSelected());
    QVERIFY(item.isArcSelected());
    item.setProfile(plain(), taperedEnd(), 1000, 1000, true);
    item.setLineSelected(TaperedPointSet::TAPERED, 1);
    // Edges are numbered around the sheet polygon: 0 to 2 on the main side, 3 across the end, then
    // 4 to 6 back along the tapered side. Segment 1 of the tapered side is therefore edge 5.
    QCOMPARE(item.impl()->_selection, QVector<int>{5});
    // A segment number past the end empties the selection instead of keeping the old one.
    item.setLineSelected(TaperedPointSet::TAPERED, 7);
    QVERIFY(item.impl()->_selection.isEmpty());

    // The fold of a hem is drawn at its closing point.
    item.setProfile(hemmed(), hemmed(), 1000, 1000, false);
    item.pinPoints({1, -1});
    item.setBendSelected(2);
    QCOMPARE(item.impl()->_selectedBend, 2);
    QCOMPARE(item.impl()->_pinned.main, 1);

    // An arc is found whichever way up the sheet lies.
    for (bool upsideDown : {false, true}) {
        item.setProfile(arc(), arc(), 1000, 1000, false);
        item.setUpsideDown(upsideDown);
        item.setArcSelected(TaperedPointSet::BOTH, 1);
        // Every entry of the arc lists all its chords: 8 on each edge.
        const QVector<int> selected = item.impl()->_selection;
        // The set removes repeated edges before counting, which leaves 8 chords on each of the two
        // edges, 16 in all.
        QCOMPARE(QSet<int>(selected.cbegin(), selected.cend()).size(), 16);
        item.pinPoints({10, -1});
        // Pins are held by position on the sheet. Of the eleven points 0 to 10 the last one comes
        // first when turned, 10 - 10 = 0.
        QCOMPARE(item.impl()->_pinned.main, upsideDown ? 0 : 10);
    }
    item.clearSelection();
    QVERIFY(!item.isArcSelected());
    QVERIFY(!item.impl()->_pinned.isValid());
    // Neither a new profile nor clearSelection() sends the signal, and turning to the orientation
    // already set does not either.
    QCOMPARE(cleared.size(), 1); // only the turn upside down announced one
}

// Sends the presses straight to the item at a point inside the middle strip. The right button must
// be refused and the left one taken, and a selection made by the right button would show up as a
// second entry in the report.
void tst_ProfileSheetItem::onlyLeftPressesSelect()
{
    SheetFixture f;
    f.show(plain(), plain(), false);
    Report reported(f.item);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(button);
        press.setPos(QPointF(400, 200));
        press.setAccepted(false);
        QCOMPARE(f.scene.sendEvent(f.item, &press), button == Qt::LeftButton);
    }
    QCOMPARE(reported.text(), QStringLiteral("line(-1,1,200.0)"));
}

QTEST_MAIN(tst_ProfileSheetItem)
#include "tst_profilesheetitem.moc"
