/*
 * Checks the dialog that sets an imported material beside an existing one and lets the operator
 * choose between them. Each side is filled by its own setter, and its button is enabled only while
 * that side has a material. The cases read the labels of the two panels to see what is shown, then
 * end the dialog by button or Escape and compare the result of exec(). The last case lays the
 * dialog out on a large and a small panel in each program language and measures whether the label
 * texts fit their boxes.
 */
#include "dialogs/materialcomparisondialog.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "dialogs/materialproperties.h"
#include "testsupport/modaldriver.h"
#include "testsupport/panelfont.h"
#include "testsupport/programlanguage.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavriklabel.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

using testsupport::whenModalShown;

class tst_MaterialComparisonDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answersEndTheDialog_data();
    void answersEndTheDialog();
    void sideWithoutMaterialCannotBeChosen();
    void labelsHoldTheirLineOnEveryPanel_data();
    void labelsHoldTheirLineOnEveryPanel();
};

namespace {

// Each call makes a new category id, so two sheets with the same name and category name still
// differ in their category.
QSharedPointer<Material> sheet(const QString &name, double thickness)
{
    auto material = QSharedPointer<Material>::create();
    material->setName(name);
    material->setType(QUuid::createUuid(), QStringLiteral("Steel"), 6.0);
    material->setThickness(thickness);
    return material;
}

QPushButton *button(QDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

MaterialProperties *panel(QDialog &dialog, const char *name)
{
    return dialog.findChild<MaterialProperties *>(QLatin1String(name));
}

// Compares the whole label text, so "1.50 mm" has to match with its decimals and unit.
bool panelShows(MaterialProperties *panel, const QString &text)
{
    const QList<PavrikLabel *> labels = panel->findChildren<PavrikLabel *>();
    return std::any_of(labels.cbegin(), labels.cend(), [&text](PavrikLabel *label) { return label->text() == text; });
}

} // namespace

void tst_MaterialComparisonDialog::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_MaterialComparisonDialog::answersEndTheDialog_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::addRow("rename") << QStringLiteral("acceptBtn") << int(QDialog::Accepted);
    QTest::addRow("assign") << QStringLiteral("rejectBtn") << int(QDialog::Rejected);
    // The empty answer stands for the Escape key, which has to give the same result as the assign
    // button.
    QTest::addRow("escape") << QString() << int(QDialog::Rejected);
}

void tst_MaterialComparisonDialog::answersEndTheDialog()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    MaterialComparisonDialog dialog(false);
    // Without materials there is nothing to choose, so both buttons start disabled.
    QVERIFY(!button(dialog, "acceptBtn")->isEnabled());
    QVERIFY(!button(dialog, "rejectBtn")->isEnabled());
    dialog.setImportedMaterial(sheet(QStringLiteral("Dach"), 1.5));
    dialog.setExistingMaterial(sheet(QStringLiteral("Dach"), 2.0));
    // The two sheets share the name "Dach", so the thickness is what tells the sides apart.
    QVERIFY(panelShows(panel(dialog, "importedPanel"), QStringLiteral("1.50 mm")));
    QVERIFY(panelShows(panel(dialog, "existingPanel"), QStringLiteral("2.0 mm")));

    // Queued before exec() blocks. The row's answer is captured by value, and the button is found
    // by it as an object name.
    whenModalShown<MaterialComparisonDialog>([answer](MaterialComparisonDialog *open) {
        if (answer.isEmpty())
            QTest::keyClick(open, Qt::Key_Escape);
        else
            QTest::mouseClick(open->findChild<QPushButton *>(answer), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), result);
}

void tst_MaterialComparisonDialog::sideWithoutMaterialCannotBeChosen()
{
    MaterialComparisonDialog dialog(false);
    dialog.setImportedMaterial(sheet(QStringLiteral("Dach"), 1.5));
    dialog.setExistingMaterial(sheet(QStringLiteral("Dach"), 2.0));
    // A null material empties a side that was filled before: its button goes off and its old
    // thickness disappears, while the other side stays as it was.
    dialog.setImportedMaterial(QSharedPointer<Material>());
    QVERIFY(!button(dialog, "acceptBtn")->isEnabled());
    QVERIFY(button(dialog, "rejectBtn")->isEnabled());
    QVERIFY(!panelShows(panel(dialog, "importedPanel"), QStringLiteral("1.50 mm")));
    QVERIFY(panelShows(panel(dialog, "existingPanel"), QStringLiteral("2.0 mm")));
}

void tst_MaterialComparisonDialog::labelsHoldTheirLineOnEveryPanel_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    // Two rows for each language code, one per panel size.
    for (const QString &code : testsupport::ProgramLanguage::codes()) {
        QTest::addRow("%s, large panel", qPrintable(code)) << code << QSize(1920, 1080);
        QTest::addRow("%s, small panel", qPrintable(code)) << code << Globals::SIZE_MIN;
    }
}

// Full screen, the two panels share what the question above them leaves; in
// a language whose question takes a line more, their labels still get the
// height of their text's line, the descenders of "Length [mm]" included,
// and are not pressed flat to fit.
void tst_MaterialComparisonDialog::labelsHoldTheirLineOnEveryPanel()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    // The language and the font are set up before the dialog is built and stay in scope until the
    // measuring is done.
    const testsupport::ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    const testsupport::PanelFont panelFont;

    // The constructor takes only whether the panel is small; the real size is given by resize()
    // below.
    MaterialComparisonDialog dialog(Globals::isSmallPanel(size));
    dialog.setImportedMaterial(sheet(QStringLiteral("Titanzink Dachblech"), 0.8));
    dialog.setExistingMaterial(sheet(QStringLiteral("Titanzink Dachblech"), 0.7));
    dialog.resize(size);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const char *side : {"importedPanel", "existingPanel"}) {
        for (PavrikLabel *label : panel(dialog, side)->findChildren<PavrikLabel *>()) {
            // An empty label has no glyphs to measure.
            if (label->text().isEmpty())
                continue;
            // Where the label draws its line: the glyphs' ink from the
            // ascender to the descender.
            const QFontMetrics metrics(label->shownFont());
            // tightBoundingRect() is relative to the baseline, with its top negative above it.
            // Adding the text's top and the ascent moves it into label coordinates: with a top of
            // 4, an ascent of 20 and ink from -15, the ink starts at 9.
            const QRect ink = metrics.tightBoundingRect(label->text()).translated(0, label->textTop() + metrics.ascent());
            // QRect::bottom() is the last row inside the rectangle, so in a box 30 px high it may
            // be 29 at most, hence the strict comparison.
            QVERIFY2(ink.top() >= 0 && ink.bottom() < label->height(),
                     qPrintable(QStringLiteral("%1 \"%2\": its glyphs stand from %3 to %4 px in a %5 px box")
                                    .arg(QLatin1String(side), label->text())
                                    .arg(ink.top())
                                    .arg(ink.bottom())
                                    .arg(label->height())));
        }
    }
}

QTEST_MAIN(tst_MaterialComparisonDialog)
#include "tst_materialcomparisondialog.moc"
