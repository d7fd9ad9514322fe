#include "widgets/pavriktableview.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "core/unittransformer.h"
#include "parameter/parameterdatabase.h"
#include "parameter/parametermodel.h"
#include "parameter/parameterprovider.h"
#include "widgets/pavriktableviewdelegate.h"
#include "widgets/signallineedit.h"
#include "widgets/style.h"

#include "testsupport/testenvironment.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class tst_PavrikTableView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void machineTypeList();
    void backgaugeTypeList();
    void valueReachesTheModelOnlyWithReturn();
    void signKey_data();
    void signKey();
    void lockedValueHasARestoreButton();
    void kFactorAsksForNoDigitPad();
    void shownTexts_data();
    void shownTexts();
    void booleanValueToggles();
    void fontsFollowThePanelSize();
    void borderGivesWayToScrollBars();
    void destroyedWithAnOpenDropDown_data();
    void destroyedWithAnOpenDropDown();

private:
    void add(double number, ParameterType::PARAMETERTYPE type, double value, bool locked = false);
    // Builds the view over the parameters added so far.
    // On the small panel's view when `small`.
    void showView(bool small = false);
    QModelIndex cell(double number, int column = ParameterModel::CurrentValue) const
    {
        return _model->index(number, column);
    }
    // A quick tap on a cell; it makes the cell current and so opens its
    // editor.
    void tap(const QModelIndex &index);
    QWidget *editor(const QModelIndex &index) const { return _view->indexWidget(index); }
    double value(double number) const { return cell(number).data().toDouble(); }

    std::unique_ptr<testsupport::CaseDir> _dir;
    QSharedPointer<ParameterProvider> _provider;
    std::unique_ptr<ParameterModel> _model;
    std::unique_ptr<PavrikTableView> _view;
};

void tst_PavrikTableView::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_PavrikTableView::add(double number, ParameterType::PARAMETERTYPE type, double value, bool locked)
{
    QVERIFY(_provider->save(QSharedPointer<ParameterDescriptor>::create(number, QStringLiteral("P%1").arg(number),
                                                                        value, -100000, 100000,
                                                                        ParameterType(type), locked)));
}

void tst_PavrikTableView::init()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    PavrikSettings settings;
    settings.setDatabaseDirectory(_dir->path());
    settings.setFullScreenSize(QSize(1920, 1080));
    settings.setUnitSystem(0);
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);

    _provider = QSharedPointer<ParameterProvider>::create(
        QSharedPointer<IParameterPersistentStorage>(new ParameterDatabase));
    add(101, ParameterType::ANGLE, 12.5);
    add(200, ParameterType::DIGIT, 8);
    add(304, ParameterType::LENGTH, 20, true);
    add(305, ParameterType::LENGTH, 12.34);
    add(551, ParameterType::DIGIT, 1);
    add(903.13, ParameterType::BOOL, 1);
    add(904, ParameterType::DIGIT, 8);
    add(916, ParameterType::FACTOR, 0.5, true);
    _provider->repopulate();
}

void tst_PavrikTableView::showView(bool small)
{
    _view.reset();
    _model = std::make_unique<ParameterModel>(_provider);
    _view = std::make_unique<PavrikTableView>(small);
    _view->setModel(_model.get());
    _view->setEditTriggers(QAbstractItemView::CurrentChanged);
    _view->resize(1200, 700);
    _view->show();
    QVERIFY(QTest::qWaitForWindowExposed(_view.get()));
}

void tst_PavrikTableView::cleanup()
{
    _view.reset();
    _model.reset();
    _provider.reset();
    _dir.reset();
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_PavrikTableView::tap(const QModelIndex &index)
{
    const QPoint centre = _view->visualRect(index).center();
    QTest::mouseClick(_view->viewport(), Qt::LeftButton, Qt::NoModifier, centre, 40);
}

void tst_PavrikTableView::machineTypeList()
{
    showView();
    QSignalSpy digitPad(_view.get(), &PavrikTableView::digitPadRequested);
    QSignalSpy clicked(_view.get(), &QAbstractItemView::clicked);
    tap(cell(904));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(digitPad.count(), 0);
    auto *combo = qobject_cast<QComboBox *>(editor(cell(904)));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 10);
    QCOMPARE(combo->itemText(0), QStringLiteral("KEL"));
    QCOMPARE(combo->itemText(9), QStringLiteral("KEL34"));
    QCOMPARE(combo->currentText(), QStringLiteral("KOR"));
    QTRY_VERIFY(combo->view()->isVisible());

    // Picking an entry writes it and closes the list at once.
    QCOMPARE(combo->itemText(6), QStringLiteral("KOS"));
    combo->setCurrentIndex(6);
    QCOMPARE(cell(904).data().toString(), QStringLiteral("KOS"));
    QTRY_VERIFY(!editor(cell(904)));
}

void tst_PavrikTableView::backgaugeTypeList()
{
    showView();
    tap(cell(551));
    auto *combo = qobject_cast<QComboBox *>(editor(cell(551)));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->currentText(), QStringLiteral("STEP"));
    combo->setCurrentIndex(2);
    QCOMPARE(cell(551).data().toString(), QStringLiteral("MULTI"));
    QTRY_VERIFY(!editor(cell(551)));
}

void tst_PavrikTableView::valueReachesTheModelOnlyWithReturn()
{
    showView();
    QSignalSpy digitPad(_view.get(), &PavrikTableView::digitPadRequested);
    tap(cell(200));
    QCOMPARE(digitPad.count(), 1);
    QWidget *field = editor(cell(200));
    QVERIFY(qobject_cast<SignalLineEdit *>(field));
    QCOMPARE(qobject_cast<QLineEdit *>(field)->text(), QStringLiteral("8"));

    // Leaving the field by tapping another cell drops the typing.
    QTest::keyClicks(field, QStringLiteral("12"));
    tap(cell(101));
    QTRY_VERIFY(!editor(cell(200)));
    QCOMPARE(value(200), 8.0);

    tap(cell(200));
    field = editor(cell(200));
    QTest::keyClicks(field, QStringLiteral("12"));
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY(!editor(cell(200)));
    QCOMPARE(value(200), 12.0);

    // A decimal field commits with Enter as well.
    tap(cell(101));
    field = editor(cell(101));
    QTest::keyClicks(field, QStringLiteral("7.25"));
    QCOMPARE(qobject_cast<QLineEdit *>(field)->text(), QStringLiteral("7.25"));
    QTest::keyClick(field, Qt::Key_Enter);
    QTRY_COMPARE(value(101), 7.25);
}

void tst_PavrikTableView::signKey_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("toggled");

    QTest::addRow("positive") << QStringLiteral("12.5") << QStringLiteral("-12.5");
    QTest::addRow("negative") << QStringLiteral("-3") << QStringLiteral("3");
    // All the digits stay: the sign goes in front of the text.
    QTest::addRow("long") << QStringLiteral("1234567") << QStringLiteral("-1234567");
}

void tst_PavrikTableView::signKey()
{
    QFETCH(QString, shown);
    QFETCH(QString, toggled);

    showView();
    tap(cell(101));
    auto *field = qobject_cast<QLineEdit *>(editor(cell(101)));
    QVERIFY(field);
    field->setValidator(nullptr);
    field->setText(shown);
    QTest::keyClick(field, Qt::Key_plusminus);
    QCOMPARE(field->text(), toggled);
    QTest::keyClick(field, Qt::Key_plusminus);
    QCOMPARE(field->text(), shown);
}

void tst_PavrikTableView::lockedValueHasARestoreButton()
{
    showView();
    // The locked value is painted in magenta.
    const QRect locked = _view->visualRect(cell(304));
    const QImage picture = _view->viewport()->grab().toImage();
    bool magenta = false;
    for (int x = locked.left(); x < locked.right() && !magenta; ++x) {
        for (int y = locked.top(); y < locked.bottom() && !magenta; ++y)
            magenta = picture.pixelColor(x, y) == Style::MAGENTA;
    }
    QVERIFY(magenta);

    tap(cell(304));
    auto *field = qobject_cast<SignalLineEdit *>(editor(cell(304)));
    QVERIFY(field);
    auto *restore = field->findChild<QPushButton *>();
    QVERIFY(restore);
    QTRY_COMPARE(restore->geometry(),
                 QRect(field->width() - field->height(), 0, field->height(), field->height()));

    QTest::keyClicks(field, QStringLiteral("3"));
    QCOMPARE(field->text(), QStringLiteral("3"));
    QTest::mouseClick(restore, Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("20"));
    QCOMPARE(field->selectedText(), QStringLiteral("20"));

    // An unlocked value has none.
    tap(cell(305));
    QVERIFY(!editor(cell(305))->findChild<QPushButton *>());
}

void tst_PavrikTableView::kFactorAsksForNoDigitPad()
{
    showView();
    QSignalSpy digitPad(_view.get(), &PavrikTableView::digitPadRequested);
    tap(cell(916));
    auto *field = qobject_cast<QLineEdit *>(editor(cell(916)));
    QVERIFY(field);
    QCOMPARE(digitPad.count(), 0);
    QVERIFY(!field->findChild<QPushButton *>());
    // At least three decimals before the value is range-tested.
    QString text = QStringLiteral("0.25");
    int position = 0;
    QCOMPARE(field->validator()->validate(text, position), QValidator::Intermediate);
    text = QStringLiteral("0.253");
    QCOMPARE(field->validator()->validate(text, position), QValidator::Acceptable);
}

void tst_PavrikTableView::shownTexts_data()
{
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");

    QTest::addRow("imperial 25.4 mm") << 1 << 304.0 << 2 << QStringLiteral("1");
    QTest::addRow("imperial 10 mm") << 1 << 305.0 << 2 << QStringLiteral("0.394");
    QTest::addRow("imperial unit") << 1 << 304.0 << 5 << QStringLiteral("''");
    QTest::addRow("metric 12.34 mm") << 0 << 305.0 << 2 << QStringLiteral("12.3");
    QTest::addRow("metric 12 mm") << 0 << 304.0 << 2 << QStringLiteral("12");
    QTest::addRow("metric unit") << 0 << 304.0 << 5 << QStringLiteral("mm");
    QTest::addRow("angle keeps its digits") << 0 << 101.0 << 2 << QStringLiteral("12.5");
    QTest::addRow("number 904") << 0 << 904.0 << 0 << QStringLiteral("904");
    QTest::addRow("number 903.13") << 0 << 903.13 << 0 << QStringLiteral("903.13");
    QTest::addRow("machine type") << 0 << 904.0 << 2 << QStringLiteral("KOR");
}

void tst_PavrikTableView::shownTexts()
{
    QFETCH(int, unitSystem);
    QFETCH(double, number);
    QFETCH(int, column);
    QFETCH(QString, text);

    PavrikSettings().setUnitSystem(unitSystem);
    UnitTransformer::setUnitSystem(UnitTransformer::UNIT_SYSTEM(unitSystem));
    QVERIFY(_provider->save(QSharedPointer<ParameterDescriptor>::create(
        304, QStringLiteral("P304"), unitSystem ? 25.4 : 12.0, 0, 1000, ParameterType(ParameterType::LENGTH), true)));
    QVERIFY(_provider->save(QSharedPointer<ParameterDescriptor>::create(
        305, QStringLiteral("P305"), unitSystem ? 10.0 : 12.34, 0, 1000, ParameterType(ParameterType::LENGTH),
        false)));
    _provider->repopulate();
    showView();
    _view->setUnitSystem(UnitTransformer::UNIT_SYSTEM(unitSystem));
    auto *delegate = qobject_cast<PavrikTableViewDelegate *>(_view->itemDelegate());
    QCOMPARE(delegate->displayText(cell(number, column)), text);
    PavrikSettings().setUnitSystem(0);
}

void tst_PavrikTableView::booleanValueToggles()
{
    showView();
    QVERIFY(cell(903.13).data(Qt::CheckStateRole).toBool());
    QVERIFY(_view->setBoolData(_model.get(), cell(903.13)));
    QVERIFY(!cell(903.13).data(Qt::CheckStateRole).toBool());
    QCOMPARE(value(903.13), 0.0);
    QVERIFY(!_view->setBoolData(_model.get(), cell(903.13, ParameterModel::MaximumValue)));
    QVERIFY(!_view->setBoolData(_model.get(), cell(200)));
    QCOMPARE(value(200), 8.0);

    // The cell shows the cross now, not the number.
    const QRect box = _view->visualRect(cell(903.13));
    const QImage picture = _view->viewport()->grab(box).toImage();
    bool black = false;
    for (int x = 0; x < picture.width() && !black; ++x)
        black = picture.pixelColor(x, picture.height() / 2) == Style::BLACK;
    QVERIFY(black);
}

void tst_PavrikTableView::fontsFollowThePanelSize()
{
    showView();
    QVERIFY(_view->styleSheet().contains(QLatin1String("QTableView { border-width")));
    QVERIFY(_view->styleSheet().contains(QLatin1String("font-size: 22px; }")));
    QVERIFY(_view->styleSheet().contains(QLatin1String("QHeaderView::section { font-size: 22px; }")));
    // The sheet made again keeps the view's panel, whatever the settings
    // file says meanwhile.
    PavrikSettings().setFullScreenSize(Globals::SIZE_MIN);
    _view->updateTableViewStyle();
    QVERIFY(_view->styleSheet().contains(QLatin1String("font-size: 22px; }")));
    showView(true);
    QVERIFY(_view->styleSheet().contains(QLatin1String("font-size: 16px; }")));
    QVERIFY(!_view->styleSheet().contains(QLatin1String("22px")));
}

void tst_PavrikTableView::borderGivesWayToScrollBars()
{
    showView();
    const QRegularExpression widths(QStringLiteral("border-width: 16px (\\d+)px (\\d+)px 16px;"));
    QRegularExpressionMatch match = widths.match(_view->styleSheet());
    QVERIFY(match.hasMatch());
    QCOMPARE(match.captured(2), QStringLiteral("16"));
    _view->resize(300, 700);
    QTRY_VERIFY(_view->horizontalScrollBar()->isVisible());
    match = widths.match(_view->styleSheet());
    QCOMPARE(match.captured(2), QStringLiteral("0"));
}

void tst_PavrikTableView::destroyedWithAnOpenDropDown_data()
{
    QTest::addColumn<double>("number");
    QTest::addRow("machine type") << 904.0;
    QTest::addRow("back-gauge type") << 551.0;
}

// The screen holding the table goes while the operator has a cell's list
// open; the list's editor outlives the view's own members.
void tst_PavrikTableView::destroyedWithAnOpenDropDown()
{
    QFETCH(double, number);
    showView();
    tap(cell(number));
    QPointer<QComboBox> combo = qobject_cast<QComboBox *>(editor(cell(number)));
    QVERIFY(combo);
    QTRY_VERIFY(combo->view()->isVisible());
    _view.reset();
    QVERIFY(combo.isNull());
}

QTEST_MAIN(tst_PavrikTableView)
#include "tst_pavriktableview.moc"
