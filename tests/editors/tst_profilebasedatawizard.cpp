#include "editors/profilebasedatawizard.h"

#include "editors/profilebasedataeditor.h"
#include "editors/profiletypeselection.h"
#include "editors/profiletypewidget.h"
#include "material/materialprovider.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "screens/screencontext.h"

#include "profilescreen.h"
#include "testsupport/panelsize.h"
#include "testsupport/programlanguage.h"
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

// The room a label's text takes at the given width, wrapped as the label
// paints it: the height of its lines and the widest word, which no line can
// break.
QSize textSize(const QLabel *label, int width)
{
    const QFontMetrics metrics = label->fontMetrics();
    if (!label->wordWrap())
        return metrics.size(Qt::TextSingleLine, label->text());
    int widest = 0;
    for (const QString &word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = qMax(widest, metrics.horizontalAdvance(word));
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, label->text());
    return QSize(widest, wrapped.height());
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
    void editorFitsThePanelInEveryLanguage_data();
    void editorFitsThePanelInEveryLanguage();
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
    ProfileBaseDataWizard wizard(profile::ProfileBaseData(), fixture.providers(), fixture.settings(), false,
                                 graphicScreen, fixture.context().isSmallPanel());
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
    ProfileBaseDataWizard wizard(profile::ProfileBaseData(), fixture.providers(), fixture.settings(), false, true,
                                 fixture.context().isSmallPanel());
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
    ProfileBaseDataWizard wizard(data, fixture.providers(), fixture.settings(), true, true,
                                 fixture.context().isSmallPanel());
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
    ProfileBaseDataWizard wizard(data, fixture.providers(), fixture.settings(), true, false,
                                 fixture.context().isSmallPanel());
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
    ProfileBaseDataWizard wizard(data, fixture.providers(), fixture.settings(), edit, true,
                                 fixture.context().isSmallPanel());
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

void tst_ProfileBaseDataWizard::editorFitsThePanelInEveryLanguage_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QString>("language");
    for (const auto &panel : testsupport::PanelSize::both()) {
        for (const QString &code : testsupport::ProgramLanguage::codes())
            QTest::addRow("%s %s", panel.name.constData(), qPrintable(code)) << panel.size << code;
    }
}

// The pluggable profile shows every row of the editor beside the type
// tiles: no box, button or field may stand past the editor's edge and no
// caption may lose its glyphs, whatever the language's words.
void tst_ProfileBaseDataWizard::editorFitsThePanelInEveryLanguage()
{
    QFETCH(QSize, panel);
    QFETCH(QString, language);
    const testsupport::PanelSize size(panel);
    const testsupport::ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    testsupport::ScreenFixture fixture;
    setProfileTypesParameter(fixture, 1.0);
    const auto materials = fixture.providers().materialProvider()->materials();
    QVERIFY(!materials.isEmpty());
    profile::ProfileBaseData data;
    data.type = ProfileType::NOT_TAPERED_PLUGGABLE;
    data.materialId = materials.first()->id();
    data.precutType = PrecutType::RECTANGULAR;
    data.length = 2000.0;
    data.overlap = 100.0;
    data.plugSpacing = 0.5;
    data.totalLength = 5000.0;
    data.pieces = 3.0;
    data.partialPiecePosition = PartialPiecePosition::LAST;
    ProfileBaseDataWizard wizard(data, fixture.providers(), fixture.settings(), true, true,
                                 fixture.context().isSmallPanel());
    wizard.setFixedSize(panel);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    auto *editor = wizard.findChild<ProfileBaseDataEditor *>();
    QVERIFY(editor->isVisible());
    QVERIFY(wizard.rect().contains(QRect(editor->mapTo(&wizard, QPoint()), editor->size())));
    QVERIFY(wizard.findChild<QComboBox *>(QStringLiteral("subdivisionPartialPositionCB"))->isVisible());

    for (QWidget *widget : editor->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(editor) || widget->size().isEmpty())
            continue;
        const QRect place(widget->mapTo(editor, QPoint()), widget->size());
        QVERIFY2(editor->rect().contains(place),
                 qPrintable(QStringLiteral("%1 \"%2\" at %3,%4 %5 x %6 stands past the editor's %7 px")
                                .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                                .arg(place.x())
                                .arg(place.y())
                                .arg(place.width())
                                .arg(place.height())
                                .arg(editor->width())));
        const auto *label = qobject_cast<QLabel *>(widget);
        if (!label || label->text().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        const QSize needed = textSize(label, room.width());
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(QStringLiteral("\"%1\" needs %2 x %3 px in its %4 x %5 px")
                                .arg(label->text())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(room.width())
                                .arg(room.height())));
    }
}

QTEST_MAIN(tst_ProfileBaseDataWizard)
#include "tst_profilebasedatawizard.moc"
