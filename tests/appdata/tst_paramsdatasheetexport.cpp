/*
 * Drives the data-sheet export page with simulated taps and checks what it shows, what it hands
 * over and what it writes. Each case stores machine parameters first, builds a Parameter screen on
 * them and then shows the page, since the page takes the parameters up when it is shown. Answer
 * providers and a folder chooser stand in for the dialogs: they record what was asked and return
 * prepared replies. The resulting file is read back from disk and searched for titles and entered
 * numbers. One control node serves the whole run; stores, screen and recorded answers are new for
 * each case.
 */
#include "appdata/paramsdatasheetexport.h"

#include "appdata/appdatacase.h"
#include "appdata/paramsexport.h"
#include "core/pavriksettings.h"
#include "datasheet/datasheetdialog.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/inputdialog.h"
#include "modes/parametermode.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/diagnosticnode.h"
#include "testsupport/directtaps.h"
#include "testsupport/fulldisk.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/signallineedit.h"
#include "widgets/style.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// A controller with firmware, so the sheet shows what the page read.
class FirmwareNode : public testsupport::DiagnosticNode
{
public:
    // The three parts come back as "3.14.2" in the sheet's record, which builtEmptyAndGerman()
    // compares, so a change here must be made there too.
    bool getFirmwareVersion(int &major, int &minor, int &patch) override
    {
        major = 3, minor = 14, patch = 2;
        return true;
    }
};

// Parameter numbers and values.
using Values = QList<QPair<double, double>>;

// Parameter values as the first run stores them.
bool store(const DataProviders &providers, const Values &values)
{
    // Each value goes into a copy of the provider's own descriptor, so its other properties stay
    // as they are. The limits of plus and minus 1e9 lie far outside the test values. The whole
    // list is saved in one batch, and a result of 0 counts as success.
    QList<ParameterDescriptor> descriptors;
    for (const auto &value : values) {
        ParameterDescriptor descriptor = providers.parameterProvider()->parameters().get(value.first);
        descriptor.setNr(value.first);
        descriptor.setValue(value.second, -1e9, 1e9);
        descriptors << descriptor;
    }
    return providers.parameterProvider()->saveBatch(descriptors) == 0;
}

// KOR, nominal length 3100, number 1234, built 2021, 400 V, no right-hand
// or adjustment drives.
const QList<QPair<double, double>> c_korMachine = {{904, 8}, {907, 3100}, {908, 1234},
                                                    {909, 2021}, {911, 400}, {930, 0}};

// Gives an empty text when the file cannot be opened. A check that something is missing from the
// text would then pass too, so the callers pair it with a check for something that must be there.
QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class tst_ParamsDatasheetExport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before all cases; init() and cleanup() run around each case and
    // around each row of a _data() table.
    void initTestCase();
    void init();
    void cleanup();

    void builtEmptyAndGerman();
    void machineLineAndFileName();
    void languageSwitchesKeepThePath();
    void entryFillsAndMarksFields_data();
    void entryFillsAndMarksFields();
    void freeTextsTakeTheirOwnEntry();
    void driveRowsFollowTheMachine_data();
    void driveRowsFollowTheMachine();
    void voltageFollowsTheParameterAtEachShow();
    void exportWritesTheSheet_data();
    void exportWritesTheSheet();
    void failedExportSaysSoAndKeepsThePage_data();
    void failedExportSaysSoAndKeepsThePage();
    void dialogCorrectionsReachTheFields_data();
    void dialogCorrectionsReachTheFields();
    void missingManualKeepsItsSetting();
    void missingMachineDataIsSaidOnThePage_data();
    void missingMachineDataIsSaidOnThePage();
    void throughTheMainWindow();

private:
    // The Parameter screen on its Export/Import page, built anew.
    void openScreen();
    // The Export/Import page shown again, and the data-sheet tab tapped.
    void showSheetTab();
    // Finds a widget below the page by its object name, at any depth. A name that fits no widget
    // of the asked type logs a warning and gives null, so a renamed widget shows up in the test
    // output by name.
    template<typename Widget = QWidget>
    Widget *child(const char *name) const
    {
        auto *widget = _sheet->findChild<Widget *>(QLatin1String(name));
        if (!widget)
            qWarning("no %s", name);
        return widget;
    }
    // The click is delivered before this returns, so a caller can check its effect on the next
    // line.
    void tap(const char *name) const { QTest::mouseClick(child(name), Qt::LeftButton); }
    // A tap on a field whose entry the operator confirms with the text.
    void enter(const char *field, const QString &text);
    void chooseFolder(const QString &folder);
    QString path() const { return child<QTextEdit>("LB_DataSheetDirectory")->toPlainText(); }

    // Not owned: initTestCase() hands the node to the installed control, and each new case is
    // given this pointer.
    FirmwareNode *_node = nullptr;
    // Declared before the screen, so it is destroyed after it; the screen is built on this
    // object's context.
    std::unique_ptr<appdatatest::AppDataCase> _case;
    std::unique_ptr<ParameterMode> _screen;
    // Belongs to the screen that holds it. openScreen() sets it anew for each case, and
    // throughTheMainWindow() points it at the window's page so that the helpers work there as
    // well.
    ParamsDatasheetExport *_sheet = nullptr;
    // Texts of the confirmation dialogs in the order they came up; each was answered with the
    // first accept button.
    QStringList _asked;
    // The reply to the next input dialog. No value means the operator cancelled, while a value
    // holding an empty text means an empty entry was confirmed.
    std::optional<QString> _entry;
    // The text each input dialog was opened with, one element per dialog, so an unchanged list
    // also proves that no dialog opened.
    QStringList _presets;
};

// One node for the whole run: the cases' screens and the main window's ask
// it.
void tst_ParamsDatasheetExport::initTestCase()
{
    // Comes before anything that reads or writes settings, so that the run does not touch the
    // user's own.
    testsupport::isolateStandardPaths();
    auto node = std::make_unique<FirmwareNode>();
    // Taken before the move, which leaves the local pointer empty.
    _node = node.get();
    machine::installControl(std::move(node));
}

void tst_ParamsDatasheetExport::init()
{
    // The order matters: the stores must exist before the machine is saved to them, and the
    // machine must be saved before the screen is built. The recorded answers are emptied before
    // the providers that fill them are installed.
    _case = std::make_unique<appdatatest::AppDataCase>(_node);
    QVERIFY(store(_case->stores(), c_korMachine));
    _asked.clear();
    _presets.clear();
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
        _asked << text;
        return int(ConfirmationDialog::FirstAccept);
    });
    // Returns whatever the case has put in _entry at that moment, so a tap outside enter() counts
    // as a cancelled dialog.
    InputDialog::setAnswerProvider([this](const QString &preset) {
        _presets << preset;
        return _entry;
    });
    openScreen();
}

void tst_ParamsDatasheetExport::openScreen()
{
    _screen = std::make_unique<ParameterMode>(_case->context());
    _screen->resize(1920, 1080);
    _screen->changeState(ParameterMode::Export);
    _screen->show();
    // The page is looked up again because the one from an earlier screen went away with that
    // screen. The check below ends only this helper when it fails, not the case that called it.
    _sheet = _screen->findChild<ParamsDatasheetExport *>();
    QVERIFY(_sheet);
    testsupport::takeTapsDirectly(*_sheet);
}

void tst_ParamsDatasheetExport::cleanup()
{
    // The screen goes first, while the context it was built on still exists. Qt Test calls this
    // after a failed case too, so the providers, the chooser and the settings do not leak into the
    // next one.
    _screen.reset();
    TransferPage::setChooser({});
    InputDialog::setAnswerProvider({});
    ConfirmationDialog::setAnswerProvider({});
    PavrikSettings settings;
    settings.setManualPathMachine(QString());
    settings.remove(DIRECTORY_DISTRIBUTION);
    _case.reset();
}

void tst_ParamsDatasheetExport::showSheetTab()
{
    auto *page = _screen->findChild<ParamsExport *>();
    // The page is already visible once the screen is open, and show() on a visible widget sends no
    // show event. Hiding it first makes the page read the parameters again, which the cases rely
    // on after each store().
    page->hide();
    page->show();
    QTest::mouseClick(page->findChild<QWidget *>(QStringLiteral("BTN_GoTo_DataSheetExport")), Qt::LeftButton);
    QVERIFY(_sheet->isVisible());
}

void tst_ParamsDatasheetExport::enter(const char *field, const QString &text)
{
    // The value is there just for this one tap; without the reset, a later tap meant as a
    // cancelled entry would be confirmed with the old text.
    _entry = text;
    tap(field);
    _entry.reset();
}

void tst_ParamsDatasheetExport::chooseFolder(const QString &folder)
{
    // The folder is captured by value because the chooser stays installed after this helper
    // returns, until cleanup() or the next call. It accepts only when the page asks for a
    // directory; in another mode the choice comes back not accepted.
    TransferPage::setChooser([folder](TransferPage::ExplorerMode mode, const QString &, const QSize &, QWidget *) {
        TransferPage::Choice choice;
        choice.accepted = mode == TransferPage::ChooseDirectory;
        choice.directory = folder;
        return choice;
    });
    tap("BTN_Explorer");
}

void tst_ParamsDatasheetExport::builtEmptyAndGerman()
{
    showSheetTab();
    // 400 comes from parameter 911 of the stored machine, not from an entry.
    QCOMPARE(child<QComboBox>("MachineVoltageCB")->currentText(), QStringLiteral("400"));
    QVERIFY(child<QRadioButton>("RB_GER")->isChecked());
    QVERIFY(!child<PavrikToolButton>("BTN_Start")->isEnabled());
    QVERIFY(path().isEmpty());
    // No text and no colour: fields are marked once something has been entered, not while the page
    // is still untouched.
    for (SignalLineEdit *field : _sheet->findChildren<SignalLineEdit *>()) {
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        QVERIFY2(field->styleSheet().isEmpty(), qPrintable(field->objectName()));
    }
    QVERIFY(!child("GB_Manuals")->isVisible());
    // The inputs reach the record with the parameters' voltage.
    const QMap<QString, QString> inputs = _sheet->machineInputData();
    // The record carries an element for each input even while the fields are empty, so an input
    // added to the page changes this number.
    QCOMPARE(inputs.size(), 31);
    QCOMPARE(inputs.value(QStringLiteral("maschinen-spannung")), QStringLiteral("400V"));
    QCOMPARE(_sheet->torvanekData().at(TorvanekData::CONTROLLER_SOFTWARE), QStringLiteral("3.14.2"));
}

void tst_ParamsDatasheetExport::machineLineAndFileName()
{
    showSheetTab();
    // The nominal length 3100 appears as 310 in the machine line.
    QCOMPARE(child<QLabel>("InfoLabel")->text(), QStringLiteral("KOR 310, Nr: 1234, Jahr: 2021"));
    chooseFolder(QStringLiteral("/media/usb"));
    // The name is built from model, length, year, number and language. Nothing is written here, so
    // the folder need not exist.
    QCOMPARE(path(), QStringLiteral("/media/usb/KOR-310-2021-1234-ger.txt"));
    QVERIFY(child<PavrikToolButton>("BTN_Start")->isEnabled());

    // A machine of another length and year names a new file at its next show.
    QVERIFY(store(_case->stores(), {{907, 1290}, {909, 2024}}));
    showSheetTab();
    // 1290 gives 125, not 129, so the shown size is more than the length divided by ten. Number
    // 1234 remains because only parameters 907 and 909 were stored again.
    QCOMPARE(child<QLabel>("InfoLabel")->text(), QStringLiteral("KOR 125, Nr: 1234, Jahr: 2024"));
    chooseFolder(QStringLiteral("/media/usb"));
    QCOMPARE(path(), QStringLiteral("/media/usb/KOR-125-2024-1234-ger.txt"));
}

void tst_ParamsDatasheetExport::languageSwitchesKeepThePath()
{
    showSheetTab();
    // Before a folder only the file name changes.
    tap("RB_ENG");
    // The language alone must not produce a path, and without a path the export stays disabled.
    QVERIFY(path().isEmpty());
    QVERIFY(!child<PavrikToolButton>("BTN_Start")->isEnabled());
    chooseFolder(_case->stick());
    const QString english = _case->stick() + QStringLiteral("/KOR-310-2021-1234-en.txt");
    QCOMPARE(path(), english);
    tap("RB_GER");
    const QString german = _case->stick() + QStringLiteral("/KOR-310-2021-1234-ger.txt");
    QCOMPARE(path(), german);
    // Going there and back must give exactly the same path, which shows that the language ending
    // is replaced and not appended.
    tap("RB_ENG");
    tap("RB_GER");
    QCOMPARE(path(), german);
    tap("BTN_Start");
    QVERIFY(fileText(german).contains(QStringLiteral("ALLGEMEIN")));
    // Switching the language changes only the path; the file is written by the start button, so
    // the English name never reaches the disk.
    QVERIFY(!QFile::exists(english));
}

void tst_ParamsDatasheetExport::entryFillsAndMarksFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("kept");
    // The beam motors keep what follows the last hyphen: "AB-12345" becomes "12345" and "AB-CD-77"
    // becomes "77". Back-gauge and adjustment motors, encoders and the other numbers keep the
    // entry whole.
    QTest::addRow("clamping-beam motor cut") << "CbLeftEngineNoLE" << "ow-links-motor-nr" << "AB-12345" << "12345";
    QTest::addRow("bending-beam motor cut") << "BbEngineNoLE" << "bw-links-motor-nr" << "AB-CD-77" << "77";
    QTest::addRow("back-gauge motor whole") << "BgLeftEngineNoLE" << "ta-links-motor-nr" << "AB-12345"
                                            << "AB-12345";
    QTest::addRow("adjustment motor whole") << "CbAdjLeftEngineNoLE" << "ow-verstellung-links-motor-nr"
                                            << "AB-12345" << "AB-12345";
    QTest::addRow("encoder whole") << "CbLeftEncoderNoLE" << "ow-links-drehgeber-nr" << "E-1" << "E-1";
    // Nothing follows the hyphen, so the field ends up empty and is marked like an empty entry.
    QTest::addRow("ending in a hyphen") << "CbLeftEngineNoLE" << "ow-links-motor-nr" << "AB-" << "";
    QTest::addRow("test number") << "MachineControlNrLE" << "maschinen-prüf-nr" << "12.345.7" << "12.345.7";
    QTest::addRow("umlauts and 200 characters")
        << "HMI_SN_LE" << "hmi-serien-nr" << QString(200, QChar(0xe4)) << QString(200, QChar(0xe4));
}

void tst_ParamsDatasheetExport::entryFillsAndMarksFields()
{
    QFETCH(QString, field);
    QFETCH(QString, key);
    QFETCH(QString, entered);
    QFETCH(QString, kept);
    showSheetTab();
    const QByteArray name = field.toLatin1();
    auto *edit = child<SignalLineEdit>(name.constData());
    enter(name.constData(), QStringLiteral("first"));
    // One dialog, opened with the field's empty content. "first" has no hyphen, so the cutting
    // fields keep it whole too.
    QCOMPARE(_presets, QStringList(QString()));
    QVERIFY(edit->styleSheet().contains(Style::GREEN.name()));

    enter(name.constData(), entered);
    // The second dialog starts from what the field holds, so the operator corrects an entry
    // instead of typing it again.
    QCOMPARE(_presets.last(), QStringLiteral("first"));
    QCOMPARE(edit->text(), kept);
    QCOMPARE(_sheet->machineInputData().value(key), kept);
    // The colour follows the text that was kept, not the one entered: "AB-" leaves nothing and
    // turns the field red although the entry was confirmed.
    QVERIFY(edit->styleSheet().contains((kept.isEmpty() ? Style::RED_2 : Style::GREEN).name()));

    // A cancelled entry changes nothing; an empty one clears the field.
    tap(name.constData());
    QCOMPARE(edit->text(), kept);
    enter(name.constData(), QString());
    QCOMPARE(_sheet->machineInputData().value(key), QString());
    QVERIFY(edit->styleSheet().contains(Style::RED_2.name()));
}

void tst_ParamsDatasheetExport::freeTextsTakeTheirOwnEntry()
{
    showSheetTab();
    auto *editor = child<QTextEdit>("AdditionalInformation2Editor");
    // enter() does not fit here: a text edit receives its mouse events on the viewport, not on the
    // widget that tap() would click.
    _entry = QStringLiteral("Sonderlackierung RAL 7035\nzweite Zeile");
    QTest::mouseClick(editor->viewport(), Qt::LeftButton);
    _entry.reset();
    QCOMPARE(editor->toPlainText(), QStringLiteral("Sonderlackierung RAL 7035\nzweite Zeile"));
    QCOMPARE(_sheet->machineInputData().value(QStringLiteral("additionalInformation2")), editor->toPlainText());
    // The neighbouring editor stays empty, so the entry went to the editor that was tapped and not
    // to both.
    QCOMPARE(_sheet->machineInputData().value(QStringLiteral("additionalInformation1")), QString());
    // The path box and the labels open nothing.
    _presets.clear();
    QTest::mouseClick(child<QTextEdit>("LB_DataSheetDirectory")->viewport(), Qt::LeftButton);
    tap("InfoLabel");
    QVERIFY(_presets.isEmpty());
}

void tst_ParamsDatasheetExport::driveRowsFollowTheMachine_data()
{
    QTest::addColumn<int>("drives");
    QTest::addColumn<QStringList>("shown");
    const QStringList none;
    // The number is a bit field in parameter 930. Bits 2, 32 and 512 each bring one right-hand
    // drive. An adjustment needs both of its bits: 4 alone shows nothing, 4 + 8 = 12 shows the
    // clamping-beam pair and 64 + 128 = 192 the bending-beam pair.
    QTest::addRow("none") << 0 << none;
    QTest::addRow("right clamping-beam drive") << 2 << QStringList{"CbRightEngineNoLE", "CbRightEncoderNoLE",
                                                                    "CbRightDriveNoLE"};
    QTest::addRow("right bending-beam drive") << 32 << QStringList{"BbRightEngineNoLE", "BbRightEncoderNoLE",
                                                                    "BbRightDriveNoLE"};
    QTest::addRow("right back-gauge drive") << 512 << QStringList{"BgRightEngineNoLE"};
    QTest::addRow("one adjustment bit") << 4 << none;
    QTest::addRow("clamping-beam adjustment") << 12 << QStringList{"CbAdjLeftEngineNoLE", "CbAdjRightEngineNoLE"};
    QTest::addRow("bending-beam adjustment") << 192 << QStringList{"BbAdjLeftEngineNoLE", "BbAdjRightEngineNoLE"};
}

void tst_ParamsDatasheetExport::driveRowsFollowTheMachine()
{
    QFETCH(int, drives);
    QFETCH(QStringList, shown);
    // Each row checks all eleven fields and their labels, so a bit that shows a wrong field fails
    // as well as one that shows too little.
    const QStringList optional = {"CbRightEngineNoLE",   "CbRightEncoderNoLE",   "CbRightDriveNoLE",
                                  "BbRightEngineNoLE",   "BbRightEncoderNoLE",   "BbRightDriveNoLE",
                                  "BgRightEngineNoLE",   "CbAdjLeftEngineNoLE",  "CbAdjRightEngineNoLE",
                                  "BbAdjLeftEngineNoLE", "BbAdjRightEngineNoLE"};
    QVERIFY(store(_case->stores(), {{930, double(drives)}}));
    showSheetTab();
    for (const QString &name : optional) {
        const QByteArray editor = name.toLatin1();
        QString label = name;
        // Turns a field's name into its label's, "CbRightEngineNoLE" into "CbRightEngineNoLabel".
        // This holds as long as capital "LE" occurs only at the end of these names.
        label.replace(QStringLiteral("LE"), QStringLiteral("Label"));
        QCOMPARE(child(editor.constData())->isVisible(), shown.contains(name));
        QCOMPARE(child(label.toLatin1().constData())->isVisible(), shown.contains(name));
    }
    // The left-hand drive and the edit button do not depend on parameter 930 and stay visible in
    // each row, 0 included.
    QVERIFY(child("CbLeftEngineNoLE")->isVisible());
    QVERIFY(child("BTN_EditDrivesCb")->isVisible());
}

void tst_ParamsDatasheetExport::voltageFollowsTheParameterAtEachShow()
{
    showSheetTab();
    auto *voltage = child<QComboBox>("MachineVoltageCB");
    voltage->setCurrentIndex(voltage->findText(QStringLiteral("230")));
    // A choice made by hand counts for the record, but only until the next show takes the
    // parameter up again.
    QCOMPARE(_sheet->machineInputData().value(QStringLiteral("maschinen-spannung")), QStringLiteral("230V"));
    showSheetTab();
    QCOMPARE(voltage->currentText(), QStringLiteral("400"));
    QCOMPARE(_sheet->machineInputData().value(QStringLiteral("maschinen-spannung")), QStringLiteral("400V"));

    // A voltage without an item keeps the choice and still names itself.
    QVERIFY(store(_case->stores(), {{911, 380}}));
    showSheetTab();
    QCOMPARE(voltage->currentText(), QStringLiteral("400"));
    // The box and the record part here: the box still shows 400 because it has no item for 380,
    // while the record names the stored 380.
    QCOMPARE(_sheet->machineInputData().value(QStringLiteral("maschinen-spannung")), QStringLiteral("380V"));
}

void tst_ParamsDatasheetExport::exportWritesTheSheet_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addRow("German") << false << "KOR-310-2021-1234-ger.txt" << "ALLGEMEIN";
    QTest::addRow("English") << true << "KOR-310-2021-1234-en.txt" << "GENERAL";
}

void tst_ParamsDatasheetExport::exportWritesTheSheet()
{
    QFETCH(bool, english);
    QFETCH(QString, file);
    QFETCH(QString, title);
    showSheetTab();
    if (english)
        tap("RB_ENG");
    chooseFolder(_case->stick());
    enter("MachineControlNrLE", QStringLiteral("12.345.7"));
    enter("CbLeftEngineNoLE", QStringLiteral("AB-12345"));
    tap("BTN_Start");
    // Comparing the whole list also proves that the export asked nothing else on its way.
    QCOMPARE(_asked, QStringList(QStringLiteral("'TORVANEK' Parameter exported. OK!")));
    const QString text = fileText(_case->stick() + QLatin1Char('/') + file);
    QVERIFY(text.contains(title));
    QVERIFY(text.contains(QStringLiteral("12.345.7")));
    // The sheet carries the cut number, so "12345" must be found while "AB-12345" must not.
    QVERIFY(text.contains(QStringLiteral("12345")));
    QVERIFY(!text.contains(QStringLiteral("AB-12345")));
}

void tst_ParamsDatasheetExport::failedExportSaysSoAndKeepsThePage_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addRow("missing folder") << "missing";
    QTest::addRow("full disk") << "full";
}

void tst_ParamsDatasheetExport::failedExportSaysSoAndKeepsThePage()
{
    QFETCH(QString, failure);
    showSheetTab();
    // A folder that does not exist makes the write fail at its start; for the full disk the folder
    // exists and holds an earlier sheet.
    const QString folder = failure == QLatin1String("missing") ? _case->stick() + QStringLiteral("/gone")
                                                               : _case->stick();
    chooseFolder(folder);
    const QString target = path();
    // An earlier sheet stays whole when the new one cannot be written.
    const QString earlier = QStringLiteral("an earlier sheet\n");
    if (failure == QLatin1String("full")) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier.toUtf8());
    }
    {
        // The block ends the full disk before the target is read back and written again; the
        // pointer stays empty in the other row.
        std::unique_ptr<testsupport::FullDisk> disk;
        if (failure == QLatin1String("full"))
            disk = std::make_unique<testsupport::FullDisk>(256);
        tap("BTN_Start");
    }
    QCOMPARE(_asked, QStringList(QStringLiteral("'TORVANEK' Parameter exported. Failure!")));
    QCOMPARE(path(), target);
    // The path and the enabled button remain, so the operator can try again without choosing the
    // folder once more.
    QVERIFY(child<PavrikToolButton>("BTN_Start")->isEnabled());
    if (failure == QLatin1String("full"))
        QCOMPARE(fileText(target), earlier);
    else
        QVERIFY(!QFile::exists(target));

    // The same page writes once the cause is gone.
    QVERIFY(QDir().mkpath(folder));
    tap("BTN_Start");
    QCOMPARE(_asked.last(), QStringLiteral("'TORVANEK' Parameter exported. OK!"));
    QVERIFY(fileText(target).contains(QStringLiteral("ALLGEMEIN")));
}

void tst_ParamsDatasheetExport::dialogCorrectionsReachTheFields_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("accepted");
    QTest::addRow("OK") << "acceptBtn" << true;
    QTest::addRow("Cancel") << "cancelBtn" << false;
}

void tst_ParamsDatasheetExport::dialogCorrectionsReachTheFields()
{
    QFETCH(QString, button);
    QFETCH(bool, accepted);
    showSheetTab();
    enter("BbEngineNoLE", QStringLiteral("4711"));
    tap("BTN_EditDrivesBb");
    auto *dialog = _sheet->findChild<DataSheetDialog *>();
    QVERIFY(dialog->isVisible());
    // The dialog needs this for itself, as the call in openScreen() was made for the page alone.
    testsupport::takeTapsDirectly(*dialog);
    QWidget *page = dialog->findChild<QStackedWidget *>()->currentWidget();
    // The first "Motor-Nr:" of the page is the left bending-beam drive's.
    QLineEdit *motor = nullptr;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (label->text() != QLatin1String("Motor-Nr:"))
            continue;
        // The label has no link to its field, so the field is found by position: same grid row,
        // next column. The loop stops at the first match because the text can occur more than once
        // on the page.
        auto *grid = qobject_cast<QGridLayout *>(label->parentWidget()->layout());
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
        motor = qobject_cast<QLineEdit *>(grid->itemAtPosition(row, column + 1)->widget());
        break;
    }
    QVERIFY(motor);
    QCOMPARE(motor->text(), QStringLiteral("4711"));
    // The dialog cuts the number as the page does, "XY-777" to "777". It reaches the page's field
    // only with OK; after Cancel the field keeps 4711.
    _entry = QStringLiteral("XY-777");
    QTest::mouseClick(motor, Qt::LeftButton);
    _entry.reset();
    QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());

    const QString expected = accepted ? QStringLiteral("777") : QStringLiteral("4711");
    QCOMPARE(child<SignalLineEdit>("BbEngineNoLE")->text(), expected);
    QCOMPARE(_sheet->machineInputData().value(QStringLiteral("bw-links-motor-nr")), expected);
    chooseFolder(_case->stick());
    tap("BTN_Start");
    const QString text = fileText(_case->stick() + QStringLiteral("/KOR-310-2021-1234-ger.txt"));
    // Exactly one of the two numbers may be in the file, which shows that the export uses the
    // fields as the dialog left them.
    QCOMPARE(text.contains(QStringLiteral("777")), accepted);
    QCOMPARE(text.contains(QStringLiteral("4711")), !accepted);
}

void tst_ParamsDatasheetExport::missingManualKeepsItsSetting()
{
    const QString manual = _case->path() + QStringLiteral("/Betriebsanleitung KOR.pdf");
    // The path is set while no such file exists, so the page has to tell a missing file from a
    // missing setting.
    PavrikSettings().setManualPathMachine(manual);
    showSheetTab();
    QVERIFY(child<QLineEdit>("LE_ManualMachine")->text().isEmpty());
    // The stick with the manual is not plugged in: the setting waits for it.
    QCOMPARE(PavrikSettings().manualPathMachine(), manual);
    QFile file(manual);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An empty file is enough for the page to show the manual; it shows the file name without its
    // folder.
    file.close();
    showSheetTab();
    QCOMPARE(child<QLineEdit>("LE_ManualMachine")->text(), QStringLiteral("Betriebsanleitung KOR.pdf"));
    QVERIFY(!child("GB_Manuals")->isVisible());
}

void tst_ParamsDatasheetExport::missingMachineDataIsSaidOnThePage_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QStringList>("said");
    // Shared by the two catalogue rows, whose messages differ in their first half only.
    const QString noCatalogueData = QStringLiteral("so the sheet holds no data from it.");
    QTest::addRow("configured machine") << Values{} << "KOR 310, Nr: 1234, Jahr: 2021"
                                        << QStringList();
    // Each value of 0 counts as not set and gives a line of its own, in the order of the parameter
    // numbers. The machine line still shows the zeros.
    QTest::addRow("freshly configured")
        << Values{{908, 0}, {909, 0}, {911, 0}} << "KOR 310, Nr: 0, Jahr: 0"
        << QStringList{"No machine number is set (parameter 908).",
                       "No year of manufacture is set (parameter 909).",
                       "No connection voltage is set (parameter 911), so the sheet holds no data from the machine "
                       "catalogue."};
    QTest::addRow("no catalogue of the voltage")
        << Values{{911, 380}} << "KOR 310, Nr: 1234, Jahr: 2021"
        << QStringList{"The machine catalogue \"maschinen-380V.xml\" is missing or cannot be read, "
                       + noCatalogueData};
    // The catalogue for 400 V exists here, but its one record is for KOR-3100, so length 2000
    // finds none.
    QTest::addRow("no record of the machine")
        << Values{{907, 2000}} << "KOR 200, Nr: 1234, Jahr: 2021"
        << QStringList{"The machine catalogue \"maschinen-400V.xml\" holds no record of this machine, "
                       + noCatalogueData};
}

// The page says what the machine's data lacks instead of leaving a file
// error in the log; once the parameters are set, the notice goes and the
// catalogue's texts come.
void tst_ParamsDatasheetExport::missingMachineDataIsSaidOnThePage()
{
    QFETCH(Values, values);
    QFETCH(QString, info);
    QFETCH(QStringList, said);
    // Only the 400 V catalogue is written, so a machine with 380 V finds no file.
    const QString distribution = _case->path() + QStringLiteral("/distribution");
    QVERIFY(QDir().mkpath(distribution + QStringLiteral("/machine")));
    QFile catalogue(distribution + QStringLiteral("/machine/maschinen-400V.xml"));
    QVERIFY(catalogue.open(QIODevice::WriteOnly));
    catalogue.write("<catalogue><data-set version=\"2\"><record><model>KOR-3100</model>"
                    "<steuerung>CNC</steuerung><nennstrom>16 A</nennstrom></record></data-set></catalogue>");
    catalogue.close();
    PavrikSettings().setDistributionDirectory(distribution);
    PavrikSettings().setControlType(0);
    // The first row has no values and keeps the machine that init() stored.
    QVERIFY(values.isEmpty() || store(_case->stores(), values));
    // The screen from init() was built before the catalogue and the settings existed. It is
    // dropped first because the assignment in openScreen() would otherwise build the new screen
    // while the old one still lives.
    _screen.reset();
    openScreen();

    showSheetTab();
    auto *notice = child<QLabel>("LB_MissingMachineData");
    QVERIFY(notice);
    QCOMPARE(child<QLabel>("InfoLabel")->text(), info);
    QCOMPARE(notice->isVisible(), !said.isEmpty());
    if (!said.isEmpty())
        QCOMPARE(notice->text().split(QLatin1Char('\n')), said);
    // With voltage 0 the page must not even try a catalogue named after it; such an attempt would
    // show up in the log.
    for (const QString &warning : _case->log().messages(QStringLiteral("WARNING")))
        QVERIFY2(!warning.contains(QLatin1String("maschinen-0V")), qPrintable(warning));
    QCOMPARE(_sheet->torvanekData().at(TorvanekData::RATED_CURRENT),
             said.isEmpty() ? QStringLiteral("16 A") : QString());

    // Covers each parameter that a row may have changed, so all rows end with the same complete
    // machine.
    QVERIFY(store(_case->stores(), c_korMachine));
    showSheetTab();
    QVERIFY(!notice->isVisible());
    QCOMPARE(_sheet->torvanekData().at(TorvanekData::RATED_CURRENT), QStringLiteral("16 A"));
}

// The operator's road: the Parameter screen, Export/Import, TORVANEK, a
// folder, the export and its message.
void tst_ParamsDatasheetExport::throughTheMainWindow()
{
    // Releases the screen that init() opened, so that only the window's own Parameter screen is
    // left.
    _screen.reset();
    testsupport::MainWindowCase windowCase;
    PavrikMainWindow &window = windowCase.open();
    // The window works on its own data providers, so the machine stored by init() has to be saved
    // again here.
    QVERIFY(store(window.dataProviders(), c_korMachine));
    window.showParameterMode();
    ParameterMode *screen = window.parameterScreen();
    for (auto *button : screen->findChildren<PavrikToolButton *>()) {
        // The page button is found by its text, and the checkable test leaves out other buttons
        // that might carry the same one.
        if (button->isCheckable() && button->fullText() == QLatin1String("Export/Import"))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    QTest::mouseClick(screen->findChild<QWidget *>(QStringLiteral("BTN_GoTo_DataSheetExport")), Qt::LeftButton);
    _sheet = screen->findChild<ParamsDatasheetExport *>();
    QVERIFY(_sheet->isVisible());
    testsupport::takeTapsDirectly(*_sheet);
    QCOMPARE(child<QLabel>("InfoLabel")->text(), QStringLiteral("KOR 310, Nr: 1234, Jahr: 2021"));

    // Replaces the provider from init(), so _entry and _presets play no part in this case.
    InputDialog::setAnswerProvider([](const QString &) { return std::optional<QString>(QStringLiteral("AB-12345")); });
    tap("CbLeftEngineNoLE");
    InputDialog::setAnswerProvider({});
    QCOMPARE(child<SignalLineEdit>("CbLeftEngineNoLE")->text(), QStringLiteral("12345"));
    chooseFolder(_case->stick());
    const QString german = _case->stick() + QStringLiteral("/KOR-310-2021-1234-ger.txt");
    QCOMPARE(path(), german);
    tap("RB_ENG");
    QCOMPARE(path(), _case->stick() + QStringLiteral("/KOR-310-2021-1234-en.txt"));
    tap("RB_GER");
    QCOMPARE(path(), german);
    // Drops whatever was asked while the window opened, so that the comparison below sees only the
    // export's message.
    windowCase.asked().clear();
    tap("BTN_Start");
    QCOMPARE(windowCase.asked(), QStringList(QStringLiteral("'TORVANEK' Parameter exported. OK!")));
    QVERIFY(fileText(german).contains(QStringLiteral("12345")));
}

// Supplies main() with the application object that widgets need. The include after it brings in
// the generated meta-object code, needed because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(tst_ParamsDatasheetExport)
#include "tst_paramsdatasheetexport.moc"
