#include "dialogs/materialcomparisondialog.h"

#include "dialogs/materialproperties.h"
#include "testsupport/modaldriver.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavriklabel.h"

#include <QPushButton>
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
};

namespace {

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
    QTest::addRow("escape") << QString() << int(QDialog::Rejected);
}

void tst_MaterialComparisonDialog::answersEndTheDialog()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    MaterialComparisonDialog dialog;
    QVERIFY(!button(dialog, "acceptBtn")->isEnabled());
    QVERIFY(!button(dialog, "rejectBtn")->isEnabled());
    dialog.setImportedMaterial(sheet(QStringLiteral("Dach"), 1.5));
    dialog.setExistingMaterial(sheet(QStringLiteral("Dach"), 2.0));
    QVERIFY(panelShows(panel(dialog, "importedPanel"), QStringLiteral("1.50 mm")));
    QVERIFY(panelShows(panel(dialog, "existingPanel"), QStringLiteral("2.0 mm")));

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
    MaterialComparisonDialog dialog;
    dialog.setImportedMaterial(sheet(QStringLiteral("Dach"), 1.5));
    dialog.setExistingMaterial(sheet(QStringLiteral("Dach"), 2.0));
    dialog.setImportedMaterial(QSharedPointer<Material>());
    QVERIFY(!button(dialog, "acceptBtn")->isEnabled());
    QVERIFY(button(dialog, "rejectBtn")->isEnabled());
    QVERIFY(!panelShows(panel(dialog, "importedPanel"), QStringLiteral("1.50 mm")));
    QVERIFY(panelShows(panel(dialog, "existingPanel"), QStringLiteral("2.0 mm")));
}

QTEST_MAIN(tst_MaterialComparisonDialog)
#include "tst_materialcomparisondialog.moc"
