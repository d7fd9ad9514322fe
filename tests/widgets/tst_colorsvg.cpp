#include "widgets/colorsvg.h"

#include "widgets/pavrikpixmapcache.h"
#include "widgets/style.h"
#include "widgets/svgloader.h"

#include "testsupport/testenvironment.h"

#include <QtTest>

// Rendering, recolouring and the shared pixmap cache behind every icon.
class tst_ColorSvg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void rendersOncePerSizeAndColoursOncePerColour();
    void invalidSizeCachesNothing();
    void missingDrawingIsNull();
    void keepsTheDrawingsProportions();
    void svgLoaderSharesThePlainPixmap();
    void iconAndLoaderShareOneRendering();
    void everyColourEqualsColouringAFreshRendering_data();
    void everyColourEqualsColouringAFreshRendering();
    void recolouringKeepsTheAlpha();
    void invalidColourKeepsThePixmap();

    void insertIgnoresEmptyKeysAndNullPixmaps();
    void removeAndClear();
    void dropsTheLeastRecentlyUsedBeyondItsBound();
};

void tst_ColorSvg::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ColorSvg::init()
{
    PavrikPixmapCache::instance().clear();
}

void tst_ColorSvg::rendersOncePerSizeAndColoursOncePerColour()
{
    PavrikPixmapCache &cache = PavrikPixmapCache::instance();

    const QPixmap white = utils::ColorSvg(Icon::Save, Style::WHITE, QSize(60, 60)).asPixmap();
    QVERIFY(!white.isNull());
    QCOMPARE(cache.count(), 2); // the plain and the white pixmap

    const QPixmap green = utils::ColorSvg(Icon::Save, Style::GREEN, QSize(60, 60)).asPixmap();
    QCOMPARE(cache.count(), 3); // only the green one more; nothing rendered
    QVERIFY(green.cacheKey() != white.cacheKey());

    const QPixmap again = utils::ColorSvg(Icon::Save, Style::WHITE, QSize(60, 60)).asPixmap();
    QCOMPARE(again.cacheKey(), white.cacheKey());
    QCOMPARE(cache.count(), 3);

    // Another size is another rendering.
    utils::ColorSvg(Icon::Save, Style::WHITE, QSize(40, 40)).asPixmap();
    QCOMPARE(cache.count(), 5);
}

void tst_ColorSvg::invalidSizeCachesNothing()
{
    const QPixmap first = utils::ColorSvg(Icon::Save, Style::WHITE, QSize()).asPixmap();
    const QPixmap second = utils::ColorSvg(Icon::Save, Style::WHITE, QSize(-1, 20)).asPixmap();
    // Rendered at the drawing's own size, every time.
    QCOMPARE(first.size(), QSize(48, 48));
    QCOMPARE(second.size(), QSize(48, 48));
    QVERIFY(first.cacheKey() != second.cacheKey());
    QCOMPARE(PavrikPixmapCache::instance().count(), 0);
}

void tst_ColorSvg::missingDrawingIsNull()
{
    QVERIFY(utils::ColorSvg(Icon::NewProfile, Style::WHITE, QSize(60, 60)).asPixmap().isNull());
    QVERIFY(utils::SvgLoader(QStringLiteral(":/Icons/resources/icons/none.svg"), QSize(60, 60)).asPixmap().isNull());
    QCOMPARE(PavrikPixmapCache::instance().count(), 0);
}

void tst_ColorSvg::keepsTheDrawingsProportions()
{
    QCOMPARE(utils::ColorSvg(Icon::Save, Style::WHITE, QSize(60, 30)).asPixmap().size(), QSize(30, 30));
    QCOMPARE(utils::SvgLoader(Icon::toString(Icon::Save), QSize(64, 48)).asPixmap().size(), QSize(48, 48));
}

void tst_ColorSvg::svgLoaderSharesThePlainPixmap()
{
    const QPixmap plain = utils::SvgLoader(Icon::toString(Icon::Folder), QSize(60, 60)).asPixmap();
    QVERIFY(!plain.isNull());
    QCOMPARE(PavrikPixmapCache::instance().count(), 1);
    // A colour is made from the kept plain pixmap, which stays.
    utils::ColorSvg(Icon::Folder, Style::WHITE, QSize(60, 60)).asPixmap();
    QCOMPARE(PavrikPixmapCache::instance().count(), 2);
    QCOMPARE(utils::SvgLoader(Icon::toString(Icon::Folder), QSize(60, 60)).asPixmap().cacheKey(), plain.cacheKey());
    // Unrecoloured, the drawing keeps its own colour.
    const QImage image = plain.toImage();
    bool found = false;
    for (int y = 0; y < image.height() && !found; ++y) {
        for (int x = 0; x < image.width() && !found; ++x)
            found = image.pixelColor(x, y).alpha() == 255;
    }
    QVERIFY(found);
}

// The other way round: the plain pixmap a colour was made from is the one
// the loader hands out, so the drawing is rendered once for both.
void tst_ColorSvg::iconAndLoaderShareOneRendering()
{
    PavrikPixmapCache &cache = PavrikPixmapCache::instance();
    utils::ColorSvg(Icon::Folder, Style::WHITE, QSize(60, 60)).asPixmap();
    QCOMPARE(cache.count(), 2);
    const QString plainKey = utils::SvgLoader::plainKey(Icon::toString(Icon::Folder), QSize(60, 60));
    const QPixmap kept = cache.find(plainKey);
    QVERIFY(!kept.isNull());
    const QPixmap plain = utils::SvgLoader(Icon::toString(Icon::Folder), QSize(60, 60)).asPixmap();
    QCOMPARE(plain.cacheKey(), kept.cacheKey());
    QCOMPARE(cache.count(), 2);
}

void tst_ColorSvg::everyColourEqualsColouringAFreshRendering_data()
{
    QTest::addColumn<int>("drawing");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("before"); // what the cache holds of the drawing first

    const QList<std::pair<Icon::Name, QSize>> drawings = {
        {Icon::Save, QSize(60, 60)}, {Icon::Folder, QSize(50, 50)}, {Icon::KeyBackspace, QSize(60, 30)},
        {Icon::KeyboardShiftState1, QSize(50, 50)},
    };
    for (const auto &[drawing, size] : drawings) {
        const QString name = Icon::toString(drawing).section(QLatin1Char('/'), -1);
        for (const char *before : {"nothing", "colour", "dropped", "plain"}) {
            QTest::addRow("%s %dx%d, %s", qPrintable(name), size.width(), size.height(), before)
                << int(drawing) << size << QString::fromLatin1(before);
        }
    }
}

// Whatever the cache holds of the drawing (nothing, another colour, a colour
// since dropped, the plain rendering), every colour has the pixels of a fresh
// rendering coloured, and the invalid colour those of the fresh rendering.
void tst_ColorSvg::everyColourEqualsColouringAFreshRendering()
{
    QFETCH(int, drawing);
    QFETCH(QSize, size);
    QFETCH(QString, before);

    const auto name = Icon::Name(drawing);
    const QString path = Icon::toString(name);
    PavrikPixmapCache &cache = PavrikPixmapCache::instance();
    const QColor first(Style::GREEN);
    if (before == QLatin1String("colour") || before == QLatin1String("dropped"))
        QVERIFY(!utils::ColorSvg(name, first, size).asPixmap().isNull());
    if (before == QLatin1String("dropped"))
        cache.clear();
    if (before == QLatin1String("plain"))
        QVERIFY(!utils::SvgLoader(path, size).asPixmap().isNull());

    const QPixmap fresh = utils::SvgLoader::render(path, size);
    QVERIFY(!fresh.isNull());
    const QColor colours[] = {Style::WHITE, Style::BLUE_3, QColor(255, 0, 0, 40), first};
    for (const QColor &colour : colours) {
        const utils::ColorSvg icon(name, colour, size);
        const QImage made = icon.asPixmap().toImage();
        const QImage expected = icon.colorized(fresh, colour).toImage();
        QCOMPARE(made.format(), expected.format());
        QVERIFY2(made == expected, qPrintable(colour.name()));
    }
    // The plain rendering is kept beside the colours.
    QVERIFY(!cache.find(utils::SvgLoader::plainKey(path, size)).isNull());
    QCOMPARE(utils::ColorSvg(name, QColor(), size).asPixmap().toImage(), fresh.toImage());
}

void tst_ColorSvg::recolouringKeepsTheAlpha()
{
    QImage source(3, 1, QImage::Format_ARGB32);
    source.setPixelColor(0, 0, QColor(0, 0, 0, 0));
    source.setPixelColor(1, 0, QColor(10, 20, 30, 255));
    source.setPixelColor(2, 0, QColor(10, 20, 30, 128));

    // The colour's own alpha plays no part.
    const QColor colour(255, 0, 0, 40);
    const QImage result = utils::ColorSvg(Icon::Save, colour, QSize(1, 1))
                              .colorized(QPixmap::fromImage(source), colour)
                              .toImage();
    QCOMPARE(result.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(result.pixelColor(1, 0), QColor(255, 0, 0, 255));
    QCOMPARE(result.pixelColor(2, 0).alpha(), 128);
    QCOMPARE(result.pixelColor(2, 0).red(), 255);
    QCOMPARE(result.pixelColor(2, 0).green(), 0);
}

void tst_ColorSvg::invalidColourKeepsThePixmap()
{
    QPixmap source(4, 4);
    source.fill(Style::BLUE);
    const QPixmap result = utils::ColorSvg(Icon::Save, QColor(), QSize(4, 4)).colorized(source, QColor());
    QCOMPARE(result.cacheKey(), source.cacheKey());
}

void tst_ColorSvg::insertIgnoresEmptyKeysAndNullPixmaps()
{
    PavrikPixmapCache &cache = PavrikPixmapCache::instance();
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);

    cache.insert(QString(), pixmap);
    cache.insert(QStringLiteral("key"), QPixmap());
    QCOMPARE(cache.count(), 0);
    QVERIFY(cache.find(QStringLiteral("key")).isNull());

    cache.insert(QStringLiteral("key"), pixmap);
    QCOMPARE(cache.find(QStringLiteral("key")).cacheKey(), pixmap.cacheKey());
    QPixmap other(2, 2);
    other.fill(Qt::blue);
    cache.insert(QStringLiteral("key"), other);
    QCOMPARE(cache.count(), 1);
    QCOMPARE(cache.find(QStringLiteral("key")).cacheKey(), other.cacheKey());
}

void tst_ColorSvg::removeAndClear()
{
    PavrikPixmapCache &cache = PavrikPixmapCache::instance();
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    cache.insert(QStringLiteral("a"), pixmap);
    cache.insert(QStringLiteral("b"), pixmap);

    QCOMPARE(cache.remove(QStringLiteral("a")), 1);
    QCOMPARE(cache.remove(QStringLiteral("a")), 0);
    QCOMPARE(cache.count(), 1);
    cache.clear();
    QCOMPARE(cache.count(), 0);
}

void tst_ColorSvg::dropsTheLeastRecentlyUsedBeyondItsBound()
{
    PavrikPixmapCache &cache = PavrikPixmapCache::instance();
    // Four of these fill the bound exactly.
    const int edge = int(std::sqrt(PavrikPixmapCache::MAXIMUM_KIB / 4 * 1024 / 4));
    QPixmap big(edge, edge);
    QCOMPARE(big.depth(), 32);
    big.fill(Qt::red);

    const QStringList keys = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    for (const QString &key : keys)
        cache.insert(key, big);
    QCOMPARE(cache.count(), 4);

    QVERIFY(!cache.find(QStringLiteral("a")).isNull()); // used again: now the most recent
    cache.insert(QStringLiteral("e"), big);

    QVERIFY(cache.find(QStringLiteral("b")).isNull());
    for (const QString &key : {QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")})
        QVERIFY2(!cache.find(key).isNull(), qPrintable(key));
}

QTEST_MAIN(tst_ColorSvg)
#include "tst_colorsvg.moc"
