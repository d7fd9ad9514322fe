#include "modes/processheaderview.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "modes/processmodel.h"
#include "screens/screencontext.h"
#include "testsupport/panelfont.h"
#include "testsupport/programlanguage.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTextItem>
#include <QToolButton>
#include <QtTest>

using process::ProcessHeaderView;
using process::ProcessModel;
using PT = process::ProcessTable;

namespace {

// A paint device that keeps what is painted on it: the texts and where the
// pixmaps went.
class PaintRecord : public QPaintDevice
{
public:
    QStringList texts;
    // Where each text starts on its baseline, and its width in its font.
    QList<QPointF> textOrigins;
    QList<qreal> textWidths;
    QList<QRectF> pixmaps;

    QPaintEngine *paintEngine() const override { return &_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(PaintRecord &record)
            : QPaintEngine(AllFeatures)
            , _record(record)
        {
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &rect, const QPixmap &, const QRectF &) override { _record.pixmaps.append(rect); }
        void drawTextItem(const QPointF &origin, const QTextItem &item) override
        {
            _record.texts.append(item.text());
            _record.textOrigins.append(origin);
            _record.textWidths.append(item.width());
        }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        Type type() const override { return User; }

    private:
        PaintRecord &_record;
    };

    mutable Engine _engine{*const_cast<PaintRecord *>(this)};
};

} // namespace

// The process table's header: the icons and captions of its five value
// columns by panel size, and the power-mode-all button over the icon column.
class tst_ProcessHeaderView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sections_data();
    void sections();
    void powerModeAllButton();
    void captionsStandWholeInEveryLanguage_data();
    void captionsStandWholeInEveryLanguage();

private:
    std::unique_ptr<testsupport::ScreenFixture> _fixture;
};

void tst_ProcessHeaderView::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ProcessHeaderView::init()
{
    PavrikSettings().clear();
    _fixture = std::make_unique<testsupport::ScreenFixture>();
}

void tst_ProcessHeaderView::cleanup()
{
    _fixture.reset();
}

void tst_ProcessHeaderView::sections_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRectF>("icon");

    const QRect rect(100, 0, 130, 120);
    QTest::addRow("back gauge, 1920x1080") << QSize(1920, 1080) << int(PT::IDX_BACKGAUGE) << "Backgauge"
                                           << QRectF(rect.x(), 10, 0, 60);
    QTest::addRow("quantity, 1920x1080") << QSize(1920, 1080) << int(PT::IDX_REPETITIONS) << "Quantity"
                                         << QRectF(rect.x(), 10, 0, 60);
    QTest::addRow("hem gap, smaller than the small panel")
        << QSize(800, 600) << int(PT::IDX_HEM_GAP) << "Hem gap" << QRectF(rect.x(), 10, 0, 60);
    QTest::addRow("back gauge, 1024x768") << QSize(1024, 768) << int(PT::IDX_BACKGAUGE) << ""
                                          << QRectF(rect.x(), 5, 0, 120);
    QTest::addRow("lift-up, 1024x768") << QSize(1024, 768) << int(PT::IDX_UPPER_BEAM) << ""
                                       << QRectF(rect.x(), 5, 0, 120);
    QTest::addRow("corrected angle: blank") << QSize(1920, 1080) << int(PT::IDX_BENDING_ANGLE_CORRECTED) << ""
                                            << QRectF();
    QTest::addRow("number: blank") << QSize(1920, 1080) << int(PT::IDX_ID) << "" << QRectF();
}

void tst_ProcessHeaderView::sections()
{
    QFETCH(QSize, panel);
    QFETCH(int, section);
    QFETCH(QString, caption);
    QFETCH(QRectF, icon);
    _fixture->settings().set(&PavrikSettings::setFullScreenSize, panel);
    ProcessHeaderView header(_fixture->context(), Qt::Horizontal);

    PaintRecord record;
    QPainter painter(&record);
    header.paintSection(&painter, QRect(100, 0, 130, 120), section);
    painter.end();
    QCOMPARE(record.texts.join(QString()), caption);
    if (icon.isNull()) {
        QVERIFY(record.pixmaps.isEmpty());
        return;
    }
    QCOMPARE(record.pixmaps.size(), 1);
    const QRectF drawn = record.pixmaps.first();
    // Right-aligned in the icon area, as high as the area.
    QCOMPARE(drawn.right(), 230.0);
    QCOMPARE(drawn.top(), icon.top());
    QCOMPARE(drawn.height(), icon.height());
}

void tst_ProcessHeaderView::captionsStandWholeInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &code : testsupport::ProgramLanguage::codes())
        QTest::newRow(qPrintable(code)) << code;
}

// A caption longer than its section, as "Clamping beam lift-up" is in
// Spanish, Russian, French, Czech and Slovak, stands whole inside the section
// in a smaller step of the font rather than cut at its left.
void tst_ProcessHeaderView::captionsStandWholeInEveryLanguage()
{
    QFETCH(QString, language);
    const testsupport::ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    const testsupport::PanelFont panelFont;
    _fixture->settings().set(&PavrikSettings::setFullScreenSize, QSize(1920, 1080));
    ProcessHeaderView header(_fixture->context(), Qt::Horizontal);
    // A value column of the table on the large panel.
    const QRect rect(100, 0, 175, 86);
    const struct
    {
        int section;
        const char *caption;
    } sections[] = {
            {PT::IDX_REPETITIONS, "Quantity"},
            {PT::IDX_BACKGAUGE, "Backgauge"},
            {PT::IDX_BENDING_ANGLE, "Bending angle"},
            {PT::IDX_UPPER_BEAM, "Clamping beam lift-up"},
            {PT::IDX_HEM_GAP, "Hem gap"},
    };
    for (const auto &section : sections) {
        PaintRecord record;
        QPainter painter(&record);
        header.paintSection(&painter, rect, section.section);
        painter.end();
        const QString caption = QCoreApplication::translate("process::ProcessHeaderView", section.caption);
        QCOMPARE(record.texts.join(QString()), caption);
        const qreal left = record.textOrigins.first().x();
        const qreal right = record.textOrigins.last().x() + record.textWidths.last();
        QVERIFY2(left >= rect.left() && right <= rect.right() + 1,
                 qPrintable(QStringLiteral("\"%1\" painted from %2 to %3 in %4 to %5")
                                .arg(caption)
                                .arg(left)
                                .arg(right)
                                .arg(rect.left())
                                .arg(rect.right() + 1)));
    }
}

void tst_ProcessHeaderView::powerModeAllButton()
{
    _fixture->settings().set(&PavrikSettings::setControlType, 1);
    ProcessModel model(_fixture->context());
    model.init(process::ProcessElement());
    QTableView view;
    auto *header = new ProcessHeaderView(_fixture->context(), Qt::Horizontal, &view);
    auto *button = header->findChild<QToolButton *>(QStringLiteral("powerModeAllBtn"));
    QVERIFY(button);
    QVERIFY(button->isCheckable());
    QVERIFY(!button->isChecked());
    view.setHorizontalHeader(header);
    view.setModel(&model);
    header->setFixedHeight(120);
    // Until its section has been painted the button does not know its place.
    view.setColumnHidden(PT::IDX_ROW_EDITOR, true);
    view.resize(1500, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(!button->isVisible());

    view.setColumnHidden(PT::IDX_ROW_EDITOR, false);
    view.setColumnWidth(PT::IDX_ROW_EDITOR, 160);
    QTRY_VERIFY(button->isVisible());
    const int left = header->sectionViewportPosition(PT::IDX_ROW_EDITOR);
    QCOMPARE(button->geometry(), QRect(left + (160 - 120) / 2, 10, 120, 120));

    QSignalSpy toggled(header, &ProcessHeaderView::updatePowerModeAll);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.takeFirst().at(0).toBool(), true);

    header->setPowermodeEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isChecked());
    QCOMPARE(toggled.count(), 0);

    header->uncheckPowermode();
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.takeFirst().at(0).toBool(), false);
    header->uncheckPowermode();
    QCOMPARE(toggled.count(), 0);
    header->setPowermodeEnabled(true);
    QVERIFY(button->isEnabled());
}

QTEST_MAIN(tst_ProcessHeaderView)
#include "tst_processheaderview.moc"
