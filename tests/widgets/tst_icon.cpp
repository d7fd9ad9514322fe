#include "widgets/icon.h"

#include "widgets/colorsvg.h"
#include "widgets/style.h"

#include "testsupport/testenvironment.h"

#include <QMetaEnum>
#include <QSvgRenderer>
#include <QtTest>

class tst_Icon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void toString();
    void unknownNumberGivesFolder_data();
    void unknownNumberGivesFolder();
    void drawingIsBuiltIn_data();
    void drawingIsBuiltIn();
    void rendersRecolouredAtEverySize_data();
    void rendersRecolouredAtEverySize();
};

namespace {

// The names whose drawings are not among the resources on purpose.
bool withoutDrawing(Icon::Name name)
{
    return name == Icon::NewProfile || name == Icon::RoundDown || name == Icon::RoundUp;
}

} // namespace

void tst_Icon::initTestCase()
{
    testsupport::isolateStandardPaths();
    // The lines expected here are debug lines, which a build other than
    // Debug writes only where a rule asks for them.
    QLoggingCategory::setFilterRules(QStringLiteral("Pavrik.debug=true"));
}

void tst_Icon::toString()
{
    QCOMPARE(Icon::toString(Icon::NoIcon), QString());
    QCOMPARE(Icon::toString(Icon::Wifi), QStringLiteral(":/Icons/resources/icons/Wifi.svg"));
    QCOMPARE(Icon::toString(Icon::MaterialFavorite), QStringLiteral(":/Icons/resources/icons/MaterialFavorite.svg"));
    QCOMPARE(Icon::toString(Icon::nontapered_nonpluggable),
             QStringLiteral(":/Icons/resources/icons/nontapered_nonpluggable.svg"));
    // Numbers are stored in item models and files; they must not move.
    QCOMPARE(int(Icon::MaterialFavorite), 77);
    QCOMPARE(int(Icon::Folder), 45);
    QCOMPARE(int(Icon::Trash), 163);
    QCOMPARE(int(Icon::ZoomOut), 176);
    QCOMPARE(QMetaEnum::fromType<Icon::Name>().keyCount(), 177);
}

void tst_Icon::unknownNumberGivesFolder_data()
{
    QTest::addColumn<int>("number");
    QTest::addRow("above the last") << 177;
    QTest::addRow("negative") << -1;
}

void tst_Icon::unknownNumberGivesFolder()
{
    QFETCH(int, number);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(
        "^static QString Icon::toString\\(Icon::Name\\) \\[\\d+\\] No icon found for enum value %1$").arg(number)));
    QCOMPARE(Icon::toString(Icon::Name(number)), QStringLiteral(":/Icons/resources/icons/"));
}

// One row per name but NoIcon.
static void addNameRows()
{
    QTest::addColumn<Icon::Name>("name");
    const QMetaEnum names = QMetaEnum::fromType<Icon::Name>();
    for (int i = 0; i < names.keyCount(); ++i) {
        if (names.value(i) != Icon::NoIcon)
            QTest::addRow("%s", names.key(i)) << Icon::Name(names.value(i));
    }
}

void tst_Icon::drawingIsBuiltIn_data()
{
    addNameRows();
}

void tst_Icon::drawingIsBuiltIn()
{
    QFETCH(Icon::Name, name);
    const QString path = Icon::toString(name);
    QVERIFY(path.endsWith(QLatin1String(QMetaEnum::fromType<Icon::Name>().valueToKey(name)) + QLatin1String(".svg")));
    QCOMPARE(QFile::exists(path), !withoutDrawing(name));
    if (withoutDrawing(name))
        return;
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    // One grid for the whole set.
    QCOMPARE(renderer.defaultSize(), QSize(48, 48));
}

void tst_Icon::rendersRecolouredAtEverySize_data()
{
    addNameRows();
}

void tst_Icon::rendersRecolouredAtEverySize()
{
    QFETCH(Icon::Name, name);
    if (withoutDrawing(name))
        QSKIP("no drawing on purpose");

    const QSize sizes[] = {Style::ICON_SIZE_40, Style::ICON_SIZE_45, Style::ICON_SIZE_50, Style::ICON_SIZE_60,
                           Style::ICON_SIZE_70, Style::ICON_SIZE_80, Style::ICON_SIZE_100, Style::ICON_SIZE_180};
    for (const QSize &size : sizes) {
        const QImage image = utils::ColorSvg(name, Style::GREEN, size).asPixmap().toImage();
        QCOMPARE(image.size(), size);
        int covered = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() == 0)
                    continue;
                ++covered;
                // Only the alpha of the drawing counts; anti-aliased edges
                // round a little when unpremultiplied.
                if (pixel.alpha() == 255)
                    QCOMPARE(pixel.rgb(), Style::GREEN.rgb());
            }
        }
        // Something recognisable is drawn: neither a speck nor a filled square.
        const double coverage = double(covered) / (size.width() * size.height());
        QVERIFY2(coverage > 0.05 && coverage < 0.9, qPrintable(QString::number(coverage)));
    }
}

QTEST_MAIN(tst_Icon)
#include "tst_icon.moc"
