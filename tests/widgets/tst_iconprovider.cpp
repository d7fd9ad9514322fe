#include "widgets/iconprovider.h"

#include "widgets/pavrikpixmapcache.h"
#include "widgets/style.h"

#include "testsupport/testenvironment.h"

#include <QtTest>

namespace {

const QSize c_size(60, 60);

// CommandStop is a filled square: its centre shows the colour of a look.
QColor centreOf(const QIcon &icon, QIcon::Mode mode, QIcon::State state)
{
    return icon.pixmap(c_size, mode, state).toImage().pixelColor(30, 30);
}

// A point inside the square of CommandStop but outside the triangle of
// CommandStart, to tell the two drawings apart.
QColor cornerOf(const QIcon &icon, QIcon::State state)
{
    return icon.pixmap(c_size, QIcon::Normal, state).toImage().pixelColor(45, 13);
}

} // namespace

class tst_IconProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void slotsOfEachForm();
    void twoDrawings();
    void equalRequestsShareOneIcon();
    void destroyingAnyProviderEmptiesTheCache();
    void blackIsNotAnEmptySlot();
    void missingDrawingGivesNoPixmap();
};

void tst_IconProvider::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_IconProvider::cleanup()
{
    // A provider's end empties the shared icon cache between the cases.
    IconProvider();
}

void tst_IconProvider::slotsOfEachForm()
{
    IconProvider provider;
    const QColor green = Style::GREEN, white = Style::WHITE, blue = Style::BLUE_3, grey = Style::GREY_3;

    const QIcon one = provider.icon(Icon::CommandStop, white, c_size);
    QCOMPARE(centreOf(one, QIcon::Normal, QIcon::Off), white);

    const QIcon two = provider.icon(Icon::CommandStop, green, blue, c_size);
    QCOMPARE(centreOf(two, QIcon::Active, QIcon::On), green);
    QCOMPARE(centreOf(two, QIcon::Disabled, QIcon::On), blue);

    const QIcon four = provider.icon(Icon::CommandStop, green, white, blue, grey, c_size);
    QCOMPARE(centreOf(four, QIcon::Normal, QIcon::On), green);
    QCOMPARE(centreOf(four, QIcon::Normal, QIcon::Off), white);
    QCOMPARE(centreOf(four, QIcon::Disabled, QIcon::On), blue);
    QCOMPARE(centreOf(four, QIcon::Disabled, QIcon::Off), grey);

    const QColor colours[] = {QColor(1, 0, 0), QColor(2, 0, 0), QColor(3, 0, 0), QColor(4, 0, 0),
                              QColor(5, 0, 0), QColor(6, 0, 0), QColor(7, 0, 0), QColor(8, 0, 0)};
    const QIcon eight = provider.icon(Icon::CommandStop, colours[0], colours[1], colours[2], colours[3], colours[4],
                                      colours[5], colours[6], colours[7], c_size);
    int slot = 0;
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        for (QIcon::State state : {QIcon::On, QIcon::Off})
            QCOMPARE(centreOf(eight, mode, state), colours[slot++]);
    }

    const QIcon checkable = provider.checkableIcon(Icon::CommandStop, green, white, c_size);
    QCOMPARE(centreOf(checkable, QIcon::Normal, QIcon::On), green);
    QCOMPARE(centreOf(checkable, QIcon::Normal, QIcon::Off), white);

    const QIcon disabled = provider.disabledIcon(Icon::CommandStop, grey, c_size);
    QCOMPARE(centreOf(disabled, QIcon::Disabled, QIcon::Off), grey);
}

void tst_IconProvider::twoDrawings()
{
    IconProvider provider;
    const QIcon icon = provider.icon(Icon::CommandStart, Icon::CommandStop, Style::GREEN, Style::WHITE, c_size);
    QCOMPARE(cornerOf(icon, QIcon::On).alpha(), 0); // the triangle
    QCOMPARE(cornerOf(icon, QIcon::Off), QColor(Style::WHITE)); // the square

    const QIcon four = provider.icon(Icon::CommandStart, Icon::CommandStop, Style::GREEN, Style::WHITE,
                                     Style::BLUE_3, Style::GREY_3, c_size);
    QCOMPARE(four.pixmap(c_size, QIcon::Disabled, QIcon::Off).toImage().pixelColor(45, 13), QColor(Style::GREY_3));
    QCOMPARE(four.pixmap(c_size, QIcon::Disabled, QIcon::On).toImage().pixelColor(45, 13).alpha(), 0);
}

void tst_IconProvider::equalRequestsShareOneIcon()
{
    IconProvider provider;
    const QIcon first = provider.icon(Icon::Save, Style::GREEN, Style::WHITE, Style::BLUE_3, Style::GREY_3, c_size);
    const QIcon second = provider.icon(Icon::Save, Style::GREEN, Style::WHITE, Style::BLUE_3, Style::GREY_3, c_size);
    QCOMPARE(second.cacheKey(), first.cacheKey());

    // The one-colour form is the eight-colour form with only the normal-off slot.
    const QIcon one = provider.icon(Icon::Save, Style::WHITE, c_size);
    const QIcon eight = provider.icon(Icon::Save, QColor(), Style::WHITE, QColor(), QColor(), QColor(), QColor(),
                                      QColor(), QColor(), c_size);
    QCOMPARE(eight.cacheKey(), one.cacheKey());

    // Another size is another icon.
    QVERIFY(provider.icon(Icon::Save, Style::WHITE, QSize(40, 40)).cacheKey() != one.cacheKey());
}

void tst_IconProvider::destroyingAnyProviderEmptiesTheCache()
{
    IconProvider provider;
    const QIcon before = provider.icon(Icon::Save, Style::WHITE, c_size);
    const int pixmaps = PavrikPixmapCache::instance().count();
    {
        IconProvider other;
    }
    const QIcon after = provider.icon(Icon::Save, Style::WHITE, c_size);
    QVERIFY(after.cacheKey() != before.cacheKey());
    // Built again from the pixmap cache: nothing rendered.
    QCOMPARE(PavrikPixmapCache::instance().count(), pixmaps);
    QCOMPARE(after.pixmap(c_size).cacheKey(), before.pixmap(c_size).cacheKey());
}

void tst_IconProvider::blackIsNotAnEmptySlot()
{
    IconProvider provider;
    const QIcon normal = provider.icon(Icon::CommandStop, Style::BLACK, c_size);
    const QIcon disabled = provider.disabledIcon(Icon::CommandStop, Style::BLACK, c_size);
    QVERIFY(disabled.cacheKey() != normal.cacheKey());
    QCOMPARE(centreOf(disabled, QIcon::Disabled, QIcon::Off), QColor(Style::BLACK));
}

void tst_IconProvider::missingDrawingGivesNoPixmap()
{
    IconProvider provider;
    for (Icon::Name name : {Icon::NewProfile, Icon::RoundDown, Icon::RoundUp}) {
        const QIcon icon = provider.icon(name, Style::GREEN, Style::WHITE, Style::BLUE_3, Style::GREY_3, c_size);
        QVERIFY(icon.availableSizes(QIcon::Normal, QIcon::Off).isEmpty());
        QVERIFY(icon.availableSizes(QIcon::Disabled, QIcon::On).isEmpty());
    }
}

QTEST_MAIN(tst_IconProvider)
#include "tst_iconprovider.moc"
