/*
 * Shows a scrolled form for a machine's data sheet and exports the sheet in German or English. One
 * table describes the input rows; createUi() turns it into fields at the same indexes, and several
 * methods rely on that match. Texts entered by a tap on a field or in the edit dialog are
 * collected by key in _inputs, joined with the voltage in machineInputData() and passed to
 * _assembly, which holds the machine identity and the record. Each time the page is shown, the
 * identity, the voltage and the visible drive rows are brought up to date from the parameters.
 */
#include "appdata/paramsdatasheetexport.h"

#include "core/pavriksettings.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/inputdialog.h"
#include "parameter/parametercontainer.h"
#include "parameter/parameterprovider.h"
#include "profile/dataproviders.h"
#include "screens/screencontext.h"
#include "widgets/pavrikscroller.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/signallineedit.h"
#include "widgets/style.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Tag = TorvanekData::DataTag;
using Group = ParamsDatasheetExport::RowGroup;

// One input row of the form, in display order.
struct Row
{
    // Object name of the line edit.
    const char *editor;
    const char *label; // object name of the label
    const char *text;  // translated in the page's context
    int number;        // > 0: the label reads "<text> <number>:"
    // Key under which the text is kept in _inputs and handed to the assembly.
    const char *key;
    // Entry of the record from which setMachineInputData() refills the field.
    Tag tag;
    // When set, fieldUpdated() passes the text through DataSheetAssembly::inputText() before
    // storing it.
    bool trims;
    // Decides with which drive rows the field is shown or hidden; AlwaysShown rows are not touched
    // by showEvent().
    Group group;
};

// Where the rows of each group start in the table.
constexpr int c_generalRows = 0;
// Starts and counts must fit c_rows, since fields are taken by index without a check. Each start
// is the previous start plus its count: 0 + 3 = 3, 3 + 6 = 9, 9 + 1 = 10. The drives then take 8 +
// 8 + 2 rows, 10 to 27, which makes 28 rows in all.
constexpr int c_generalCount = 3;
constexpr int c_assemblyRows = 3;
constexpr int c_assemblyCount = 6;
constexpr int c_controlRows = 9;
constexpr int c_controlCount = 1;
constexpr int c_driveRows = 10;
constexpr int c_cbCount = 8;
constexpr int c_bbCount = 8;
constexpr int c_bgCount = 2;

// A new row must go inside its group's block, with the constants above adjusted, because the
// position alone decides in which group box it lands. Keys must be unique: two rows with the same
// key would overwrite each other in _inputs.
const Row c_rows[] = {
    {"MachineMontageLE", "MachineMontageLabel", QT_TRANSLATE_NOOP("ParamsDatasheetExport", "Assembly"), 0,
     "maschinen-montage", TorvanekData::ASSEMBLY, false, Group::AlwaysShown},
    {"MachineControlNrLE", "MachineControlNoLabel",
     QT_TRANSLATE_NOOP("ParamsDatasheetExport", "Verification number"), 0, "maschinen-prüf-nr",
     TorvanekData::TEST_NO, false, Group::AlwaysShown},
    {"UL_LabelNoLE", "UL_LabelNoLabel", QT_TRANSLATE_NOOP("ParamsDatasheetExport", "UL label number"), 0,
     "ul-label-nr", TorvanekData::UL_LABEL_NO, false, Group::AlwaysShown},

    {"Assembly1LE", "Assembly1Label", QT_TRANSLATE_NOOP("ParamsDatasheetExport", "Station"), 1, "assembly-1",
     TorvanekData::ASSEMBLY_STEP_1, false, Group::AlwaysShown},
    {"Assembly2LE", "Assembly2Label", QT_TRANSLATE_NOOP("ParamsDatasheetExport", "Station"), 2, "assembly-2",
     TorvanekData::ASSEMBLY_STEP_2, false, Group::AlwaysShown},
    {"Assembly3LE", "Assembly3Label", QT_TRANSLATE_NOOP("ParamsDatasheetExport", "Station"), 3, "assembly-3",
     TorvanekData::ASSEMBLY_STEP_3, false, Group::AlwaysShown},
    {"Assembly4LE", "Assembly4Label", QT_TRANSLATE_NOOP("ParamsDatasheetExport", "Station"), 4, "assembly-4",
     TorvanekData::ASSEMBLY_STEP_4, false, Group::AlwaysShown},
    {"AssemblyBbCbLE", "AssemblyBbCbLabel", QT_TRANSLATE_NOOP("ParamsDatasheetExport", "Engine BB/CB"), 0,
     "assembly-bb-cb", TorvanekData::ASSEMBLY_ENGINE_BB_CB, false, Group::AlwaysShown},
    {"AssemblyBgLE", "AssemblyBgLabel", QT_TRANSLATE_NOOP("ParamsDatasheetExport", "Engine BG"), 0,
     "assembly-bg", TorvanekData::ASSEMBLY_ENGINE_BG, false, Group::AlwaysShown},

    {"HMI_SN_LE", "HMI_SN_Label", QT_TRANSLATE_NOOP("ParamsDatasheetExport", "HMI-S/N"), 0, "hmi-serien-nr",
     TorvanekData::HMI_SERIAL_NO, false, Group::AlwaysShown},

    {"CbLeftEngineNoLE", "CbLeftEngineNoLabel", QT_TRANSLATE_NOOP("ParamsDatasheetExport", "CB Left Engine-no."),
     0, "ow-links-motor-nr", TorvanekData::CB_LEFT_ENGINE_NO, true, Group::AlwaysShown},
    {"CbLeftEncoderNoLE", "CbLeftEncoderNoLabel",
     QT_TRANSLATE_NOOP("ParamsDatasheetExport", "CB Left Encoder-no."), 0, "ow-links-drehgeber-nr",
     TorvanekData::CB_LEFT_ENCODER_NO, false, Group::AlwaysShown},
    {"CbLeftDriveNoLE", "CbLeftDriveNoLabel", QT_TRANSLATE_NOOP("ParamsDatasheetExport", "CB Left Drive-no."), 0,
     "ow-links-drive-nr", TorvanekData::CB_LEFT_DRIVE_NO, false, Group::AlwaysShown},
    {"CbRightEngineNoLE", "CbRightEngineNoLabel",
     QT_TRANSLATE_NOOP("ParamsDatasheetExport", "CB Right Engine-no."), 0, "ow-rechts-motor-nr",
     TorvanekData::CB_RIGHT_ENGINE_NO, true, Group::CbRight},
    {"CbRightEncoderNoLE", "CbRightEncoderNoLabel",
     QT_TRANSLATE_NOOP("ParamsDatasheetExport", "CB Right Encoder-no."), 0, "ow-rechts-drehgeber-nr",
     TorvanekData::CB_RIGHT_ENCODER_NO, false, Group::CbRight},
    {"CbRightDriveNoLE", "CbRightDriveNoLabel", QT_TRANSLATE_NOOP("ParamsDatasheetExport", "CB Right Drive-no."),
     0, "ow-rechts-drive-nr", TorvanekData::CB_RIGHT_DRIVE_NO, false, Group::CbRight},
    {"CbAdjLeftEngineNoLE", "CbAdjLeftEngineNoLabel",
     QT_TRANSLATE_NOOP("ParamsDatasheetExport", "CB Adjustment Left Engine-no."), 0,
     "ow-verstellung-links-motor-nr", TorvanekData::CB_ADJ_LEFT_ENGINE_NO, false, Group::CbAdjustment},
    {"CbAdjRightEngineNoLE", "CbAdjRightEngineNoLabel",
     QT_TRANSLATE_NOOP("ParamsDatasheetExport", "CB Adjustment Right Engine-no."), 0,
     "ow-verstellung-rechts-motor-nr", TorvanekData::CB_ADJ_RIGHT_ENGINE_NO, false, Group::CbAdjustment},

    {"BbEngineNoLE", "BbEngineNoLabel", QT_TRANSLATE_NOOP("ParamsDatasheetExport", "BB Left Engine-no."), 0,
     "bw-links-motor-nr", TorvanekData::BB_LEFT_ENGINE_NO, true, Group::AlwaysShown},
    {"BbEncoderNoLE", "BbEncoderNoLabel", QT_TRANSLATE_NOOP("ParamsDatasheetExport", "BB Left Encoder-no."), 0,
     "bw-links-drehgeber-nr", TorvanekData::BB_LEFT_ENCODER_NO, false, Group::AlwaysShown},
    {"BbDriveNoLE", "BbDriveNoLabel", QT_TRANSLATE_NOOP("ParamsDatasheetExport", "BB Left Drive-no."), 0,
     "bw-links-drive-nr", TorvanekData::BB_LEFT_DRIVE_NO, false, Group::AlwaysShown},
    {"BbRightEngineNoLE", "BbRightEngineNoLabel",
     QT_TRANSLATE_NOOP("ParamsDatasheetExport", "BB Right Engine-no."), 0, "bw-rechts-motor-nr",
     TorvanekData::BB_RIGHT_ENGINE_NO, true, Group::BbRight},
    {"BbRightEncoderNoLE", "BbRightEncoderNoLabel",
     QT_TRANSLATE_NOOP("ParamsDatasheetExport", "BB Right Encoder-no."), 0, "bw-rechts-drehgeber-nr",
     TorvanekData::BB_RIGHT_ENCODER_NO, false, Group::BbRight},
    {"BbRightDriveNoLE", "BbRightDriveNoLabel", QT_TRANSLATE_NOOP("ParamsDatasheetExport", "BB Right Drive-no."),
     0, "bw-rechts-drive-nr", TorvanekData::BB_RIGHT_DRIVE_NO, false, Group::BbRight},
    {"BbAdjLeftEngineNoLE", "BbAdjLeftEngineNoLabel",
     QT_TRANSLATE_NOOP("ParamsDatasheetExport", "BB Adjustment Left Engine-no."), 0,
     "bw-verstellung-links-motor-nr", TorvanekData::BB_ADJ_LEFT_ENGINE_NO, false, Group::BbAdjustment},
    {"BbAdjRightEngineNoLE", "BbAdjRightEngineNoLabel",
     QT_TRANSLATE_NOOP("ParamsDatasheetExport", "BB Adjustment Right Engine-no."), 0,
     "bw-verstellung-rechts-motor-nr", TorvanekData::BB_ADJ_RIGHT_ENGINE_NO, false, Group::BbAdjustment},

    {"BgLeftEngineNoLE", "BgLeftEngineNoLabel", QT_TRANSLATE_NOOP("ParamsDatasheetExport", "BG Left Engine-no."),
     0, "ta-links-motor-nr", TorvanekData::BG_LEFT_ENGINE_NO, false, Group::AlwaysShown},
    {"BgRightEngineNoLE", "BgRightEngineNoLabel",
     QT_TRANSLATE_NOOP("ParamsDatasheetExport", "BG Right Engine-no."), 0, "ta-rechts-motor-nr",
     TorvanekData::BG_RIGHT_ENGINE_NO, false, Group::BgRight},
};

// Entry 0 belongs to the first free-text editor and entry 1 to the second; eventFilter() pairs
// them by index.
const char *const c_additionalInformationKeys[] = {"additionalInformation1", "additionalInformation2"};

// Made once: every emptied field shares one, every filled one the other.
const QString &borderStyle(bool negative)
{
    // The strings are built at the first call, not during static initialisation, so they do not
    // depend on the Style colours being initialised before this file's own globals.
    static const QString red = QStringLiteral("border: 2px solid %1;").arg(Style::RED_2.name());
    static const QString green = QStringLiteral("border: 2px solid %1;").arg(Style::GREEN.name());
    return negative ? red : green;
}

// Room for a fingertip on the fields and the voltage choice.
constexpr int c_fieldHeight = 44;

// Builds a label text: "Station" with 1 becomes "Station 1:", "HMI-S/N" with 0 becomes "HMI-S/N:".
// The page's own tr() is used because the table marks its texts for that context; another context
// would not find the translations.
QString numbered(const char *text, int number)
{
    const QString translated = ParamsDatasheetExport::tr(text);
    return number > 0 ? translated + QLatin1Char(' ') + QString::number(number) + QLatin1Char(':')
                      : translated + QLatin1Char(':');
}

} // namespace

// The order matters here. createUi() creates the widgets and connects the voltage box, so filling
// that box already reaches the assembly; the identity is then read from the parameters, and only
// after that are the texts set, since they include the messages about missing machine data.
ParamsDatasheetExport::ParamsDatasheetExport(const DataProviders &providers, machine::MachineNodeBase &node,
                                             const ScreenContext &context, QWidget *parent)
    : TransferPage(context, parent)
    , _providers(providers)
    , _assembly(node)
{
    setObjectName(QStringLiteral("ParamsDatasheetExport"));
    // The page's BLUE_5 is for captions; what was typed reads in dark BLUE
    // on the fields' WHITE.
    setStyleSheet(QStringLiteral("QLineEdit, QTextEdit { color: %1; }").arg(Style::BLUE.name()));
    createUi();
    _pathBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The first item becomes current and so sets the voltage input for the
    // moment; the parameters set it right below.
    _voltage->addItems({QStringLiteral("230"), QStringLiteral("400")});
    _voltage->setCurrentIndex(0);
    connect(_startButton, &QAbstractButton::clicked, this, &ParamsDatasheetExport::exportDatasheet);
    connect(_explorerButton, &QAbstractButton::clicked, this, &ParamsDatasheetExport::openExplorer);
    // Without a parameter store the assembly keeps the identity it was constructed with.
    if (const auto store = _providers.parameterProvider())
        _assembly.setMachineIdentity(store->parameters());
    // The language ending is added later, when a folder is chosen or the language is switched.
    _fileName = DataSheetAssembly::bareFileName(_assembly.machineIdentity());
    // Ends in showMissingData(), which reads the identity, so it has to come after
    // setMachineIdentity().
    setLanguageResources();
    checkManuals();
}

ParamsDatasheetExport::~ParamsDatasheetExport() = default;

// Creates all fields from the table first, so that the groups can then pick them by index. The
// groups are built in display order, which is also the order of their titles in
// setLanguageResources(). The signal connections for the fields come last, when the list no longer
// grows.
void ParamsDatasheetExport::createUi()
{
    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    auto *tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("TAB_DataSheet"));
    mainLayout->addWidget(tab);
    auto *tabLayout = new QVBoxLayout(tab);
    tabLayout->setContentsMargins(0, 0, 0, 0);

    auto *content = new QFrame;
    content->setObjectName(QStringLiteral("FR_DataSheet"));
    auto *contentLayout = new QVBoxLayout(content);
    tabLayout->addWidget(PavrikScroller().setupScrollArea(tab, content, nullptr));

    for (const Row &row : c_rows) {
        Field field;
        field.edit = new SignalLineEdit(content);
        field.edit->setObjectName(QLatin1String(row.editor));
        // Filled through the entry dialog only: nothing is typed in place.
        field.edit->setRevertToInitialText(false);
        // Without focus no keyboard input reaches the field; a tap is caught by eventFilter()
        // instead.
        field.edit->setFocusPolicy(Qt::NoFocus);
        field.edit->setMinimumHeight(c_fieldHeight);
        field.label = new QLabel(content);
        field.label->setObjectName(QLatin1String(row.label));
        field.labelText = row.text;
        // Decoded as UTF-8 because one key, "maschinen-prüf-nr", contains a letter outside ASCII.
        field.key = QString::fromUtf8(row.key);
        field.tag = row.tag;
        field.trims = row.trims;
        field.group = row.group;
        // Every key gets an empty entry at once, so machineInputData() also returns the rows that
        // were never filled.
        _inputs.insert(field.key, QString());
        _fields.append(field);
    }
    for (const char *key : c_additionalInformationKeys)
        _inputs.insert(QLatin1String(key), QString());

    // What the sheet lacks of the machine's data comes first, where it is
    // read before anything is typed.
    _missingData = new QLabel(content);
    _missingData->setObjectName(QStringLiteral("LB_MissingMachineData"));
    _missingData->setWordWrap(true);
    _missingData->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(Style::RED_2.name()));
    _missingData->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    _missingData->hide();
    contentLayout->addWidget(_missingData);

    // General: the machine line, three rows, the voltage, the edit button.
    QGroupBox *general = createGroup(content, "GB_DataSheetGeneral", c_generalRows, c_generalCount);
    // The cast holds because createGroup() gives each group a QGridLayout.
    auto *generalGrid = static_cast<QGridLayout *>(general->layout());
    _infoLabel = new QLabel(general);
    _infoLabel->setObjectName(QStringLiteral("InfoLabel"));
    _infoLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    generalGrid->addWidget(_infoLabel, 0, 0, 1, 2);
    _voltageLabel = new QLabel(general);
    _voltageLabel->setObjectName(QStringLiteral("MachineVoltageLabel"));
    _voltageLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    _voltage = new QComboBox(general);
    _voltage->setObjectName(QStringLiteral("MachineVoltageCB"));
    _voltage->setMinimumHeight(c_fieldHeight);
    auto *unit = new QLabel(QStringLiteral("V"), general);
    unit->setObjectName(QStringLiteral("MachineVoltageUnitLabel"));
    unit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *voltageRow = new QHBoxLayout;
    voltageRow->setObjectName(QStringLiteral("MachineVoltageCBLayout"));
    voltageRow->addWidget(_voltage);
    voltageRow->addWidget(unit);
    // Row 0 is the machine line and rows 1 to 3 are the fields, so the voltage takes row 4 and the
    // button row 5. These numbers must move along if c_generalCount changes.
    generalGrid->addWidget(_voltageLabel, 4, 0);
    generalGrid->addLayout(voltageRow, 4, 1);
    addEditButton(generalGrid, 5, DataSheetDialog::GeneralPage);
    contentLayout->addWidget(general);

    auto *information = new QGroupBox(content);
    information->setObjectName(QStringLiteral("GB_DataSheetAdditionalInformation"));
    auto *informationGrid = new QGridLayout(information);
    informationGrid->setObjectName(QStringLiteral("GB_DataSheetAdditionalInformationLayout"));
    for (int index = 0; index < 2; ++index) {
        _additionalInformationLabels[index] = new QLabel(information);
        _additionalInformationLabels[index]->setObjectName(
            QStringLiteral("AdditionalInformation%1Label").arg(index + 1));
        _additionalInformation[index] = new QTextEdit(information);
        _additionalInformation[index]->setObjectName(QStringLiteral("AdditionalInformation%1Editor").arg(index + 1));
        // Read-only, as the text is entered through the dialog opened by entryForFreeText().
        _additionalInformation[index]->setReadOnly(true);
        _additionalInformation[index]->setFixedHeight(3 * c_fieldHeight);
        // A text edit receives its mouse presses on the viewport, so the filter is installed
        // there; on the editor itself it would miss the taps.
        _additionalInformation[index]->viewport()->installEventFilter(this);
        informationGrid->addWidget(_additionalInformationLabels[index], index, 0);
        informationGrid->addWidget(_additionalInformation[index], index, 1);
    }
    informationGrid->setColumnStretch(0, 1);
    informationGrid->setColumnStretch(1, 3);
    // This group is not made by createGroup(), so it is added by hand. It must come second,
    // because setLanguageResources() gives out the titles by position.
    _groups.append(information);
    contentLayout->addWidget(information);

    contentLayout->addWidget(createGroup(content, "GB_DataSheetAssembly", c_assemblyRows, c_assemblyCount));

    QGroupBox *control = createGroup(content, "GB_DataSheetControl", c_controlRows, c_controlCount);
    // The single control field occupies row 0, so the button goes to row 1.
    addEditButton(static_cast<QGridLayout *>(control->layout()), 1, DataSheetDialog::ControlPage);
    contentLayout->addWidget(control);

    // Drives: each beam's rows with the button of its dialog page below.
    QGroupBox *drives = createGroup(content, "GB_DataSheetDrives", c_driveRows, 0);
    auto *drivesGrid = static_cast<QGridLayout *>(drives->layout());
    const struct
    {
        int count;
        DataSheetDialog::DataSheetPage page;
    } beams[] = {{c_cbCount, DataSheetDialog::DrivesCbPage},
                 {c_bbCount, DataSheetDialog::DrivesBbPage},
                 {c_bgCount, DataSheetDialog::DrivesBgPage}};
    // fieldIndex runs through the table, while gridRow counts the buttons as well. The CB fields
    // 10 to 17 fill grid rows 0 to 7 with the button in row 8; the BB fields 18 to 25 fill rows 9
    // to 16 with the button in 17; the BG fields 26 and 27 fill rows 18 and 19 with the button in
    // 20.
    int fieldIndex = c_driveRows;
    int gridRow = 0;
    for (const auto &beam : beams) {
        for (int row = 0; row < beam.count; ++row, ++fieldIndex, ++gridRow) {
            drivesGrid->addWidget(_fields[fieldIndex].label, gridRow, 0);
            drivesGrid->addWidget(_fields[fieldIndex].edit, gridRow, 1);
        }
        addEditButton(drivesGrid, gridRow++, beam.page);
    }
    contentLayout->addWidget(drives);

    _manuals = new QGroupBox(content);
    _manuals->setObjectName(QStringLiteral("GB_Manuals"));
    auto *manualsGrid = new QGridLayout(_manuals);
    manualsGrid->setObjectName(QStringLiteral("GL_ManualsLayout"));
    const char *const manualNames[][2] = {{"LB_CircuitDiagram", "LE_CircuitDiagram"},
                                          {"LB_ManualMachine", "LE_ManualMachine"},
                                          {"LB_ManualPavrik", "LE_ManualPavrik"}};
    // Pointers to the members, so that the loop can store each new line edit in its own member.
    // The order must match manualNames and the label texts in setLanguageResources().
    QLineEdit **manualFields[] = {&_circuitDiagram, &_manualMachine, &_manualPavrik};
    for (int row = 0; row < 3; ++row) {
        _manualLabels[row] = new QLabel(_manuals);
        _manualLabels[row]->setObjectName(QLatin1String(manualNames[row][0]));
        *manualFields[row] = new QLineEdit(_manuals);
        (*manualFields[row])->setObjectName(QLatin1String(manualNames[row][1]));
        (*manualFields[row])->setMinimumHeight(c_fieldHeight);
        (*manualFields[row])->installEventFilter(this);
        manualsGrid->addWidget(_manualLabels[row], row, 0);
        manualsGrid->addWidget(*manualFields[row], row, 1);
    }
    manualsGrid->setColumnStretch(0, 1);
    manualsGrid->setColumnStretch(1, 3);
    // Must be the last group added, as "Manuals" is the last title.
    _groups.append(_manuals);
    contentLayout->addWidget(_manuals);

    // The bottom row scrolls with the form, below its last group.
    _explorerButton = setUpExplorerButton();
    _explorerButton->setObjectName(QStringLiteral("BTN_Explorer"));
    _startButton = setUpStartButton();
    _startButton->setObjectName(QStringLiteral("BTN_Start"));
    _pathBox = new QTextEdit(content);
    _pathBox->setObjectName(QStringLiteral("LB_DataSheetDirectory"));
    _pathBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Only the folder choice writes the path: a typed one could name any file.
    _pathBox->setReadOnly(true);
    _pathBox->setFocusPolicy(Qt::NoFocus);
    _german = new QRadioButton(QStringLiteral("DE"), content);
    _german->setObjectName(QStringLiteral("RB_GER"));
    // Checked before the signals are connected, so setDatasheetLanguage() does not run while the
    // form is still being built. The two buttons share a parent, which makes them exclude each
    // other.
    _german->setChecked(true);
    _english = new QRadioButton(QStringLiteral("EN"), content);
    _english->setObjectName(QStringLiteral("RB_ENG"));
    auto *languages = new QVBoxLayout;
    languages->setObjectName(QStringLiteral("dataSheetLanguageSelectionLayout"));
    languages->addWidget(_german);
    languages->addWidget(_english);
    auto *bottom = new QGridLayout;
    bottom->setObjectName(QStringLiteral("dataSheetBottomButtonLayout"));
    bottom->addWidget(_explorerButton, 0, 0);
    bottom->addWidget(_pathBox, 0, 1);
    bottom->addWidget(_startButton, 0, 2);
    bottom->addLayout(languages, 0, 3);
    bottom->setColumnStretch(0, 1);
    bottom->setColumnStretch(1, 3);
    contentLayout->addLayout(bottom);

    // A change of language toggles both buttons, one off and one on, so the slot runs twice for
    // one tap and has to bear that.
    connect(_german, &QRadioButton::toggled, this, &ParamsDatasheetExport::setDatasheetLanguage);
    connect(_english, &QRadioButton::toggled, this, &ParamsDatasheetExport::setDatasheetLanguage);
    // Connected before the constructor adds the items, so that the first item becoming current is
    // already passed on to the assembly.
    connect(_voltage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ParamsDatasheetExport::cbMachineVoltageUpdated);
    // The lambda captures the index, not a pointer to the entry. Each change of a text, by dialog,
    // record or clear(), thus ends in fieldUpdated() for that field.
    for (int index = 0; index < _fields.size(); ++index) {
        connect(_fields[index].edit, &QLineEdit::textChanged, this, [this, index]() { fieldUpdated(index); });
        _fields[index].edit->installEventFilter(this);
    }
}

// Builds a titled box with a two-column grid and puts fieldCount fields into it, starting at index
// firstField of _fields; those fields must exist by then. The box is also appended to _groups, so
// the order of calls decides which title it gets.
QGroupBox *ParamsDatasheetExport::createGroup(QWidget *parent, const char *objectName, int firstField,
                                              int fieldCount)
{
    auto *group = new QGroupBox(parent);
    group->setObjectName(QLatin1String(objectName));
    auto *grid = new QGridLayout(group);
    grid->setObjectName(QLatin1String(objectName) + QStringLiteral("Layout"));
    // The general group keeps row 0 for the machine line.
    const int firstRow = firstField == c_generalRows ? 1 : 0;
    for (int row = 0; row < fieldCount; ++row) {
        grid->addWidget(_fields[firstField + row].label, firstRow + row, 0);
        grid->addWidget(_fields[firstField + row].edit, firstRow + row, 1);
    }
    grid->setColumnStretch(0, 1);
    // The input column gets three times the stretch of the label column.
    grid->setColumnStretch(1, 3);
    _groups.append(group);
    return group;
}

// Places the button in the input column of the given row. The page is captured by value, so each
// button opens the dialog at its own page.
void ParamsDatasheetExport::addEditButton(QGridLayout *grid, int row, DataSheetDialog::DataSheetPage page)
{
    PavrikToolButton *button = setUpEditButton();
    // Read with the page value as index, so the names must stand in the order of DataSheetPage.
    static const char *const names[] = {"BTN_EditGeneral", "BTN_EditControl", "BTN_EditDrivesCb",
                                        "BTN_EditDrivesBb", "BTN_EditDrivesBg"};
    button->setObjectName(QLatin1String(names[page]));
    auto *cell = new QHBoxLayout;
    cell->addWidget(button, 0, Qt::AlignRight);
    grid->addLayout(cell, row, 1);
    connect(button, &QAbstractButton::clicked, this, [this, page]() { onDataSheetEditorOpen(page); });
}

// Sets each text anew, so it can be called again after a change of language. It needs the widgets
// from createUi() and as many titles as there are groups.
void ParamsDatasheetExport::setLanguageResources()
{
    _explorerButton->setText(tr("Select directory"));
    _startButton->setText(tr("Export datasheet"));
    // In the order in which createUi() fills _groups. QT_TR_NOOP only marks the texts; the
    // translation is done in the loop below.
    const char *const titles[] = {QT_TR_NOOP("General"),  QT_TR_NOOP("Additional information"),
                                  QT_TR_NOOP("Assembly"), QT_TR_NOOP("Controls"),
                                  QT_TR_NOOP("Drives"),   QT_TR_NOOP("Manuals")};
    for (int index = 0; index < _groups.size(); ++index)
        _groups[index]->setTitle(tr(titles[index]));
    // Field and table row share the index, which is how the number for the label is found:
    // "Station" appears four times and differs only in that number.
    for (int index = 0; index < _fields.size(); ++index)
        _fields[index].label->setText(numbered(_fields[index].labelText, c_rows[index].number));
    _voltageLabel->setText(tr("Operating voltage") + QLatin1Char(':'));
    for (int index = 0; index < 2; ++index)
        _additionalInformationLabels[index]->setText(
            tr("Additional information") + QLatin1Char(' ') + QString::number(index + 1) + QLatin1Char(':'));
    _manualLabels[0]->setText(tr("Circuit Diagram") + QLatin1Char(':'));
    _manualLabels[1]->setText(tr("Machine Manual") + QLatin1Char(':'));
    _manualLabels[2]->setText(tr("Pavrik Manual") + QLatin1Char(':'));
    // The messages are translated texts as well and are therefore put together again.
    showMissingData();
}

// Collects one line for each gap in the machine's data and hides the label when there is none. It
// works on what the assembly holds at the moment, so it has to be called after each refresh, as
// showEvent() and initTorvanekData() do.
void ParamsDatasheetExport::showMissingData()
{
    const DataSheetAssembly::MachineIdentity &machine = _assembly.machineIdentity();
    QStringList missing;
    // toInt() gives 0 for text that is not a number, so an empty, an unreadable and a negative
    // number all count as missing.
    if (machine.machineNo.toInt() <= 0)
        missing << tr("No machine number is set (parameter 908).");
    if (machine.year.toInt() <= 0)
        missing << tr("No year of manufacture is set (parameter 909).");
    const QString catalogue = _assembly.catalogueFileName();
    switch (_assembly.catalogue()) {
    case DataSheetAssembly::Catalogue::NoVoltage:
        missing << tr("No connection voltage is set (parameter 911), so the sheet holds no data from the machine "
                      "catalogue.");
        break;
    case DataSheetAssembly::Catalogue::NoFile:
        missing << tr("The machine catalogue \"%1\" is missing or cannot be read, so the sheet holds no data "
                      "from it.")
                       .arg(catalogue);
        break;
    case DataSheetAssembly::Catalogue::NoRecord:
        missing << tr("The machine catalogue \"%1\" holds no record of this machine, so the sheet holds no "
                      "data from it.")
                       .arg(catalogue);
        break;
    // Neither state adds a line. Listing them instead of using a default lets the compiler warn
    // when a new state is added to the enum.
    case DataSheetAssembly::Catalogue::NotRead:
    case DataSheetAssembly::Catalogue::Found:
        break;
    }
    _missingData->setText(missing.join(QLatin1Char('\n')));
    _missingData->setVisible(!missing.isEmpty());
}

// Runs at each change of a field's text, whatever caused it, and keeps _inputs and the border in
// step with it: red for empty, green for filled.
void ParamsDatasheetExport::fieldUpdated(int index)
{
    Field &field = _fields[index];
    QString text = field.edit->text();
    if (field.trims) {
        // The cut text goes back into the field, which calls this method again from within
        // setText(). The nesting ends there, because setText() with an unchanged text emits no
        // textChanged.
        text = DataSheetAssembly::inputText(field.key, text);
        // Runs this once more when the text changed; that run cuts nothing.
        field.edit->setText(text);
    }
    _inputs[field.key] = text;
    updateStyleSheet(field.edit, text.isEmpty());
}

// The box lists bare numbers while the assembly expects the unit: "400" becomes "400V". The
// readers of that text take the last character off again before they call selectVoltage().
void ParamsDatasheetExport::cbMachineVoltageUpdated()
{
    _assembly.setVoltageText(_voltage->currentText() + QLatin1Char('V'));
}

void ParamsDatasheetExport::updateStyleSheet(SignalLineEdit *element, bool negativeStatus)
{
    element->setStyleSheet(borderStyle(negativeStatus));
}

// Hides label and input together. The text of a hidden row is not cleared: it stays in _inputs and
// is still part of machineInputData().
void ParamsDatasheetExport::setRowsVisible(RowGroup group, bool enabled)
{
    for (const Field &field : qAsConst(_fields)) {
        if (field.group == group) {
            field.label->setVisible(enabled);
            field.edit->setVisible(enabled);
        }
    }
}

// Like the four methods below, this shows or hides the rows of one group and does not disable
// them. showEvent() calls all five with flags derived from the parameters.
void ParamsDatasheetExport::enableCbRightEditors(bool enabled)
{
    setRowsVisible(CbRight, enabled);
}

void ParamsDatasheetExport::enableBbRightEditors(bool enabled)
{
    setRowsVisible(BbRight, enabled);
}

void ParamsDatasheetExport::enableBgRightEditors(bool enabled)
{
    setRowsVisible(BgRight, enabled);
}

void ParamsDatasheetExport::enableCbAdjEditors(bool enabled)
{
    setRowsVisible(CbAdjustment, enabled);
}

void ParamsDatasheetExport::enableBbAdjEditors(bool enabled)
{
    setRowsVisible(BbAdjustment, enabled);
}

// Returns a copy of the collected texts with the voltage added under its own key. The voltage
// comes from the assembly and not from the combo box, so it includes the unit.
QMap<QString, QString> ParamsDatasheetExport::machineInputData() const
{
    QMap<QString, QString> inputs = _inputs;
    inputs.insert(QStringLiteral("maschinen-spannung"), _assembly.voltageText());
    return inputs;
}

// Fills the form from a record. Setting a field's text runs fieldUpdated(), so the border and the
// entry in _inputs follow, and motor numbers are cut on the way.
void ParamsDatasheetExport::setMachineInputData(const TorvanekData &data)
{
    for (const Field &field : qAsConst(_fields))
        field.edit->setText(data.at(field.tag));
    QString voltage = data.at(TorvanekData::OPERATING_VOLTAGE);
    // Takes off the unit, "230V" becomes "230", to match the items of the box. An empty text stays
    // empty.
    voltage.chop(1);
    selectVoltage(voltage);
    _additionalInformation[0]->setPlainText(data.at(TorvanekData::ADDITIONAL_INFO_1));
    _additionalInformation[1]->setPlainText(data.at(TorvanekData::ADDITIONAL_INFO_2));
}

// A voltage that is not among the items, an empty one included, leaves the current choice alone. A
// change of the index goes on to cbMachineVoltageUpdated(), which writes the voltage with its unit
// to the assembly.
void ParamsDatasheetExport::selectVoltage(QString voltageText)
{
    const int index = _voltage->findText(voltageText);
    if (index >= 0)
        _voltage->setCurrentIndex(index);
}

// Looks for the manuals at each call but builds the record only while the assembly has none, so a
// later call does not wipe what has been entered.
void ParamsDatasheetExport::initTorvanekData()
{
    checkManuals();
    if (_assembly.recordBuilt())
        return;
    // Clearing a filled field runs fieldUpdated(), which empties its entry in _inputs before
    // machineInputData() is read below.
    for (const Field &field : qAsConst(_fields))
        field.edit->clear();
    for (QTextEdit *editor : _additionalInformation)
        editor->clear();
    const auto store = _providers.parameterProvider();
    // Without a store the record is built from an empty parameter container.
    _assembly.buildRecord(store ? store->parameters() : ParameterContainer(), machineInputData());
    // Building the record may change what the assembly knows of the catalogue, so the messages are
    // renewed.
    showMissingData();
}

// Parameters can change while another page is open, so the machine line, the messages, the file
// name, the voltage and the visible rows are worked out again each time the page is shown.
void ParamsDatasheetExport::showEvent(QShowEvent *event)
{
    // The group has to exist all the same: setLanguageResources() and checkManuals() write to its
    // labels and fields without a null check.
    _manuals->setVisible(false);
    const auto store = _providers.parameterProvider();
    const ParameterContainer parameters = store ? store->parameters() : ParameterContainer();
    // Parameters, diagnostics and firmware always; the catalogue only for
    // another machine or voltage.
    _assembly.refresh(parameters);
    // Taken after the refresh, so that the lines below see the new values.
    const DataSheetAssembly::MachineIdentity &machine = _assembly.machineIdentity();
    _infoLabel->setText(DataSheetAssembly::infoText(machine));
    showMissingData();
    // Starts again from the bare name, as another machine may be set by now. The language ending
    // comes back with the next choice of folder or language.
    _fileName = DataSheetAssembly::bareFileName(machine);
    // A copy, because chop() changes the string and the identity must keep its unit.
    QString voltage = machine.voltageText;
    voltage.chop(1);
    selectVoltage(voltage);

    // Decided by the parameters alone; what the fields contain plays no part.
    const DataSheetAssembly::DriveRows rows = DataSheetAssembly::driveRows(parameters);
    enableCbRightEditors(rows.cbRight);
    enableBbRightEditors(rows.bbRight);
    enableBgRightEditors(rows.bgRight);
    enableCbAdjEditors(rows.cbAdjustment);
    enableBbAdjEditors(rows.bbAdjustment);
    TransferPage::showEvent(event);
}

// Hands the record to the dialog and returns at once, as show() does not wait. The edited data
// come back through onDataSheetEditorClose().
void ParamsDatasheetExport::onDataSheetEditorOpen(DataSheetDialog::DataSheetPage page)
{
    // Made at the first edit: its five pages are a good part of what the
    // Parameter screen would otherwise build at start-up.
    if (!_dialog) {
        _dialog = new DataSheetDialog(context().panelSize(), this);
        // Connected only where the dialog is created. Done at each opening, the connections would
        // add up and one closing would run the slot several times.
        connect(_dialog, &QDialog::finished, this, &ParamsDatasheetExport::onDataSheetEditorClose);
    }
    // The form's present texts go to the assembly before its record is read for the dialog.
    _assembly.setInputs(machineInputData());
    _dialog->setTorvanekData(_assembly.record());
    _dialog->setPage(page);
    _dialog->show();
}

// Runs for each way of closing. The record is stored in the assembly first and then written into
// the form from there, so both hold the same data.
void ParamsDatasheetExport::onDataSheetEditorClose(int result)
{
    Q_UNUSED(result)
    // After Cancel the dialog gives back the record it was handed.
    _assembly.setRecord(_dialog->torvanekData());
    setMachineInputData(_assembly.record());
    _dialog->hide();
}

// No filter is given, since a folder is wanted. A cancelled choice leaves the path and the start
// button as they were.
void ParamsDatasheetExport::openExplorer()
{
    const Choice choice = choose(ChooseDirectory, QString());
    if (choice.accepted && !choice.directory.isEmpty())
        setDataSheetDirectory(choice.directory);
}

// A new width can wrap the path differently and so change its height, which is why the margin is
// calculated again.
void ParamsDatasheetExport::resizeEvent(QResizeEvent *event)
{
    TransferPage::resizeEvent(event);
    centrePath();
}

// Has to be called after each change of the path or of the box size, because the margin is
// calculated for one text and one size. With a viewport 100 high, a document 40 high and a margin
// of 4, the room is 60 and the top margin becomes 4 + 30 = 34.
void ParamsDatasheetExport::centrePath()
{
    // A text edit knows no vertical alignment: a top margin of half the
    // room the text leaves puts it in the middle of the box.
    QTextDocument *document = _pathBox->document();
    QTextFrame *root = document->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    // Goes back to the plain margin before measuring. Otherwise the margin of the previous call
    // would count as part of the text height and the room would come out too small.
    format.setTopMargin(document->documentMargin());
    root->setFrameFormat(format);
    // Sets the wrap width first, since the height read next depends on the number of lines.
    document->setTextWidth(_pathBox->viewport()->width());
    const qreal room = _pathBox->viewport()->height() - document->size().height();
    // A text higher than the box gives a negative room, for example 100 - 120 = -20; the lower
    // bound of 0 then keeps the plain margin instead of pushing the text out at the top.
    format.setTopMargin(document->documentMargin() + std::max<qreal>(0, room / 2));
    root->setFrameFormat(format);
}

// Puts together the full target path, which the export later reads back from the box. An empty
// folder is ignored, as it would give a path directly below the root.
void ParamsDatasheetExport::setDataSheetDirectory(const QString &directory)
{
    if (directory.isEmpty())
        return;
    _fileName = DataSheetAssembly::withLanguageEnding(_fileName, german());
    _pathBox->setPlainText(directory + QLatin1Char('/') + _fileName);
    centrePath();
    // A target path exists from here on, so the export can be started.
    _startButton->setEnabled(true);
}

// The English button alone decides, so German applies whenever English is not checked.
bool ParamsDatasheetExport::german() const
{
    return !_english->isChecked();
}

// Changes the ending both in the shown path and in _fileName, so that the two stay in step. Before
// a folder is chosen the box is empty and stays so; only the name is changed.
void ParamsDatasheetExport::setDatasheetLanguage()
{
    const QString path = _pathBox->toPlainText();
    if (!path.isEmpty())
        _pathBox->setPlainText(DataSheetAssembly::withLanguageEnding(path, german()));
    centrePath();
    _fileName = DataSheetAssembly::withLanguageEnding(_fileName, german());
}

// Uses the parameters and inputs as they are at the press, not those from when the page was shown.
void ParamsDatasheetExport::exportDatasheet()
{
    const auto store = _providers.parameterProvider();
    // The result has three states: true and false each bring up their message, while an empty
    // optional ends without one.
    const std::optional<bool> written =
        _assembly.exportSheet(_pathBox->toPlainText(), store ? store->parameters() : ParameterContainer(),
                              machineInputData(), german());
    if (written)
        ConfirmationDialog::message(DataSheetAssembly::exportMessage(*written));
}

void ParamsDatasheetExport::checkManuals()
{
    // A manual on a stick that is not plugged in keeps its setting; only its
    // field stays empty until the file is there again.
    const PavrikSettings settings;
    // Paths and fields are paired by index, so both arrays must keep the same order.
    const QString paths[] = {settings.manualPathCircuitDiagram(), settings.manualPathMachine(),
                             settings.manualPathPavrik()};
    QLineEdit *fields[] = {_circuitDiagram, _manualMachine, _manualPavrik};
    for (int index = 0; index < 3; ++index) {
        // An empty setting is ruled out before the disk is asked.
        const bool present = !paths[index].isEmpty() && QFile::exists(paths[index]);
        // Shows only the last part of the path: "/media/stick/plan.pdf" appears as "plan.pdf".
        fields[index]->setText(
            present ? paths[index].split(QLatin1Char('/'), Qt::SkipEmptyParts).constLast() : QString());
    }
}

// Turns a tap on a watched widget into the matching entry dialog. Returning true ends the event
// here, so the widget itself never sees the press; other events and other widgets are left to the
// base class.
bool ParamsDatasheetExport::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return TransferPage::eventFilter(watched, event);
    if (watched == _circuitDiagram || watched == _manualMachine || watched == _manualPavrik) {
        // The manuals are only shown here; a tap changes nothing.
        static_cast<QWidget *>(watched)->clearFocus();
        return true;
    }
    for (int index = 0; index < 2; ++index) {
        // Compared with the viewport, because that is where createUi() installed the filter.
        if (watched == _additionalInformation[index]->viewport()) {
            event->accept();
            entryForFreeText(_additionalInformation[index], QLatin1String(c_additionalInformationKeys[index]));
            return true;
        }
    }
    // Hidden rows need no test, since a hidden widget receives no mouse press.
    for (const Field &field : qAsConst(_fields)) {
        if (watched == field.edit) {
            event->accept();
            entryForField(field.edit);
            return true;
        }
    }
    return TransferPage::eventFilter(watched, event);
}

// Waits in exec() until the dialog is closed; on Cancel the editor and the stored text stay as
// they were.
void ParamsDatasheetExport::entryForFreeText(QTextEdit *editor, const QString &key)
{
    InputDialog entry(true, InputDialogBase::MultiLine, context().panelSize(), this);
    entry.setText(editor->toPlainText());
    if (entry.exec() != QDialog::Accepted)
        return;
    editor->setPlainText(entry.text());
    // Stored by hand, because no handler is connected to the text editors as there is for the line
    // edits.
    _inputs[key] = entry.text();
}

// Writes to the field alone. If the accepted text equals the old one, setText() emits nothing and
// no handler runs.
void ParamsDatasheetExport::entryForField(QLineEdit *field)
{
    InputDialog entry(true, InputDialogBase::SingleLine, context().panelSize(), this);
    entry.setText(field->text());
    // The field's handler stores (and for motor numbers cuts) the text.
    if (entry.exec() == QDialog::Accepted)
        field->setText(entry.text());
}
