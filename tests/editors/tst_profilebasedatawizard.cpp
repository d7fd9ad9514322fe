#include "editors/profilebasedatawizard.h"

#include "editors/profilebasedataeditor.h"
#include "editors/profiletypeselection.h"
#include "editors/profiletypewidget.h"
#include "material/materialprovider.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"

#include "profilescreen.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"

#include <QComboBox>
#include <QLabel>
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

void tapTiles(QWidget *wizard, const QStringList &tiles)
{
    for (const QString &name : tiles)
        tap(wizard->findChild<ProfileTypeWidget *>(QStringLiteral("TILE_") + name));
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
    void titleSaysWhatTheDialogIsFor_data();
    void titleSaysWhatTheDialogIsFor();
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
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("type");
    // A new profile of any kind but the plain one starts without a precut
    // type, which the operator must then choose.
    QTest::addColumn<bool>("precutUndefined");
    QTest::newRow("plain") << "NotPluggable" << "NotTapered" << 1 << false;
    QTest::newRow("tapered") << "NotPluggable" << "Tapered" << 2 << true;
    QTest::newRow("pluggable") << "Pluggable" << "NotTapered" << 3 << true;
    QTest::newRow("continuous") << "Pluggable" << "Continuous" << 5 << true;
}

void tst_ProfileBaseDataWizard::typePageShowsTheEditorOnceComplete()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, type);
    QFETCH(bool, precutUndefined);
    testsupport::ScreenFixture fixture;
    setProfileTypesParameter(fixture, 1.0);
    ProfileBaseDataWizard wizard(profile::ProfileBaseData(), fixture.providers(), false, true);
    wizard.resize(1920, 1080);
    wizard.show();
    auto *editor = wizard.findChild<ProfileBaseDataEditor *>();
    QVERIFY(wizard.findChild<ProfileTypeSelection *>()->isVisible());
    QVERIFY(!editor->isVisible());
    QVERIFY(!okButton(&wizard)->isVisible());

    // Half a choice is no choice yet.
    tapTiles(&wizard, {left});
    QVERIFY(!editor->isVisible());
    QVERIFY(!okButton(&wizard)->isVisible());
    tapTiles(&wizard, {right});
    QVERIFY(editor->isVisible());
    QVERIFY(okButton(&wizard)->isVisible());
    QCOMPARE(int(wizard.baseData().type), type);
    auto *precutType = wizard.findChild<QComboBox *>(QStringLiteral("precutTypeCB"));
    QCOMPARE(precutType->currentData().toInt() == -1, precutUndefined);
    if (precutUndefined)
        QVERIFY(!okButton(&wizard)->isEnabled());
    // The result never carries an undefined precut type.
    QCOMPARE(wizard.baseData().precutType, PrecutType::RECTANGULAR);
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

    tapTiles(&wizard, {QStringLiteral("Pluggable")});
    QCOMPARE(wizard.baseData().type, ProfileType::TAPERED_PLUGGABLE);
    QCOMPARE(wizard.baseData().precutType, PrecutType::TAPERED);
    tapTiles(&wizard, {QStringLiteral("NotPluggable"), QStringLiteral("NotTapered")});
    QCOMPARE(wizard.baseData().type, ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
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
    // Longer than the machine.
    data.length = 99999.0;
    ProfileBaseDataWizard wizard(data, fixture.providers(), true, false);
    wizard.show();
    auto *editor = wizard.findChild<ProfileBaseDataEditor *>();
    QVERIFY(!okButton(&wizard)->isEnabled());
    data.length = 1500.0;
    editor->setBaseData(data);
    QVERIFY(okButton(&wizard)->isEnabled());
    data.length = 99999.0;
    editor->setBaseData(data);
    QVERIFY(!okButton(&wizard)->isEnabled());
}

void tst_ProfileBaseDataWizard::titleSaysWhatTheDialogIsFor_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<double>("parameter914");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QString>("title");
    const QString created = ProfileBaseDataWizard::tr("New profile");
    const QString edited = ProfileBaseDataWizard::tr("Profile data");
    for (const QSize panel : {QSize(1920, 1080), QSize(1024, 768)}) {
        const QByteArray size = QByteArray::number(panel.width());
        QTest::addRow("new, base data only, %s", size.constData()) << false << 0.0 << panel << created;
        QTest::addRow("new, with the type page, %s", size.constData()) << false << 1.0 << panel << created;
        QTest::addRow("edit, with the type page, %s", size.constData()) << true << 1.0 << panel << edited;
    }
}

// The dialog covers the whole panel: its title stands above the pages, on
// the blue band, where a screen has its own.
void tst_ProfileBaseDataWizard::titleSaysWhatTheDialogIsFor()
{
    QFETCH(bool, edit);
    QFETCH(double, parameter914);
    QFETCH(QSize, panel);
    QFETCH(QString, title);
    testsupport::ScreenFixture fixture;
    setProfileTypesParameter(fixture, parameter914);
    profile::ProfileBaseData data;
    if (edit) {
        data.type = ProfileType::TAPERED_NOT_PLUGGABLE;
        data.precutType = PrecutType::TAPERED;
        data.length = 1000.0;
    }
    ProfileBaseDataWizard wizard(data, fixture.providers(), edit, true);
    wizard.setFixedSize(panel);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    auto *label = wizard.findChild<QLabel *>(QStringLiteral("LB_Title"));
    QVERIFY(label);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), title);
    QVERIFY(label->fontMetrics().horizontalAdvance(title) <= label->contentsRect().width());
    QVERIFY(label->fontMetrics().height() <= label->contentsRect().height());
    // Above every page, whichever shows.
    const int below = label->geometry().bottom();
    for (QWidget *page : {static_cast<QWidget *>(wizard.findChild<ProfileBaseDataEditor *>()),
                          static_cast<QWidget *>(wizard.findChild<ProfileTypeSelection *>())}) {
        if (page && page->isVisible())
            QVERIFY2(page->geometry().top() > below, page->metaObject()->className());
    }
}

QTEST_MAIN(tst_ProfileBaseDataWizard)
#include "tst_profilebasedatawizard.moc"
