#include "editors/profilebasedatawizard.h"

#include "editors/profilebasedataeditor.h"
#include "editors/profiletypeselection.h"
#include "material/materialprovider.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"

#include "profilescreen.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QtTest>

namespace {

void setProfileTypesParameter(const testsupport::ScreenFixture &fixture, double value)
{
    QVERIFY(storeParameter(fixture.providers().parameterProvider(), 914, value));
}

QPushButton *okButton(QWidget *wizard)
{
    return wizard->findChild<QPushButton *>(QStringLiteral("acceptBtn"));
}

void tap(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

} // namespace

class tst_ProfileBaseDataWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void withoutTypePageANewProfileIsPlain_data();
    void withoutTypePageANewProfileIsPlain();
    void typePageShowsTheEditorOnceComplete_data();
    void typePageShowsTheEditorOnceComplete();
    void editingKeepsThePrecutTypeAndHasCancel();
    void okFollowsTheEditorsInput();
};

void tst_ProfileBaseDataWizard::withoutTypePageANewProfileIsPlain_data()
{
    QTest::addColumn<double>("parameter914");
    QTest::addColumn<bool>("graphicScreen");
    QTest::newRow("option off on the graphic screen") << 0.0 << true;
    QTest::newRow("option on, another screen") << 1.0 << false;
}

void tst_ProfileBaseDataWizard::withoutTypePageANewProfileIsPlain()
{
    QFETCH(double, parameter914);
    QFETCH(bool, graphicScreen);
    testsupport::ScreenFixture fixture;
    setProfileTypesParameter(fixture, parameter914);
    ProfileBaseDataWizard wizard(profile::ProfileBaseData(), fixture.providers(), false, graphicScreen);
    wizard.resize(1920, 1080);
    wizard.show();
    QVERIFY(!wizard.findChild<ProfileTypeSelection *>());
    QVERIFY(wizard.findChild<ProfileBaseDataEditor *>()->isVisible());
    QVERIFY(okButton(&wizard)->isVisible());
    QVERIFY(!wizard.findChild<QPushButton *>(QStringLiteral("cancelBtn")));
    QCOMPARE(wizard.baseData().type, ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    QCOMPARE(wizard.baseData().precutType, PrecutType::RECTANGULAR);
    // Closed without OK, it still yields that record.
    wizard.reject();
    QCOMPARE(wizard.baseData().type, ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
}

void tst_ProfileBaseDataWizard::typePageShowsTheEditorOnceComplete_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("precutType");
    QTest::newRow("plain") << "BTN_TypeStandard" << 1 << 0;
    QTest::newRow("tapered") << "BTN_TypeTapered" << 2 << -1;
    QTest::newRow("pluggable") << "BTN_TypePluggable" << 3 << -1;
}

void tst_ProfileBaseDataWizard::typePageShowsTheEditorOnceComplete()
{
    QFETCH(QString, choice);
    QFETCH(int, type);
    QFETCH(int, precutType);
    testsupport::ScreenFixture fixture;
    setProfileTypesParameter(fixture, 1.0);
    ProfileBaseDataWizard wizard(profile::ProfileBaseData(), fixture.providers(), false, true);
    wizard.resize(1920, 1080);
    wizard.show();
    auto *editor = wizard.findChild<ProfileBaseDataEditor *>();
    QVERIFY(wizard.findChild<ProfileTypeSelection *>()->isVisible());
    QVERIFY(!editor->isVisible());
    QVERIFY(!okButton(&wizard)->isVisible());

    tap(wizard.findChild<QAbstractButton *>(choice));
    QVERIFY(editor->isVisible());
    QVERIFY(okButton(&wizard)->isVisible());
    QCOMPARE(int(wizard.baseData().type), type);
    QCOMPARE(int(wizard.baseData().precutType), precutType);
}

void tst_ProfileBaseDataWizard::editingKeepsThePrecutTypeAndHasCancel()
{
    testsupport::ScreenFixture fixture;
    setProfileTypesParameter(fixture, 1.0);
    profile::ProfileBaseData data;
    data.type = ProfileType::TAPERED_NOT_PLUGGABLE;
    data.precutType = PrecutType::TAPERED;
    data.length = 1000.0;
    ProfileBaseDataWizard wizard(data, fixture.providers(), true, true);
    wizard.resize(1920, 1080);
    wizard.show();
    QVERIFY(wizard.findChild<ProfileBaseDataEditor *>()->isVisible());
    QCOMPARE(wizard.baseData().precutType, PrecutType::TAPERED);

    tap(wizard.findChild<QAbstractButton *>(QStringLiteral("BTN_TypePluggable")));
    QCOMPARE(wizard.baseData().precutType, PrecutType::TAPERED);
    tap(wizard.findChild<QAbstractButton *>(QStringLiteral("BTN_TypeStandard")));
    QCOMPARE(wizard.baseData().precutType, PrecutType::RECTANGULAR);

    tap(wizard.findChild<QPushButton *>(QStringLiteral("cancelBtn")));
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
}

void tst_ProfileBaseDataWizard::okFollowsTheEditorsInput()
{
    testsupport::ScreenFixture fixture;
    setProfileTypesParameter(fixture, 0.0);
    const auto materials = fixture.providers().materialProvider()->materials();
    QVERIFY(!materials.isEmpty());
    profile::ProfileBaseData data;
    data.type = ProfileType::NOT_TAPERED_NOT_PLUGGABLE;
    data.materialId = materials.first()->id();
    data.length = 0.0;
    ProfileBaseDataWizard wizard(data, fixture.providers(), true, false);
    wizard.show();
    auto *editor = wizard.findChild<ProfileBaseDataEditor *>();
    QVERIFY(!okButton(&wizard)->isEnabled());
    data.length = 1500.0;
    editor->setBaseData(data);
    QVERIFY(okButton(&wizard)->isEnabled());
    data.length = 0.0;
    editor->setBaseData(data);
    QVERIFY(!okButton(&wizard)->isEnabled());
}

QTEST_MAIN(tst_ProfileBaseDataWizard)
#include "tst_profilebasedatawizard.moc"
