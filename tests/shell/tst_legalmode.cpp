#include "shell/legalmode.h"

#include "machine/machinenodesimulator.h"
#include "testsupport/fixedtranslator.h"
#include "testsupport/joinedcaptions.h"
#include "testsupport/programlanguage.h"
#include "testsupport/testenvironment.h"

#include <QGridLayout>

#include <QLabel>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

class tst_LegalMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noticeIsTheComponentList();
    void pagingStopsAtBothEnds();
    void wheelBeforeTheFirstLayoutLosesNoLine();
    void noticeLinesFitTheLabel_data();
    void noticeLinesFitTheLabel();
    void versionCaptionsInTheDialogsLanguage();
    void safetyCaptionAsTheLanguageJoinsIt_data();
    void safetyCaptionAsTheLanguageJoinsIt();
};

void tst_LegalMode::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_LegalMode::noticeIsTheComponentList()
{
    const QString notice = LegalMode::licenseText();
    const QStringList lines = notice.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        QVERIFY2(line.size() <= 80, qPrintable(line));
    for (const char *component : {"Qt 5.15", "SQLite", "OpenSSL", "DejaVu"})
        QVERIFY(notice.contains(QLatin1String(component)));
    QVERIFY(notice.endsWith(QStringLiteral("\n\n\n")));
}

void tst_LegalMode::pagingStopsAtBothEnds()
{
    machine::MachineNodeSimulator node;
    LegalMode legal({}, node, nullptr);
    legal.setFixedSize(1536, 849);
    legal.legalTabRequested();
    legal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&legal));
    const int last = LegalMode::licenseText().split(QLatin1Char('\n')).size() - 1;
    const int perPage = legal.linesPerPage();
    QVERIFY(perPage > 10);
    QCOMPARE(legal.firstVisibleLine(), 0);

    const QStringList names = {QStringLiteral("_firstPageButton"), QStringLiteral("_pageUpButton"),
                               QStringLiteral("_lineUpButton"),    QStringLiteral("_lineDownButton"),
                               QStringLiteral("_pageDownButton"),  QStringLiteral("_lastPageButton")};
    auto button = [&legal, &names](int index) { return legal.findChild<QToolButton *>(names.at(index)); };
    QVERIFY(!button(0)->isEnabled());
    QVERIFY(button(5)->isEnabled());
    QTest::mouseClick(button(5), Qt::LeftButton);
    QCOMPARE(legal.firstVisibleLine(), std::max(0, last - perPage + 1));
    QVERIFY(!button(3)->isEnabled() && !button(4)->isEnabled() && !button(5)->isEnabled());
    QVERIFY(legal.licenseLabel()->text().contains(QStringLiteral("Disclaimer")));
    while (button(1)->isEnabled())
        QTest::mouseClick(button(1), Qt::LeftButton);
    QCOMPARE(legal.firstVisibleLine(), 0);
    QVERIFY(legal.licenseLabel()->text().startsWith(QStringLiteral("Torvanek Pavrik")));
}

void tst_LegalMode::wheelBeforeTheFirstLayoutLosesNoLine()
{
    machine::MachineNodeSimulator node;
    LegalMode legal({}, node, nullptr);
    legal.legalTabRequested();
    QWheelEvent down(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QWheelEvent up(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    for (int i = 0; i < 3; ++i)
        QVERIFY(legal.eventFilter(legal.licenseLabel(), &up));
    QCOMPARE(legal.firstVisibleLine(), 0);
    QVERIFY(legal.eventFilter(legal.licenseLabel(), &down));
    QCOMPARE(legal.firstVisibleLine(), 1);
    legal.setFixedSize(1024, 700);
    legal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&legal));
    QVERIFY(legal.eventFilter(legal.licenseLabel(), &up));
    QCOMPARE(legal.firstVisibleLine(), 0);
    QVERIFY(legal.licenseLabel()->text().startsWith(QStringLiteral("Torvanek Pavrik")));
}

void tst_LegalMode::noticeLinesFitTheLabel_data()
{
    QTest::addColumn<QSize>("size");
    // 80 % of the panel's width, as the Home screen sizes the dialog.
    QTest::addRow("1920x1080") << QSize(1536, 849);
    QTest::addRow("1024x768") << QSize(819, 600);
}

void tst_LegalMode::noticeLinesFitTheLabel()
{
    QFETCH(QSize, size);
    machine::MachineNodeSimulator node;
    LegalMode legal({}, node, nullptr);
    legal.setFixedSize(size);
    legal.legalTabRequested();
    legal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&legal));
    QLabel *label = legal.licenseLabel();
    const int width = label->contentsRect().width() - 2 * label->margin();
    const QFontMetrics metrics(label->font());
    const QStringList lines = LegalMode::licenseText().split(QLatin1Char('\n'));
    for (const QString &line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
    // The page still holds a useful number of lines.
    QVERIFY(legal.linesPerPage() > 10);
}

// The safety firmware row joins the dialog's own "Safety" and "Firmware
// version", so that it reads wholly in the dialog's language.
void tst_LegalMode::versionCaptionsInTheDialogsLanguage()
{
    const testsupport::FixedTranslator german({{{"LegalMode", "Safety"}, QStringLiteral("Sicherheitssteuerung")},
                                               {{"LegalMode", "Firmware version"}, QStringLiteral("Firmwareversion")}});
    machine::MachineNodeSimulator node;
    LegalMode legal({}, node, nullptr);
    const auto caption = [&legal](int row) {
        auto *value = legal.findChild<QLabel *>(QStringLiteral("LB_Value%1").arg(row));
        auto *grid = qobject_cast<QGridLayout *>(value->parentWidget()->layout());
        return qobject_cast<QLabel *>(grid->itemAtPosition(row, 0)->widget())->text();
    };
    QCOMPARE(caption(1), QStringLiteral("Firmwareversion:"));
    QCOMPARE(caption(2), QStringLiteral("Sicherheitssteuerung Firmwareversion:"));
}

void tst_LegalMode::safetyCaptionAsTheLanguageJoinsIt_data()
{
    testsupport::addSafetyFirmwareCaptionRows();
}

// Through the program's own catalogues: each language joins the two texts
// in its own order and case.
void tst_LegalMode::safetyCaptionAsTheLanguageJoinsIt()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    const testsupport::ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    machine::MachineNodeSimulator node;
    LegalMode legal({}, node, nullptr);
    auto *value = legal.findChild<QLabel *>(QStringLiteral("LB_Value2"));
    QVERIFY(value);
    auto *grid = qobject_cast<QGridLayout *>(value->parentWidget()->layout());
    QCOMPARE(qobject_cast<QLabel *>(grid->itemAtPosition(2, 0)->widget())->text(), caption);
}

QTEST_MAIN(tst_LegalMode)
#include "tst_legalmode.moc"
