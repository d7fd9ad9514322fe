#include "editors/profiletypeselection.h"
#include "editors/profiletypewidget.h"

#include "syntheticmouse.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

namespace {

const QStringList c_tiles{QStringLiteral("NotPluggable"), QStringLiteral("Pluggable"), QStringLiteral("NotTapered"),
                          QStringLiteral("Tapered"), QStringLiteral("Continuous")};

ProfileTypeWidget *tile(const ProfileTypeSelection &page, const QString &name)
{
    return page.findChild<ProfileTypeWidget *>(QStringLiteral("TILE_") + name);
}

QStringList selectedTiles(const ProfileTypeSelection &page)
{
    QStringList names;
    for (const QString &name : c_tiles) {
        if (tile(page, name)->state() == ProfileTypeWidget::Selected)
            names << name;
    }
    return names;
}

QStringList shownTiles(const ProfileTypeSelection &page)
{
    QStringList names;
    for (const QString &name : c_tiles) {
        if (tile(page, name)->isVisibleTo(&page))
            names << name;
    }
    return names;
}

// "Name" is a tap, "Name:ms" a press held that long.
void touchAll(const ProfileTypeSelection &page, const QStringList &touches)
{
    for (const QString &touch : touches) {
        const QStringList parts = touch.split(QLatin1Char(':'));
        syntheticmouse::touch(tile(page, parts.first()), parts.size() > 1 ? parts.at(1).toInt() : 40);
    }
}

} // namespace

class tst_ProfileTypeSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void preselection_data();
    void preselection();
    void touches_data();
    void touches();
    void tilesOfTheTable();
};

void tst_ProfileTypeSelection::preselection_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("rightEdge");
    QTest::addColumn<bool>("pluggableLook");
    const QStringList left{QStringLiteral("NotPluggable"), QStringLiteral("Pluggable")};
    const QStringList right = left + QStringList{QStringLiteral("NotTapered"), QStringLiteral("Tapered")};
    const QStringList all = right + QStringList{QStringLiteral("Continuous")};
    QTest::newRow("undefined") << 0 << QStringList() << left << 320 << false;
    QTest::newRow("outside, above") << 9 << QStringList() << left << 320 << false;
    QTest::newRow("outside, below") << -1 << QStringList() << left << 320 << false;
    QTest::newRow("plain") << 1 << QStringList{"NotPluggable", "NotTapered"} << right << 320 << false;
    QTest::newRow("tapered") << 2 << QStringList{"NotPluggable", "Tapered"} << right << 320 << false;
    QTest::newRow("pluggable") << 3 << QStringList{"Pluggable", "NotTapered"} << all << 280 << true;
    QTest::newRow("tapered pluggable") << 4 << QStringList{"Pluggable", "Tapered"} << all << 280 << true;
    QTest::newRow("continuous") << 5 << QStringList{"Pluggable", "Continuous"} << all << 280 << true;
}

void tst_ProfileTypeSelection::preselection()
{
    QFETCH(int, type);
    QFETCH(QStringList, selected);
    QFETCH(QStringList, shown);
    QFETCH(int, rightEdge);
    QFETCH(bool, pluggableLook);
    const ProfileTypeSelection page{ProfileType(type), false};
    QCOMPARE(int(page.type()), type);
    QCOMPARE(selectedTiles(page), selected);
    QCOMPARE(shownTiles(page), shown);
    for (const char *name : {"NotTapered", "Tapered"}) {
        QCOMPARE(tile(page, QLatin1String(name))->width(), rightEdge);
        QCOMPARE(tile(page, QLatin1String(name))->pluggableLook(), pluggableLook);
    }
    QCOMPARE(tile(page, QStringLiteral("Continuous"))->width(), 280);
    QCOMPARE(tile(page, QStringLiteral("Pluggable"))->width(), 320);
}

void tst_ProfileTypeSelection::touches_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("touches");
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<bool>>("complete");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("shown");
    const QStringList left{QStringLiteral("NotPluggable"), QStringLiteral("Pluggable")};
    const QStringList right = left + QStringList{QStringLiteral("NotTapered"), QStringLiteral("Tapered")};
    const QStringList all = right + QStringList{QStringLiteral("Continuous")};

    QTest::newRow("left, then right") << 0 << QStringList{"NotPluggable", "Tapered"} << 2
                                      << QList<bool>{false, true} << QStringList{"NotPluggable", "Tapered"} << right;
    QTest::newRow("pluggable alone") << 0 << QStringList{"Pluggable"} << 3 << QList<bool>{false}
                                     << QStringList{"Pluggable"} << all;
    QTest::newRow("pluggable keeps the right choice")
        << 1 << QStringList{"Pluggable"} << 3 << QList<bool>{true} << QStringList{"Pluggable", "NotTapered"} << all;
    QTest::newRow("continuous hidden, still chosen")
        << 5 << QStringList{"NotPluggable"} << 1 << QList<bool>{false} << QStringList{"NotPluggable", "Continuous"}
        << right;
    QTest::newRow("continuous back at once")
        << 5 << QStringList{"NotPluggable", "Pluggable"} << 5 << QList<bool>{false, true}
        << QStringList{"Pluggable", "Continuous"} << all;
    QTest::newRow("selected left tile clears the right")
        << 4 << QStringList{"Pluggable"} << 4 << QList<bool>{false} << QStringList() << left;
    QTest::newRow("selected right tile, not pluggable")
        << 2 << QStringList{"Tapered"} << 1 << QList<bool>{false} << QStringList{"NotPluggable"} << right;
    QTest::newRow("selected right tile, pluggable")
        << 4 << QStringList{"Tapered"} << 3 << QList<bool>{false} << QStringList{"Pluggable"} << all;
    QTest::newRow("right tiles exclude each other")
        << 3 << QStringList{"Continuous", "Tapered"} << 4 << QList<bool>{true, true}
        << QStringList{"Pluggable", "Tapered"} << all;
    QTest::newRow("299 ms is a tap") << 0 << QStringList{"NotPluggable:299"} << 1 << QList<bool>{false}
                                     << QStringList{"NotPluggable"} << right;
    QTest::newRow("300 ms is no tap") << 0 << QStringList{"NotPluggable:300"} << 0 << QList<bool>()
                                      << QStringList() << left;
    QTest::newRow("held long on a chosen tile") << 3 << QStringList{"Pluggable:2000", "NotTapered:300"} << 3
                                                << QList<bool>() << QStringList{"Pluggable", "NotTapered"} << all;
}

void tst_ProfileTypeSelection::touches()
{
    QFETCH(int, start);
    QFETCH(QStringList, touches);
    QFETCH(int, type);
    QFETCH(QList<bool>, complete);
    QFETCH(QStringList, selected);
    QFETCH(QStringList, shown);
    const ProfileTypeSelection page{ProfileType(start), false};
    QSignalSpy reports(&page, &ProfileTypeSelection::selectionComplete);
    touchAll(page, touches);
    QList<bool> reported;
    for (const QList<QVariant> &report : qAsConst(reports))
        reported << report.first().toBool();
    QCOMPARE(reported, complete);
    QCOMPARE(int(page.type()), type);
    QCOMPARE(selectedTiles(page), selected);
    QCOMPARE(shownTiles(page), shown);
}

void tst_ProfileTypeSelection::tilesOfTheTable()
{
    QCOMPARE(ProfileTypeWidget::text(ProfileTypeWidget::Continuous), QStringLiteral("Continuous"));
    QCOMPARE(ProfileTypeWidget::iconPath(ProfileTypeWidget::Tapered, true),
             QStringLiteral(":/Icons/resources/icons/tapered.svg"));
    QCOMPARE(ProfileTypeWidget::iconPath(ProfileTypeWidget::Tapered, false),
             QStringLiteral(":/Icons/resources/icons/tapered_nonpluggable.svg"));
    QCOMPARE(ProfileTypeWidget::text(5), QString());
    QCOMPARE(ProfileTypeWidget::iconPath(-1, false), QString());
    // Every picture of the page is among the resources.
    for (int type = ProfileTypeWidget::NotPluggable; type <= ProfileTypeWidget::Continuous; ++type) {
        for (bool look : {false, true})
            QVERIFY2(QFile::exists(ProfileTypeWidget::iconPath(type, look)),
                     qPrintable(ProfileTypeWidget::iconPath(type, look)));
    }

    // A release whose press the tile did not see changes nothing.
    ProfileTypeWidget orphan(ProfileTypeWidget::Pluggable, ProfileTypeWidget::Unselected, false);
    QSignalSpy clicked(&orphan, &ProfileTypeWidget::clicked);
    syntheticmouse::release(&orphan, 500);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(orphan.state(), ProfileTypeWidget::Unselected);
}

QTEST_MAIN(tst_ProfileTypeSelection)
#include "tst_profiletypeselection.moc"
