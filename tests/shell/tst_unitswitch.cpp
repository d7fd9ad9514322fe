#include "shell/pavrikmainwindow.h"

#include "animation/graphicview.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/unittransformer.h"
#include "editors/bendtableview.h"
#include "editors/graphic_measure.h"
#include "editors/graphicsequence.h"
#include "editors/profilebase.h"
#include "machine/machinenodebase.h"
#include "material/material.h"
#include "material/materialprovider.h"
#include "modes/graphicmode.h"
#include "modes/parametermode.h"
#include "navigation/progressline.h"
#include "navigation/progresssidemenu.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "parameter/parametertype.h"
#include "process/pipeline.h"
#include "profile/dataproviders.h"
#include "referencing/referencebase.h"
#include "screens/navigationtable.h"
#include "screens/screen.h"
#include "screens/screencontext.h"
#include "settings/paramsprogram.h"
#include "testsupport/directtaps.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/sequencedprofile.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavriktoolbutton.h"

#include <QAbstractButton>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// A unit label standing on its own, as the lengths write it.
const QRegularExpression c_millimetres(QStringLiteral("(^|[^A-Za-z])mm($|[^A-Za-z])"));
const QString c_inches = QStringLiteral("''");

// The texts the operator reads on the widget and its visible children, but
// the choices of the unit, whose captions name both.
QStringList shownTexts(const QWidget *root)
{
    QStringList texts;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!widget->isVisible() || qobject_cast<const QRadioButton *>(widget))
            continue;
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            text = edit->text();
        else if (const auto *button = qobject_cast<const PavrikToolButton *>(widget))
            text = button->fullText();
        else if (const auto *other = qobject_cast<const QAbstractButton *>(widget))
            text = other->text();
        if (text.isEmpty())
            continue;
        // Where it stands, for the message of a text left behind.
        QStringList place{widget->objectName()};
        for (const QWidget *up = widget->parentWidget(); up && up != root && place.size() < 4; up = up->parentWidget())
            place.prepend(QLatin1String(up->metaObject()->className()));
        texts << place.join(QLatin1Char('/')) + QLatin1String(": ") + text;
    }
    return texts;
}

// Nothing on the screen in the other unit, and, where it shows lengths, some
// in this one; else what is wrong, with the texts that show it.
QString lengthsNotIn(const QWidget *screen, UnitTransformer::UNIT_SYSTEM system, bool lengths)
{
    const QStringList texts = shownTexts(screen);
    const QStringList millimetres = texts.filter(c_millimetres);
    const QStringList inches = texts.filter(c_inches);
    const QStringList &right = system == UnitTransformer::IMPERIAL ? inches : millimetres;
    const QStringList &wrong = system == UnitTransformer::IMPERIAL ? millimetres : inches;
    if (!wrong.isEmpty())
        return QStringLiteral("in the other unit:\n") + wrong.join(QLatin1Char('\n'));
    if (lengths && right.isEmpty())
        return QStringLiteral("no length in the unit among:\n") + texts.join(QLatin1Char('\n'));
    return QString();
}

// The labels the 2D views on view draw in their viewports (the outline's
// and the flat sheet's lengths, the grid's, angles and step numbers), each
// after the view's name.
QStringList drawnTexts(const QWidget *screen)
{
    QStringList texts;
    const QList<graphics::GraphicView *> views = screen->findChildren<graphics::GraphicView *>();
    for (const graphics::GraphicView *view : views) {
        if (!view->isVisible())
            continue;
        const QList<QGraphicsItem *> items = view->items(view->viewport()->rect());
        for (const QGraphicsItem *item : items) {
            if (item->type() != QGraphicsSimpleTextItem::Type || !item->isVisible())
                continue;
            const QString text = static_cast<const QGraphicsSimpleTextItem *>(item)->text();
            texts << view->objectName() + QLatin1String(": ")
                         + QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
    }
    return texts;
}

// A number of a label and its decimals; one the degree sign follows is an
// angle.
const QRegularExpression c_number(QStringLiteral("(?<![\\d.])\\d+(?:\\.(\\d+))?(?![\\d.]|\\s?°)"));
// Step numbers of a sequenced bend ("3/4", "?/1").
const QRegularExpression c_stepPair(QStringLiteral("^[\\d?]+/[\\d?]+$"));

// Each length the 2D views on view draw has the unit's decimals (three in
// inches; in millimetres one, or none when it is a whole number), and the
// label expected is among them; else what is wrong, with the labels.
QString drawnLengthsNotIn(const QWidget *screen, UnitTransformer::UNIT_SYSTEM system, const QString &expected)
{
    const QStringList texts = drawnTexts(screen);
    QStringList wrong;
    bool found = false;
    for (const QString &text : texts) {
        const QString label = text.section(QLatin1String(": "), 1);
        found = found || label == expected;
        if (c_stepPair.match(label).hasMatch())
            continue;
        for (auto numbers = c_number.globalMatch(label); numbers.hasNext();) {
            const int decimals = numbers.next().capturedLength(1);
            if (system == UnitTransformer::IMPERIAL ? decimals != 3 : decimals > 1)
                wrong << text;
        }
    }
    if (!wrong.isEmpty())
        return QStringLiteral("in the other unit:\n") + wrong.join(QLatin1Char('\n'));
    if (!found)
        return QStringLiteral("no label %1 among:\n%2").arg(expected, texts.join(QLatin1Char('\n')));
    return QString();
}

} // namespace

// The operator chooses inches and back on the Program page, by touch, in one
// running main window: what the machine reported before stands in the new
// unit at once, and every screen of the navigation table, made before the
// change, shows its lengths in it.
class tst_UnitSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void positionsChangeUnitAtOnce_data();
    void positionsChangeUnitAtOnce();
    void everyScreenFollowsTheUnit_data();
    void everyScreenFollowsTheUnit();
    void screenOnViewFollowsAUnitWrittenElsewhere_data();
    void screenOnViewFollowsAUnitWrittenElsewhere();
    void referencingPageOnViewShowsItsPositionsInTheNewUnit();
    void programPageOnViewFollowsAUnitWrittenElsewhere();
    void graphicViewsFollowTheUnit_data();
    void graphicViewsFollowTheUnit();
    void bendTableOnViewFollowsTheUnit();
    void bendTableDropsACorrectionTypedInTheOldUnit();

private:
    void chooseOnTheProgramPage(UnitTransformer::UNIT_SYSTEM system);
    // Another program writes the unit to the settings file; the service
    // reads it as after the file watcher's report.
    void writeUnitElsewhere(UnitTransformer::UNIT_SYSTEM system);
    void reportPositions();
    // The screen on view, on the tab whose button is named, if one is.
    Screen *visit(ScreenId id, const QString &tab = QString());
    // The Graphic screen holds the hemmed cover of 1.5 mm, sequenced, or a
    // tapered one.
    void openCover(bool tapered = false);
    // The sequence tab on view with its bend table; null when it shows none
    // or no bends.
    bend::BendTableView *showBendTable();

    std::unique_ptr<testsupport::MainWindowCase> _case;
    PavrikMainWindow *_window = nullptr;
};

void tst_UnitSwitch::initTestCase()
{
    testsupport::isolateStandardPaths();
    _case = std::make_unique<testsupport::MainWindowCase>();
    _window = &_case->open();
    _window->resize(1920, 1080);
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    testsupport::takeTapsDirectly(*_window);
    // A machine with every electric adjustment axis: the referencing screen
    // offers its adjustment pages.
    QVERIFY(_window->dataProviders().parameterProvider()->save(
        QSharedPointer<ParameterDescriptor>::create(930, QString(), 0x7FF, 0, 100000, ParameterType(), false)));
    // The empty first profile would bring the new-profile wizard.
    for (ScreenId id : {ScreenId::Graphic, ScreenId::Easy, ScreenId::StartTouch, ScreenId::Shear}) {
        auto *profiles = qobject_cast<ProfileBase *>(_window->navigation().screen(id));
        QVERIFY(profiles);
        profiles->setCheckForValidProfileBaseDataEnabled(false);
    }
    // Every screen made and shown once in millimetres, with the machine's
    // positions, as a shift that began in metric units has them.
    const ScreenId screens[] = {ScreenId::Hand,       ScreenId::Referencing, ScreenId::Graphic,   ScreenId::Easy,
                                ScreenId::StartTouch, ScreenId::Shear,       ScreenId::Parameter, ScreenId::Home};
    for (ScreenId id : screens)
        QVERIFY(visit(id));
    for (const char *tab : {"BTN_Sketch", "BTN_Dimensioning", "BTN_Sequence"})
        QVERIFY(visit(ScreenId::Graphic, QLatin1String(tab)));
    reportPositions();
    QCOMPARE(UnitTransformer::getUnitSystem(), UnitTransformer::METRIC);
}

void tst_UnitSwitch::cleanupTestCase()
{
    _case.reset();
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_UnitSwitch::reportPositions()
{
    machine::MachineNodeBase &node = _window->screenContext().machineNode();
    emit node.backgaugeDistanceChanged(254.0, 508.0);
    emit node.bendingAngleChanged(90.0);
    emit node.upperBeamClearanceChanged(25.4);
}

Screen *tst_UnitSwitch::visit(ScreenId id, const QString &tab)
{
    if (!_window->navigation().show(id))
        return nullptr;
    Screen *screen = _window->navigation().screen(id);
    if (!screen || !screen->isVisible())
        return nullptr;
    if (!tab.isEmpty()) {
        auto *button = screen->findChild<QAbstractButton *>(tab);
        if (!button || !button->isVisible() || !button->isEnabled()) {
            qWarning("no tab button %s to touch", qPrintable(tab));
            return nullptr;
        }
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    return screen;
}

void tst_UnitSwitch::writeUnitElsewhere(UnitTransformer::UNIT_SYSTEM system)
{
    PavrikSettings().setUnitSystem(int(system));
    _window->screenContext().settings().reload();
}

// Touches the unit's radio button on the Program page's tab that holds it.
void tst_UnitSwitch::chooseOnTheProgramPage(UnitTransformer::UNIT_SYSTEM system)
{
    const char *const sideMenu = "navigation::ParameterSideMenu";
    QVERIFY(visit(ScreenId::Parameter));
    ParameterMode *screen = _window->parameterScreen();
    PavrikToolButton *programButton = nullptr;
    for (auto *button : screen->findChildren<PavrikToolButton *>()) {
        if (button->isCheckable() && button->fullText() == QCoreApplication::translate(sideMenu, "Program"))
            programButton = button;
    }
    QVERIFY(programButton && programButton->isVisible());
    QTest::mouseClick(programButton, Qt::LeftButton);
    auto *program = qobject_cast<ParamsProgram *>(screen->currentPage());
    QVERIFY(program);
    auto *radio = program->findChild<QAbstractButton *>(
        system == UnitTransformer::IMPERIAL ? QStringLiteral("RB_ImperialUnit") : QStringLiteral("RB_MetricUnit"));
    auto *tabs = program->findChild<QTabWidget *>(QStringLiteral("TABW_ParamsProgram"));
    QVERIFY(radio && tabs);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->widget(tab)->isAncestorOf(radio))
            tabs->setCurrentIndex(tab);
    }
    QVERIFY(radio->isVisible());
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(10, radio->height() / 2));
    QCOMPARE(_window->screenContext().settings().values().unitsystem(), int(system));
}

// The positions the machine reported stand in the chosen unit the moment it
// is chosen, on the screens not on view too: the machine reports a position
// only when it changes, so a screen waiting for the next report would show
// the old unit until an axis moves.
void tst_UnitSwitch::positionsChangeUnitAtOnce_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("widget"); // the object name of the place
    QTest::addColumn<QString>("metric");
    QTest::addColumn<QString>("imperial");
    // The hand screen keeps its navigation bar current beside its side menu.
    QTest::addRow("hand, navigation bar back gauge") << int(ScreenId::Hand) << "LB_BG_value"
                                                     << "254.0"
                                                     << "10.000";
    QTest::addRow("hand, navigation bar back-gauge unit") << int(ScreenId::Hand) << "LB_BG_unit"
                                                          << "mm"
                                                          << "''";
    QTest::addRow("hand, navigation bar upper beam") << int(ScreenId::Hand) << "LB_CB_value"
                                                     << "25.4"
                                                     << "1.000";
    QTest::addRow("hand, navigation bar upper-beam unit") << int(ScreenId::Hand) << "LB_CB_unit"
                                                          << "mm"
                                                          << "''";
    QTest::addRow("hand, side menu back gauge") << int(ScreenId::Hand) << "leftBackgaugeLine"
                                                << "254.0 mm"
                                                << "10.000 ''";
    QTest::addRow("hand, side menu upper beam") << int(ScreenId::Hand) << "upperBeamClearanceLine"
                                                << "25.4 mm"
                                                << "1.000 ''";
    QTest::addRow("hand, side menu angle") << int(ScreenId::Hand) << "bendingAngleLine"
                                           << "90.0 °"
                                           << "90.0 °";
    QTest::addRow("referencing, side menu back gauge") << int(ScreenId::Referencing) << "leftBackgaugeLine"
                                                       << "254.0 mm"
                                                       << "10.000 ''";
    QTest::addRow("referencing, side menu upper beam") << int(ScreenId::Referencing) << "upperBeamClearanceLine"
                                                       << "25.4 mm"
                                                       << "1.000 ''";
    QTest::addRow("hand, positions line") << int(ScreenId::Hand) << "LB_Positions"
                                          << "254.0 mm"
                                          << "10.000 ''";
}

void tst_UnitSwitch::positionsChangeUnitAtOnce()
{
    QFETCH(int, screen);
    QFETCH(QString, widget);
    QFETCH(QString, metric);
    QFETCH(QString, imperial);
    const Screen *owner = _window->navigation().screen(ScreenId(screen));
    QVERIFY(owner);
    QWidget *place = owner->findChild<QWidget *>(widget);
    QVERIFY2(place, qPrintable(widget));
    const auto shown = [place]() {
        if (const auto *line = qobject_cast<const ProgressLine *>(place))
            return line->value() + QLatin1Char(' ') + line->unit();
        return qobject_cast<const QLabel *>(place)->text();
    };
    const auto metricAtEnd = qScopeGuard([this] { _window->screenContext().setUnitSystem(UnitTransformer::METRIC); });

    QVERIFY2(shown().contains(metric), qPrintable(shown()));
    chooseOnTheProgramPage(UnitTransformer::IMPERIAL);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!owner->isVisible());
    QVERIFY2(shown().contains(imperial), qPrintable(shown()));
    chooseOnTheProgramPage(UnitTransformer::METRIC);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(shown().contains(metric), qPrintable(shown()));
}

// Each screen of the navigation table, made and shown in millimetres before,
// writes no length in millimetres once inches are chosen, and none in inches
// once millimetres are chosen again. (The first-run configuration is left
// out: showing it resets the stores.)
void tst_UnitSwitch::everyScreenFollowsTheUnit_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("tab");  // the tab button touched on the screen
    QTest::addColumn<bool>("lengths"); // whether it shows a length at all
    QTest::addRow("home") << int(ScreenId::Home) << QString() << false;
    QTest::addRow("graphic, sketch") << int(ScreenId::Graphic) << "BTN_Sketch" << true;
    QTest::addRow("graphic, dimensioning") << int(ScreenId::Graphic) << "BTN_Dimensioning" << true;
    QTest::addRow("graphic, sequence") << int(ScreenId::Graphic) << "BTN_Sequence" << true;
    QTest::addRow("easy") << int(ScreenId::Easy) << QString() << true;
    QTest::addRow("start touch") << int(ScreenId::StartTouch) << QString() << true;
    QTest::addRow("referencing") << int(ScreenId::Referencing) << QString() << true;
    QTest::addRow("referencing, clamping beam") << int(ScreenId::Referencing) << "BTN_ClampingBeam" << true;
    QTest::addRow("shear") << int(ScreenId::Shear) << QString() << true;
    QTest::addRow("hand") << int(ScreenId::Hand) << QString() << true;
    QTest::addRow("parameter") << int(ScreenId::Parameter) << QString() << false;
}

void tst_UnitSwitch::everyScreenFollowsTheUnit()
{
    QFETCH(int, screen);
    QFETCH(QString, tab);
    QFETCH(bool, lengths);
    const auto metricAtEnd = qScopeGuard([this] { _window->screenContext().setUnitSystem(UnitTransformer::METRIC); });
    Screen *shown = visit(ScreenId(screen), tab);
    QVERIFY(shown);
    QVERIFY2(lengthsNotIn(shown, UnitTransformer::METRIC, lengths).isEmpty(),
             qPrintable(lengthsNotIn(shown, UnitTransformer::METRIC, lengths)));

    for (UnitTransformer::UNIT_SYSTEM system : {UnitTransformer::IMPERIAL, UnitTransformer::METRIC}) {
        chooseOnTheProgramPage(system);
        if (QTest::currentTestFailed())
            return;
        // Back on the screen as the operator left it, on the same tab.
        QVERIFY(visit(ScreenId(screen)));
        QVERIFY2(lengthsNotIn(shown, system, lengths).isEmpty(), qPrintable(lengthsNotIn(shown, system, lengths)));
    }
}

// The unit written to the settings file by another program while a screen
// is on view: what the screen shows follows it there, without being shown
// again.
void tst_UnitSwitch::screenOnViewFollowsAUnitWrittenElsewhere_data()
{
    everyScreenFollowsTheUnit_data();
}

void tst_UnitSwitch::screenOnViewFollowsAUnitWrittenElsewhere()
{
    QFETCH(int, screen);
    QFETCH(QString, tab);
    QFETCH(bool, lengths);
    SettingsService &settings = _window->screenContext().settings();
    const auto metricAtEnd = qScopeGuard([this] { writeUnitElsewhere(UnitTransformer::METRIC); });
    Screen *shown = visit(ScreenId(screen), tab);
    QVERIFY(shown);
    QVERIFY2(lengthsNotIn(shown, UnitTransformer::METRIC, lengths).isEmpty(),
             qPrintable(lengthsNotIn(shown, UnitTransformer::METRIC, lengths)));

    for (UnitTransformer::UNIT_SYSTEM system : {UnitTransformer::IMPERIAL, UnitTransformer::METRIC}) {
        writeUnitElsewhere(system);
        QCOMPARE(settings.unitSystem(), system);
        QVERIFY(shown->isVisible());
        QVERIFY2(lengthsNotIn(shown, system, lengths).isEmpty(), qPrintable(lengthsNotIn(shown, system, lengths)));
    }
}

// The position a referencing page shows and asks the set-position question
// with follows the unit with its label, not one poll later.
void tst_UnitSwitch::referencingPageOnViewShowsItsPositionsInTheNewUnit()
{
    const auto metricAtEnd = qScopeGuard([this] { writeUnitElsewhere(UnitTransformer::METRIC); });
    Screen *shown = visit(ScreenId::Referencing, QStringLiteral("BTN_ClampingBeam"));
    QVERIFY(shown);
    auto *page = shown->findChild<ReferenceBase *>(QStringLiteral("ReferenceCb"));
    QVERIFY(page && page->isVisible());
    std::vector<double> positions(machine::MachineNodeBase::NR_OF_POSITIONS, 25.4);
    emit _window->screenContext().machineNode().positionsChanged(positions);
    const auto *left = page->findChild<QLabel *>(QStringLiteral("LB_LeftIs"));
    const auto *leftUnit = page->findChild<QLabel *>(QStringLiteral("LB_LeftIs_unit"));
    QVERIFY(left && leftUnit);
    QCOMPARE(left->text() + QLatin1Char(' ') + leftUnit->text(), QStringLiteral("25.4 mm"));

    writeUnitElsewhere(UnitTransformer::IMPERIAL);
    QCOMPARE(left->text() + QLatin1Char(' ') + leftUnit->text(), QStringLiteral("1.000 ''"));
    QCOMPARE(page->leftPosition(), 1.0);
    writeUnitElsewhere(UnitTransformer::METRIC);
    QCOMPARE(left->text() + QLatin1Char(' ') + leftUnit->text(), QStringLiteral("25.4 mm"));
    QCOMPARE(page->leftPosition(), 25.4);
}

// The Program page on view, on its Input tab of lengths: the unit's choice
// and the lengths follow a unit another program wrote.
void tst_UnitSwitch::programPageOnViewFollowsAUnitWrittenElsewhere()
{
    const auto metricAtEnd = qScopeGuard([this] { writeUnitElsewhere(UnitTransformer::METRIC); });
    chooseOnTheProgramPage(UnitTransformer::METRIC);
    if (QTest::currentTestFailed())
        return;
    auto *program = qobject_cast<ParamsProgram *>(_window->parameterScreen()->currentPage());
    QVERIFY(program);
    auto *imperial = program->findChild<QAbstractButton *>(QStringLiteral("RB_ImperialUnit"));
    auto *metric = program->findChild<QAbstractButton *>(QStringLiteral("RB_MetricUnit"));
    auto *inputTab = program->findChild<QAbstractButton *>(QStringLiteral("BTN_ParameterInput"));
    QVERIFY(imperial && metric);
    QVERIFY2(inputTab && inputTab->isVisible(), "no Input tab button to touch");
    QTest::mouseClick(inputTab, Qt::LeftButton, {}, inputTab->rect().center());
    QVERIFY2(lengthsNotIn(program, UnitTransformer::METRIC, true).isEmpty(),
             qPrintable(lengthsNotIn(program, UnitTransformer::METRIC, true)));

    for (UnitTransformer::UNIT_SYSTEM system : {UnitTransformer::IMPERIAL, UnitTransformer::METRIC}) {
        writeUnitElsewhere(system);
        QVERIFY(program->isVisible());
        QVERIFY2(lengthsNotIn(program, system, true).isEmpty(), qPrintable(lengthsNotIn(program, system, true)));
        QCOMPARE(imperial->isChecked(), system == UnitTransformer::IMPERIAL);
        QCOMPARE(metric->isChecked(), system == UnitTransformer::METRIC);
    }
}

void tst_UnitSwitch::openCover(bool tapered)
{
    auto *screen = qobject_cast<GraphicMode *>(_window->navigation().screen(ScreenId::Graphic));
    QVERIFY(screen);
    if (screen->pipeline()->maximumStepNumber(0) > 0 && screen->pipeline()->tapered() == tapered)
        return;
    QSharedPointer<Material> sheet;
    for (const QSharedPointer<Material> &material : _window->dataProviders().materialProvider()->materials()) {
        if (material->isValid() && qFuzzyCompare(material->thickness(), 1.5))
            sheet = material;
    }
    QVERIFY(sheet);
    const QString name = QStringLiteral("Cover");
    QSharedPointer<profile::ProfileDescriptor> cover = tapered ? testsupport::taperedHemmedCover(name)
                                                               : testsupport::hemmedCover(name);
    cover->setMaterial(sheet->id(), sheet->thickness());
    screen->openProfile(cover);
    QVERIFY(screen->pipeline()->maximumStepNumber(0) > 0);
    QCOMPARE(screen->pipeline()->tapered(), tapered);
}

// The labels of the Graphic screen's 2D views follow the unit: chosen on
// the Program page and met again on the tab, or written by another program
// while the tab is on view: the outline's lengths on the sketch and in the
// dimensioning, and the flat sheet's on the precut page.
void tst_UnitSwitch::graphicViewsFollowTheUnit_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("sideTab"); // the dimensioning's side tab, or -1
    QTest::addColumn<bool>("onView"); // written elsewhere while on view
    QTest::addColumn<QString>("metric");
    QTest::addColumn<QString>("imperial");
    struct Place
    {
        const char *name;
        const char *tab;
        int sideTab;
        const char *metric;
        const char *imperial;
    };
    const Place places[] = {
        {"sketch", "BTN_Sketch", -1, "120", "4.724"},
        {"dimensioning", "BTN_Dimensioning", -1, "120", "4.724"},
        {"precut", "BTN_Dimensioning", GraphicMeasure::Precut, "1000", "39.370"},
    };
    for (const Place &place : places) {
        for (bool onView : {false, true}) {
            QTest::addRow("%s, %s", place.name, onView ? "written elsewhere on view" : "program page")
                << QString::fromLatin1(place.tab) << place.sideTab << onView << QString::fromLatin1(place.metric)
                << QString::fromLatin1(place.imperial);
        }
    }
}

void tst_UnitSwitch::graphicViewsFollowTheUnit()
{
    QFETCH(QString, tab);
    QFETCH(int, sideTab);
    QFETCH(bool, onView);
    QFETCH(QString, metric);
    QFETCH(QString, imperial);
    const auto metricAtEnd = qScopeGuard([this] { writeUnitElsewhere(UnitTransformer::METRIC); });
    openCover(sideTab >= 0);
    if (QTest::currentTestFailed())
        return;
    Screen *shown = visit(ScreenId::Graphic, tab);
    QVERIFY(shown);
    // The dimensioning shows its first side tab again at each show.
    const auto touchSideTab = [shown, sideTab]() {
        if (sideTab < 0)
            return true;
        const QList<PavrikToolButton *> sideTabs = shown->findChildren<PavrikToolButton *>(
            QStringLiteral("MeasureModeSideTabButton"));
        if (sideTab >= sideTabs.size() || !sideTabs.at(sideTab)->isVisible())
            return false;
        QTest::mouseClick(sideTabs.at(sideTab), Qt::LeftButton, {}, sideTabs.at(sideTab)->rect().center());
        return true;
    };
    QVERIFY2(touchSideTab(), "no side tab to touch");
    QVERIFY2(drawnLengthsNotIn(shown, UnitTransformer::METRIC, metric).isEmpty(),
             qPrintable(drawnLengthsNotIn(shown, UnitTransformer::METRIC, metric)));

    for (UnitTransformer::UNIT_SYSTEM system : {UnitTransformer::IMPERIAL, UnitTransformer::METRIC}) {
        if (onView) {
            writeUnitElsewhere(system);
        } else {
            chooseOnTheProgramPage(system);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(visit(ScreenId::Graphic));
            QVERIFY2(touchSideTab(), "no side tab to touch");
        }
        QVERIFY(shown->isVisible());
        const QString expected = system == UnitTransformer::IMPERIAL ? imperial : metric;
        QVERIFY2(drawnLengthsNotIn(shown, system, expected).isEmpty(),
                 qPrintable(drawnLengthsNotIn(shown, system, expected)));
    }
}

bend::BendTableView *tst_UnitSwitch::showBendTable()
{
    openCover();
    if (QTest::currentTestFailed())
        return nullptr;
    Screen *shown = visit(ScreenId::Graphic, QStringLiteral("BTN_Sequence"));
    if (!shown)
        return nullptr;
    bend::BendTableView *table = qobject_cast<GraphicMode *>(shown)->sequenceTab()->bendTable();
    for (QAbstractButton *toggle : shown->findChildren<QAbstractButton *>(QStringLiteral("bendTableToggle"))) {
        if (toggle->isVisible() && !table->isVisible())
            QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->rect().center());
    }
    if (!table->isVisible() || table->bendModel()->columnCount() <= bend::BendModel::c_emptyColumnCount)
        return nullptr;
    return table;
}

// The bend table on view follows a unit written elsewhere: its cells read
// anew, and it hears that they do, so that it draws them anew.
void tst_UnitSwitch::bendTableOnViewFollowsTheUnit()
{
    const auto metricAtEnd = qScopeGuard([this] { writeUnitElsewhere(UnitTransformer::METRIC); });
    bend::BendTableView *table = showBendTable();
    QVERIFY2(table, "no bend table with bends to show");
    bend::BendModel *model = table->bendModel();
    const QModelIndex depth = model->index(bend::BendModel::BG_DEPTH_LEFT, 1);
    const double depthMm = depth.data(bend::BendModel::RawValueRole).toDouble();
    const UnitTransformer length(depthMm, UnitTransformer::METRIC);
    QCOMPARE(depth.data().toString(), length.valueToString(UnitTransformer::METRIC, -1));

    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    writeUnitElsewhere(UnitTransformer::IMPERIAL);
    QCOMPARE(depth.data().toString(), length.valueToString(UnitTransformer::IMPERIAL, -1));
    const auto told = [&changed](const QModelIndex &cell) {
        for (const QList<QVariant> &emission : qAsConst(changed)) {
            const auto from = emission.at(0).value<QModelIndex>();
            const auto to = emission.at(1).value<QModelIndex>();
            const auto roles = emission.at(2).value<QVector<int>>();
            if (from.row() <= cell.row() && cell.row() <= to.row() && from.column() <= cell.column()
                && cell.column() <= to.column() && (roles.isEmpty() || roles.contains(Qt::DisplayRole)))
                return true;
        }
        return false;
    };
    QVERIFY2(told(depth), "the table is not told its lengths read anew");
    QVERIFY(told(model->index(bend::BendModel::CLAMPING_VALUE, model->columnCount() - 2)));
    // The records keep their millimetres.
    QCOMPARE(depth.data(bend::BendModel::RawValueRole).toDouble(), depthMm);
}

// A correction typed into the bend table but not confirmed when the unit
// changes: its text and limits are in the old unit, and read in the new one
// its number would be 25.4 times too large or too small. It is dropped.
void tst_UnitSwitch::bendTableDropsACorrectionTypedInTheOldUnit()
{
    const auto metricAtEnd = qScopeGuard([this] { writeUnitElsewhere(UnitTransformer::METRIC); });
    bend::BendTableView *table = showBendTable();
    QVERIFY2(table, "no bend table with bends to show");
    const QModelIndex correction = table->bendModel()->index(bend::BendModel::BG_CORRECTION, 1);
    QCOMPARE(correction.data(bend::BendModel::RawValueRole).toDouble(), 0.0);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(correction).center());
    auto *editor = qobject_cast<QLineEdit *>(table->indexWidget(correction));
    QVERIFY2(editor, "no editor opens on the correction");
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("2.0"));

    writeUnitElsewhere(UnitTransformer::IMPERIAL);
    // An editor left open would take the confirmation; the delegate writes
    // a confirmed value once the events queued by the key are handled.
    if (auto *left = qobject_cast<QLineEdit *>(table->indexWidget(correction))) {
        QTest::keyClick(left, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QCOMPARE(correction.data(bend::BendModel::RawValueRole).toDouble(), 0.0);
    QVERIFY(!table->indexWidget(correction));
}

QTEST_MAIN(tst_UnitSwitch)
#include "tst_unitswitch.moc"
