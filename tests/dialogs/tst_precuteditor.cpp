#include "dialogs/precuteditor.h"

#include "core/pavriksettings.h"
#include "core/unittransformer.h"
#include "dialogs/numberinputdialog.h"
#include "dialogs/precutdialog.h"
#include "dialogs/valueedit.h"
#include "testsupport/modaldriver.h"
#include "testsupport/testenvironment.h"
#include "widgets/combobox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The panel initTestCase() configures.
const QSize c_panel(1920, 1080);

profile::ProfileBaseData record(ProfileType type, PrecutType precutType, double precut = 120.0, bool fixed = false,
                                bool fromProfile = false)
{
    profile::ProfileBaseData data;
    data.type = type;
    data.precutType = precutType;
    data.precut = precut;
    data.precutFixed = fixed;
    data.precutFixedFromProfile = fromProfile;
    data.length = 2000.0;
    return data;
}

// The editor's widgets the operator touches.
struct Form
{
    explicit Form(const PrecutEditor &editor)
        : precut(editor.findChild<ValueEdit *>(QStringLiteral("precutVE")))
        , type(editor.findChild<ComboBox *>(QStringLiteral("precutTypeCB")))
        , fixed(editor.findChildren<QCheckBox *>().value(0))
        , fromProfile(editor.findChildren<QCheckBox *>().value(1))
    {
    }
    ValueEdit *precut;
    ComboBox *type;
    QCheckBox *fixed;
    QCheckBox *fromProfile;
};

void tap(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
}

// Types the keys on the number pad the precut field opens, and confirms.
void typePrecut(ValueEdit *field, const QStringList &keys)
{
    testsupport::whenModalShown<NumberInputDialog>([keys](NumberInputDialog *pad) {
        for (const QString &key : keys)
            QTest::mouseClick(pad->findChild<QAbstractButton *>(key), Qt::LeftButton);
        QTest::mouseClick(pad->findChild<QAbstractButton *>(QStringLiteral("BTN_DigitE")), Qt::LeftButton);
    });
    QTest::mouseClick(field, Qt::LeftButton);
}

bool hasLabel(const QWidget &widget, const QString &text)
{
    for (const QLabel *label : widget.findChildren<QLabel *>()) {
        if (label->text() == text && label->isVisibleTo(&widget))
            return true;
    }
    return false;
}

} // namespace

class tst_PrecutEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void formFollowsProfileType_data();
    void formFollowsProfileType();
    void plainProfileIsRectangularWithoutFlags();
    void emptyPrecutOpensWithDefault_data();
    void emptyPrecutOpensWithDefault();
    void fixedAndFromProfileExcludeEachOther();
    void taperedTypeDropsFixedFlag();
    void continuousFromBaseProfile();
    void typedPrecutIsHeldInMillimetres_data();
    void typedPrecutIsHeldInMillimetres();
    void precutLimits_data();
    void precutLimits();
    void dialogOkFollowsInput();
    void cancelledDialogIsRejected();
};

void tst_PrecutEditor::initTestCase()
{
    testsupport::isolateStandardPaths();
    PavrikSettings settings;
    settings.setFullScreenSize(QSize(1920, 1080));
    settings.setLocale(QLocale(QLocale::English));
}

void tst_PrecutEditor::init()
{
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
    PavrikSettings().setDefaultPrecut(0.0);
}

void tst_PrecutEditor::formFollowsProfileType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("precutType");
    QTest::addColumn<bool>("typeShown");
    QTest::addColumn<bool>("fixedShown");
    QTest::addColumn<bool>("fromProfileShown");
    QTest::addColumn<QString>("fixedLabel");
    QTest::addColumn<bool>("acceptable");
    QTest::addRow("plain") << 1 << -1 << false << false << false << "Fixed precut" << true;
    QTest::addRow("undefined type, undefined precut type")
        << 0 << -1 << true << false << false << "Fixed precut" << false;
    QTest::addRow("tapered, rectangular") << 2 << 0 << true << true << false << "Fixed precut" << true;
    QTest::addRow("pluggable, rectangular")
        << 3 << 0 << true << true << false << "Fixed precut for all pieces" << true;
    QTest::addRow("tapered pluggable, tapered")
        << 4 << 1 << true << false << false << "Fixed precut for all pieces" << true;
    QTest::addRow("continuous, rectangular") << 5 << 0 << true << true << true << "Fixed precut" << true;
}

void tst_PrecutEditor::formFollowsProfileType()
{
    QFETCH(int, type);
    QFETCH(int, precutType);
    QFETCH(QString, fixedLabel);
    PrecutEditor editor(record(profileTypeFromInt(type), precutTypeFromInt(precutType)), c_panel);
    editor.show();
    const Form form(editor);
    QTEST(form.type->isVisible(), "typeShown");
    QTEST(form.fixed->isVisible(), "fixedShown");
    QTEST(form.fromProfile->isVisible(), "fromProfileShown");
    QVERIFY(hasLabel(editor, QStringLiteral("Type:")));
    QVERIFY(!form.fixed->isVisible() || hasLabel(editor, fixedLabel));
    QTEST(editor.inputIsAcceptable(), "acceptable");
    QTEST(form.type->stateHint() == ComboBox::Ok, "acceptable");
}

void tst_PrecutEditor::plainProfileIsRectangularWithoutFlags()
{
    PrecutEditor editor(record(ProfileType::NOT_TAPERED_NOT_PLUGGABLE, PrecutType::TAPERED, 120.0, true, true), c_panel);
    QCOMPARE(Form(editor).type->currentIndex(), 1);
    const profile::ProfileBaseData result = editor.baseData();
    QCOMPARE(result.precutType, PrecutType::RECTANGULAR);
    QVERIFY(!result.precutFixed);
    QVERIFY(!result.precutFixedFromProfile);
    QCOMPARE(result.precut, 120.0);
    QCOMPARE(result.length, 2000.0);
}

void tst_PrecutEditor::emptyPrecutOpensWithDefault_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("defaultPrecut");
    QTest::addColumn<QString>("shown");
    QTest::addRow("metric without default") << 0 << 0.0 << "0.0";
    QTest::addRow("imperial without default") << 1 << 0.0 << "0.000";
    QTest::addRow("metric default") << 0 << 250.0 << "250.0";
    QTest::addRow("imperial default") << 1 << 254.0 << "10.000";
}

void tst_PrecutEditor::emptyPrecutOpensWithDefault()
{
    QFETCH(int, unit);
    QFETCH(double, defaultPrecut);
    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(unit));
    PavrikSettings().setDefaultPrecut(defaultPrecut);
    PrecutEditor editor(record(ProfileType::TAPERED_NOT_PLUGGABLE, PrecutType::RECTANGULAR, 0.0), c_panel);
    QTEST(Form(editor).precut->text(), "shown");
}

void tst_PrecutEditor::fixedAndFromProfileExcludeEachOther()
{
    PrecutEditor editor(record(ProfileType::CONTINUOUS, PrecutType::RECTANGULAR, 0.0), c_panel);
    editor.show();
    const Form form(editor);
    QSignalSpy validity(&editor, &PrecutEditor::inputChanged);

    tap(form.fixed);
    QVERIFY(form.fixed->isChecked());
    QCOMPARE(validity.last().at(0).toBool(), false);
    QCOMPARE(form.precut->stateHint(), ValueEdit::StateHint::NotOk);

    typePrecut(form.precut, {"BTN_Digit1", "BTN_Digit2"});
    QCOMPARE(form.precut->text(), QStringLiteral("12.0"));
    QCOMPARE(validity.last().at(0).toBool(), true);
    QCOMPARE(form.precut->stateHint(), ValueEdit::StateHint::Ok);
    QVERIFY(editor.baseData().precutFixed);

    tap(form.fromProfile);
    QVERIFY(!form.fixed->isChecked());
    QCOMPARE(form.precut->text(), QStringLiteral("0.0"));

    typePrecut(form.precut, {"BTN_Digit8"});
    tap(form.fixed);
    QVERIFY(!form.fromProfile->isChecked());
    QCOMPARE(form.precut->text(), QStringLiteral("8.0"));

    tap(form.fixed);
    QVERIFY(!form.fixed->isChecked());
    QCOMPARE(form.precut->text(), QStringLiteral("0.0"));
    QCOMPARE(validity.last().at(0).toBool(), true);
}

void tst_PrecutEditor::taperedTypeDropsFixedFlag()
{
    PrecutEditor editor(record(ProfileType::TAPERED_NOT_PLUGGABLE, PrecutType::RECTANGULAR, 0.0), c_panel);
    editor.show();
    const Form form(editor);
    tap(form.fixed);
    form.type->setCurrentIndex(2);
    QVERIFY(!form.fixed->isVisible());
    // The hidden box still asks for a precut.
    QVERIFY(!editor.inputIsAcceptable());
    form.precut->setText(QStringLiteral("300.0"));
    QVERIFY(editor.inputIsAcceptable());
    const profile::ProfileBaseData result = editor.baseData();
    QCOMPARE(result.precutType, PrecutType::TAPERED);
    QVERIFY(!result.precutFixed);
    QCOMPARE(result.precut, 300.0);

    form.type->setCurrentIndex(0);
    QVERIFY(!editor.inputIsAcceptable());
    QCOMPARE(form.type->stateHint(), ComboBox::NotOk);
}

void tst_PrecutEditor::continuousFromBaseProfile()
{
    PrecutEditor editor(record(ProfileType::CONTINUOUS, PrecutType::RECTANGULAR, 180.0, false, true), c_panel);
    editor.show();
    const Form form(editor);
    QVERIFY(form.fromProfile->isChecked());
    const profile::ProfileBaseData result = editor.baseData();
    QVERIFY(result.precutFixedFromProfile);
    QVERIFY(!result.precutFixed);
    QCOMPARE(result.precut, 0.0);
    QVERIFY(hasLabel(editor, QStringLiteral("Determine from base profile")));
}

void tst_PrecutEditor::typedPrecutIsHeldInMillimetres_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("mm");
    QTest::addRow("metric") << 0 << QStringList{"BTN_Digit4", "BTN_Digit5"} << "45.0" << 45.0;
    QTest::addRow("imperial") << 1 << QStringList{"BTN_Digit2"} << "2.000" << 50.8;
}

void tst_PrecutEditor::typedPrecutIsHeldInMillimetres()
{
    QFETCH(int, unit);
    QFETCH(QStringList, keys);
    QFETCH(double, mm);
    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(unit));
    PrecutEditor editor(record(ProfileType::TAPERED_PLUGGABLE, PrecutType::RECTANGULAR), c_panel);
    editor.show();
    const Form form(editor);
    typePrecut(form.precut, keys);
    QTEST(form.precut->text(), "shown");
    QVERIFY(qAbs(editor.baseData().precut - mm) < 1e-9);
}

void tst_PrecutEditor::precutLimits_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");
    QTest::addRow("metric upper limit") << 0 << "99999.9" << true;
    QTest::addRow("metric beyond") << 0 << "100000.0" << false;
    QTest::addRow("metric too many decimals") << 0 << "12.25" << false;
    QTest::addRow("imperial upper limit") << 1 << "3937.004" << true;
    QTest::addRow("imperial beyond") << 1 << "3937.100" << false;
    QTest::addRow("negative") << 0 << "-1.0" << false;
}

void tst_PrecutEditor::precutLimits()
{
    QFETCH(int, unit);
    QFETCH(QString, text);
    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(unit));
    PrecutEditor editor(record(ProfileType::NOT_TAPERED_NOT_PLUGGABLE, PrecutType::RECTANGULAR), c_panel);
    const Form form(editor);
    form.precut->setText(text);
    QTEST(editor.inputIsAcceptable(), "acceptable");
    QCOMPARE(form.precut->stateHint(),
             editor.inputIsAcceptable() ? ValueEdit::StateHint::None : ValueEdit::StateHint::NotOk);
}

void tst_PrecutEditor::dialogOkFollowsInput()
{
    PrecutDialog dialog(record(ProfileType::NOT_TAPERED_PLUGGABLE, PrecutType::UNDEFINED, 90.0), c_panel);
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("acceptBtn"));
    QVERIFY(!ok->isEnabled());
    testsupport::whenModalShown<PrecutDialog>([ok](PrecutDialog *shown) {
        auto *type = shown->findChild<ComboBox *>(QStringLiteral("precutTypeCB"));
        type->setCurrentIndex(1);
        QVERIFY(ok->isEnabled());
        tap(shown->findChildren<QCheckBox *>().value(0));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    const profile::ProfileBaseData result = dialog.baseData();
    QCOMPARE(result.precutType, PrecutType::RECTANGULAR);
    QVERIFY(result.precutFixed);
    QCOMPARE(result.precut, 90.0);
}

void tst_PrecutEditor::cancelledDialogIsRejected()
{
    PrecutDialog dialog(record(ProfileType::NOT_TAPERED_NOT_PLUGGABLE, PrecutType::RECTANGULAR), c_panel);
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("acceptBtn"))->isEnabled());
    testsupport::whenModalShown<PrecutDialog>([](PrecutDialog *shown) {
        QTest::mouseClick(shown->findChild<QPushButton *>(QStringLiteral("cancelBtn")), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

QTEST_MAIN(tst_PrecutEditor)
#include "tst_precuteditor.moc"
