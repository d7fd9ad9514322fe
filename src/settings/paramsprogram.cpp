/*
 * Builds the program settings page and keeps its fields, the settings and the managers behind them
 * in step. Tables of member pointers into the form let one loop or helper serve a whole group of
 * widgets. The constructor sets up and connects the tabs, showEvent() refreshes what may have
 * changed while the page was away, and changeCurrentTab() starts the manager of the chosen tab. An
 * edited value is checked, written through the settings service and read back for display. Where
 * code fills a widget, its signals are held back if they would count as the operator's choice.
 */
#include "settings/paramsprogram.h"

#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "core/pavrikversions.h"
#include "core/securestorage.h"
#include "core/settingsservice.h"
#include "core/translationloader.h"
#include "core/unittransformer.h"
#include "core/userrole.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/datetimedialog.h"
#include "dialogs/inputdialog.h"
#include "dialogs/passwordchangedialog.h"
#include "dialogs/rolechangedialog.h"
#include "explorer/filedialog.h"
#include "machine/controllerversions.h"
#include "machine/machinenodebase.h"
#include "material/materialprovider.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "screens/screencontext.h"
#include "settings/lanmanager.h"
#include "settings/networkdrive.h"
#include "settings/networkdrivehandler.h"
#include "settings/networkdrivemodel.h"
#include "settings/panelnetwork.h"
#include "settings/paramsprogramform.h"
#include "settings/wifimanager.h"
#include "settings/wirelessnetworkmodel.h"
#include "tool/itoolpersistentstorage.h"
#include "widgets/doublelineedit.h"
#include "widgets/doublevalidator.h"
#include "widgets/emptynotice.h"
#include "widgets/guiutilities.h"
#include "widgets/iconprovider.h"
#include "widgets/intlineedit.h"
#include "widgets/intvalidator.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/pressablelabel.h"
#include "widgets/style.h"
#include "widgets/switchbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHostAddress>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QNetworkInterface>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStringListModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

using Form = Ui_ParamsProgram;

// The languages the program speaks: the radio button and the flag button of
// each, and the name of its flag image.
const struct
{
    // The widgets are pointers to members of the form class, so the table can exist before a form
    // does; the page resolves one as (*_ui).*entry.radio.
    QLocale::Language language;
    QRadioButton *Form::*radio;
    QToolButton *Form::*flag;
    // The varying part of the resource name: "germany" becomes "germany-flag-icon-128.png" in
    // setupLanguageButtonIcon().
    const char *image;
} languages[] = {
    {QLocale::German, &Form::RB_German, &Form::BTN_German, "germany"},
    {QLocale::English, &Form::RB_English, &Form::BTN_English, "uk-usa"},
    {QLocale::Spanish, &Form::RB_Spanish, &Form::BTN_Spanish, "spain"},
    {QLocale::French, &Form::RB_French, &Form::BTN_French, "france"},
    {QLocale::Italian, &Form::RB_Italian, &Form::BTN_Italian, "italy"},
    {QLocale::Danish, &Form::RB_Danish, &Form::BTN_Danish, "denmark"},
    {QLocale::Finnish, &Form::RB_Finnish, &Form::BTN_Finnish, "finland"},
    {QLocale::Dutch, &Form::RB_Dutch, &Form::BTN_Dutch, "netherlands"},
    {QLocale::NorwegianBokmal, &Form::RB_Norwegian, &Form::BTN_Norwegian, "norway"},
    {QLocale::Swedish, &Form::RB_Swedish, &Form::BTN_Swedish, "sweden"},
    {QLocale::Polish, &Form::RB_Polish, &Form::BTN_Polish, "poland"},
    {QLocale::Russian, &Form::RB_Russian, &Form::BTN_Russian, "russia"},
    {QLocale::Turkish, &Form::RB_Turkish, &Form::BTN_Turkish, "turkey"},
    {QLocale::Slovak, &Form::RB_Slovakian, &Form::BTN_Slovakian, "slovakia"},
    {QLocale::Czech, &Form::RB_Czech, &Form::BTN_Czech, "czech-republic"},
};

// The tab buttons in id order, with their icons.
const struct
{
    QToolButton *Form::*button;
    Icon::Name icon;
} tabButtons[] = {
    {&Form::BTN_ParameterGeneral, Icon::ModeParameter}, {&Form::BTN_ParameterLanguage, Icon::Language},
    {&Form::BTN_ParameterDatabase, Icon::Data},         {&Form::BTN_ParameterExplorer, Icon::Folder},
    {&Form::BTN_ParameterInput, Icon::ModeGraphic},     {&Form::BTN_ParameterNetwork, Icon::FileNetwork},
    {&Form::BTN_ParameterJobData, Icon::CommandStart},  {&Form::BTN_ParameterDateTime, Icon::Clock},
};

// These are positions in tabButtons counted from 0: Input is the fifth entry, so 4, Network the
// sixth and Date/Time the eighth. changeCurrentTab() compares the button group's id with them, so
// moving a tab means changing the table, the form and these numbers together.
constexpr int InputTab = 4;
constexpr int NetworkTab = 5;
constexpr int DateTimeTab = 7;

// The wired connection's setting fields: the shown label, the line edit
// that holds the bare value, their stack and the field's name for the
// placeholder.
const struct
{
    // Page 0 of the stack is the one shown while no value is being edited; the entry code returns
    // to it with setCurrentIndex(0).
    QStackedWidget *Form::*stack;
    // The label may show a placeholder, the line edit holds none; the values sent to the LAN
    // manager are read from the edit.
    PressableLabel *Form::*label;
    QLineEdit *Form::*edit;
    const char *name;
} wiredValues[] = {
    {&Form::SW_IpV4AddressValue, &Form::LB_IpV4AddressValue, &Form::QLE_IpV4AddressValue,
     QT_TRANSLATE_NOOP("ParamsProgram", "Address")},
    {&Form::SW_IpV4NetmaskValue, &Form::LB_IpV4NetmaskValue, &Form::QLE_IpV4NetmaskValue,
     QT_TRANSLATE_NOOP("ParamsProgram", "Netmask")},
    {&Form::SW_IpV4GatewayValue, &Form::LB_IpV4GatewayValue, &Form::QLE_IpV4GatewayValue,
     QT_TRANSLATE_NOOP("ParamsProgram", "Gateway")},
};
// Indexes into wiredValues, and into the values array of updateWiredGui(). The three orders must
// stay the same, and the loop there runs from WiredAddress to WiredGateway, so these two have to
// remain first and last.
enum WiredValue { WiredAddress, WiredNetmask, WiredGateway };

// The values of a new network drive, with how each is entered.
const struct
{
    QStackedWidget *Form::*stack;
    PressableLabel *Form::*label;
    QLineEdit *Form::*edit;
    const char *name;
    // Passed to InputDialog when the value is entered. The three values that may be empty are
    // those the Add button does not ask for in onNetworkDriveValuesChanged().
    bool emptyAllowed;
    // The name, address and path dialogs stand alone, the others over the
    // page.
    bool overPage;
} driveValues[] = {
    {&Form::SW_NwdNameValue, &Form::LB_NwdNameValue, &Form::QLE_NwdNameValue, QT_TRANSLATE_NOOP("ParamsProgram", "Name"),
     false, false},
    {&Form::SW_IpValue, &Form::LB_IpValue, &Form::QLE_IpValue, QT_TRANSLATE_NOOP("ParamsProgram", "IP"), false, false},
    {&Form::SW_NetworkPathValue, &Form::LB_DirectoryPathValue, &Form::QLE_NetworkPathValue,
     QT_TRANSLATE_NOOP("ParamsProgram", "Network path"), false, false},
    {&Form::SW_UsernameValue, &Form::LB_UsernameValue, &Form::QLE_UsernameValue,
     QT_TRANSLATE_NOOP("ParamsProgram", "Username"), true, true},
    {&Form::SW_PasswordValue, &Form::LB_PasswordValue, &Form::QLE_PasswordValue,
     QT_TRANSLATE_NOOP("ParamsProgram", "Password"), true, true},
    {&Form::SW_DomainValue, &Form::LB_DomainValue, &Form::QLE_DomainValue, QT_TRANSLATE_NOOP("ParamsProgram", "Domain"),
     true, true},
};
// Indexes into driveValues and into the shown array of onCurrentNetworkDriveChanged(); a new value
// needs a row at the same position in both. The loops run from DriveName to DriveDomain.
// DrivePassword is also tested by name, since that value is masked.
enum DriveValue { DriveName, DriveIp, DrivePath, DriveUser, DrivePassword, DriveDomain };

// "[Address]": an empty field of the Network and Job Data tabs.
QString placeholder(const char *name)
{
    // The name has to be a source text marked for translation in the ParamsProgram context, as in
    // the tables. The brackets carry meaning: networkText() recognises a placeholder by them,
    // whatever the language.
    return QLatin1Char('[') + QCoreApplication::translate("ParamsProgram", name) + QLatin1Char(']');
}

// A password is never shown, not even its length.
const QString MaskedPassword = QStringLiteral("******");

// The wired state's text and colour, by the LAN manager's state.
const struct
{
    // The position is the state number: 2 gives "Connected" in green. onWiredNetworkStateChanged()
    // handles numbers beyond the table.
    const char *text;
    QColor colour;
} wiredStates[] = {
    {QT_TRANSLATE_NOOP("ParamsProgram", "Not connected"), Style::BLUE},
    {QT_TRANSLATE_NOOP("ParamsProgram", "Connecting"), Style::ORANGE},
    {QT_TRANSLATE_NOOP("ParamsProgram", "Connected"), Style::GREEN_3},
    {QT_TRANSLATE_NOOP("ParamsProgram", "Connection failure"), Style::RED},
};

// The machine parameter that tells the active back-gauge finger; its maximum
// is the highest finger the machine has.
constexpr double ActiveFingerParameter = 570.0;
const QSize FingerComboSize(96, 48);

// The Input tab's fields refuse a value out of their range instead of
// bounding it on a commit: the operator sees what he typed and corrects it.
class RefusingIntValidator : public IntValidator
{
public:
    using IntValidator::IntValidator;
    // Leaves the text as typed. takesInput() then finds it not acceptable and keeps the field open
    // instead of storing a bounded number.
    void fixup(QString &) const override {}
};

class RefusingDoubleValidator : public DoubleValidator
{
public:
    using DoubleValidator::DoubleValidator;
    // Completes the decimals of a value in range, and only those.
    void fixup(QString &input) const override
    {
        // The base works on a copy, and its result is taken if it is still the same number. When
        // it completes 12.5 to 12.50 the two are equal and the longer text is used; when it bounds
        // 500 to 100 they differ, and 500 stays to be corrected.
        QString fixed = input;
        DoubleValidator::fixup(fixed);
        QString typed = input;
        typed.replace(c_comma, c_dot);
        if (fixed.toDouble() == typed.toDouble())
            input = fixed;
    }
};

// The lengths of the Input tab: stored in millimetres, shown and typed in
// the display unit system, within a range given in millimetres.
const struct
{
    QStackedWidget *Form::*stack;
    PressableLabel *Form::*label;
    DoubleLineEdit *Form::*edit;
    // Getter and setter as member pointers: editLength(), showLength() and storeLength() need just
    // the index of a length. A new length takes a row here, an entry in Length and a row in
    // setupInputTab().
    double (PavrikSettings::*read)() const;
    void (PavrikSettings::*write)(double);
    // The range stays in millimetres and is converted for the validator: 5 to 100 mm becomes about
    // 0.197 to 3.937 inches.
    double bottomMm;
    double topMm;
} lengths[] = {
    {&Form::SW_GridSpacing, &Form::LB_GridSpacingValue, &Form::DLE_GridSpacingValue, &PavrikSettings::gridSpacing,
     &PavrikSettings::setGridSpacing, 5.0, 100.0},
    {&Form::SW_DefaultPrecut, &Form::LB_DefaultPrecutValue, &Form::DLE_DefaultPrecutValue,
     &PavrikSettings::defaultPrecut, &PavrikSettings::setDefaultPrecut, 0.0, 4000.0},
    {&Form::SW_DefaultLength, &Form::LB_DefaultLengthValue, &Form::DLE_DefaultLengthValue,
     &PavrikSettings::defaultLength, &PavrikSettings::setDefaultLength, 0.0, 4000.0},
    {&Form::SW_PrecutOffsetRounding, &Form::LB_PrecutOffsetRoundingValue, &Form::DLE_PrecutOffsetRoundingValue,
     &PavrikSettings::precutOffsetRounding, &PavrikSettings::setPrecutOffsetRounding, 0.0, 100.0},
};
// Indexes into lengths, in the same order. setUnitResources() loops from GridSpacing to
// PrecutOffsetRounding, so a length added after the last one would get no validator and no text
// there.
enum Length { GridSpacing, DefaultPrecut, DefaultLength, PrecutOffsetRounding };

double storedMillimetres(const PavrikSettings &values, int length)
{
    return std::invoke(lengths[length].read, values);
}

QString angleText(int angle)
{
    return QStringLiteral("%1\u00B0").arg(angle);
}

// A stored length in the display unit, with its decimals.
QString displayed(double millimetres, UnitTransformer::UNIT_SYSTEM system)
{
    return UnitTransformer(millimetres, UnitTransformer::METRIC).valueToString(system, -1);
}

// The bare number for a validator's range; displayed() gives the text for the operator.
double displayUnit(double millimetres, UnitTransformer::UNIT_SYSTEM system)
{
    return UnitTransformer(millimetres, UnitTransformer::METRIC).value(system);
}

// A validator of the field's own in place of the one it had.
void replaceValidator(QLineEdit *edit, QValidator *validator)
{
    // The new validator is set before the old one is deleted, so the field does not point at freed
    // memory. QLineEdit does not own its validator: one whose parent is the field was made for it
    // and may go, while one owned elsewhere is left alone. setUnitResources() comes here at each
    // visit to the Input tab, so the old ones would otherwise pile up.
    const QValidator *old = edit->validator();
    edit->setValidator(validator);
    if (old && old->parent() == edit)
        delete old;
}

const QSize FlagIconSize(80, 50);
constexpr int FlagFrameWidth = 1;

// Where an item of the Network tab stands: row, column and spans.
struct Cell
{
    // An entry {0, 1} is a single cell in row 0, column 1; {3, 0, 1, 2} is row 3 across two
    // columns.
    int row;
    int column;
    int rowSpan = 1;
    int columnSpan = 1;
};

void place(QGridLayout *grid, QWidget *widget, const Cell &cell)
{
    grid->addWidget(widget, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
}

void setColumnStretches(QGridLayout *grid, std::initializer_list<int> stretches)
{
    // Counts from column 0, and columns past the list keep the stretch they had. A caller that
    // wants to undo an earlier arrangement has to pass zeros, as arrangeNetworkTab() does.
    int column = 0;
    for (int stretch : stretches)
        grid->setColumnStretch(column++, stretch);
}

} // namespace

// Makes a PanelNetwork of its own, for a page that is not handed one; the drives and the WiFi then
// live as long as the page and other holders of the pointers.
ParamsProgram::ParamsProgram(ScreenContext &context, QWidget *parent)
    : ParamsProgram(
        context, QSharedPointer<PanelNetwork>::create(context.settings(), context.providers().secureStorage()), parent)
{
}

// The parameter is moved into _network, so the two managers are taken from the member; for that
// _network has to be declared ahead of them in the class, as members are initialised in
// declaration order. In the body the form comes first because the setup methods reach into it, and
// the texts come last because some belong to widgets those methods make.
ParamsProgram::ParamsProgram(ScreenContext &context, QSharedPointer<PanelNetwork> network, QWidget *parent)
    : ParamsPage(parent)
    , _ui(std::make_unique<Ui::ParamsProgram>())
    , _context(context)
    , _network(std::move(network))
    , _driveHandler(_network->driveHandler())
    , _wifiManager(_network->wifiManager())
    , _wirelessModel(new WirelessNetworkModel(_wifiManager, this))
    , _lanManager(new LanManager(context.settings()))
    , _ipAddressModel(new QStringListModel(this))
    , _clockManager(new DateTimeManager(context.settings()))
{
    setObjectName(QStringLiteral("ParamsProgram"));
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("ParamsProgramForm"));
    _ui->setupUi(content, context.panelSize());
    // The form takes the room the page keeps for its content.
    for (int item = pageLayout()->count() - 1; item >= 0; --item) {
        // Counting down keeps the remaining indexes right when an item is taken out. takeAt()
        // hands the item over, so it is deleted here.
        if (pageLayout()->itemAt(item)->spacerItem())
            delete pageLayout()->takeAt(item);
    }
    pageLayout()->addWidget(content, 1);

    setupTabButtonIcons();
    // The page's own buttons choose the tab; the button group's id is the tab index.
    _ui->TABW_ParamsProgram->tabBar()->hide();
    connect(_ui->buttonGroup, &QButtonGroup::idClicked, this, &ParamsProgram::changeCurrentTab);
    _ui->TAB_JobData->hide();
    _ui->BTN_ParameterJobData->hide();

    updateGuiForRole();
    connect(_ui->BTN_ApplicationReset, &QToolButton::clicked, this, &ParamsProgram::applicationResetButtonPressed);
    connect(_ui->BTN_PwdChange, &QToolButton::clicked, this, &ParamsProgram::pwdChangeButtonPressed);
    // toggled also fires when code sets these boxes, so showEvent() blocks them while it shows the
    // stored values.
    connect(_ui->CB_Clock, &QCheckBox::toggled, this, &ParamsProgram::clockToggled);
    connect(_ui->CB_ServiceMode, &QCheckBox::toggled, this, &ParamsProgram::serviceModeToggled);
    // clicked comes from a press: setChecked() in showEvent() or in the lambda below does not emit
    // it, so showing the unit does not set it again.
    connect(_ui->RB_MetricUnit, &QRadioButton::clicked, this, &ParamsProgram::metricUnitsystemSelected);
    connect(_ui->RB_ImperialUnit, &QRadioButton::clicked, this, &ParamsProgram::imperialUnitsystemSelected);
    // A unit chosen elsewhere (the settings file written by another program)
    // reaches the page on view: its choice and the Input tab's lengths.
    connect(&_context.settings(), &SettingsService::unitSystemChanged, this, [this]() {
        const bool imperial = _context.unitSystem() == UnitTransformer::IMPERIAL;
        _ui->RB_MetricUnit->setChecked(!imperial);
        _ui->RB_ImperialUnit->setChecked(imperial);
        // With another tab in front nothing needs doing here, since changeCurrentTab() refreshes
        // the lengths when the Input tab is opened.
        if (_ui->TABW_ParamsProgram->currentIndex() == InputTab)
            setUnitResources();
    });
    connect(_ui->BTN_System, &QToolButton::clicked, this, &ParamsProgram::systemShutDownClicked);
    setupRoles();
    setupLanguageTab();
    setupInputTab();
    setupNetworkTab();
    setupNetworkDrives();
    setupJobDataAndDateTimeTabs();
    // The WiFi scan starts once the page is on screen: the fork of its first
    // command would slow the page's first paint.
    _scanStart.setSingleShot(true);
    // Started by showEvent() and stopped by hideEvent(): a page left before the delay is over
    // starts no scan.
    _scanStart.setInterval(ScanStartDelay);
    connect(&_scanStart, &QTimer::timeout, _wifiManager.data(), &WifiManager::startScanning);
    connect(_network.data(), &PanelNetwork::networkStateChanged, this, &ParamsProgram::networkStateChanged);

    // Their buttons go with the tabs, so the operator cannot reach them by a click until something
    // shows them again. The casts give the braced list one element type.
    for (QWidget *hidden : {_ui->TAB_Network, static_cast<QWidget *>(_ui->BTN_ParameterNetwork), _ui->TAB_DateTime,
                            static_cast<QWidget *>(_ui->BTN_ParameterDateTime), _ui->TAB_Explorer,
                            static_cast<QWidget *>(_ui->BTN_ParameterExplorer)})
        hidden->hide();
    arrangeNetworkTab();
    retranslate();
}

// The form's widgets go with the page; the managers are released in the
// reverse order of their making.
ParamsProgram::~ParamsProgram() = default;

QString ParamsProgram::pageTitle() const
{
    return tr("Program settings");
}

void ParamsProgram::retranslate()
{
    ParamsPage::retranslate();
    setLanguageResources();
}

void ParamsProgram::setupTabButtonIcons()
{
    IconProvider icons;
    // The caption in the colour of its icon: green on the chosen tab.
    const QString sheet = QStringLiteral("QToolButton { color: %1; }QToolButton:checked { color: %2; }")
                              .arg(Style::BLACK.name(), Style::GREEN.name());
    for (const auto &tab : tabButtons) {
        QToolButton *button = (*_ui).*tab.button;
        button->setStyleSheet(sheet);
        button->setIcon(icons.checkableIcon(tab.icon, Style::GREEN, Style::BLACK, Style::ICON_SIZE_60));
        button->setIconSize(Style::ICON_SIZE_60);
    }
}

void ParamsProgram::setupRoles()
{
    // The position of a role in this list is used as its number: the stored role sets the index,
    // and the chosen index goes to RoleChangeDialog. The order must match the values of UserRole.
    QStringList roles;
    for (auto role : {dx_core::UserRole::USER, dx_core::UserRole::SUPERVISOR, dx_core::UserRole::DEVELOPER})
        roles << dx_core::UserRole(role).asString();
    auto *model = new QStringListModel(roles, this);
    _ui->CB_Roles->setModel(model);
    _ui->CB_Roles->setView(new QListView(this));
    _ui->CB_Roles->setFixedHeight(48);
    _ui->CB_Roles->setCurrentIndex(_context.settings().values().role());
    // Connected after the first index, so that showing the role asks for no
    // password.
    connect(_ui->CB_Roles, &QComboBox::currentTextChanged, this, &ParamsProgram::slotCBRoleIndexChanged);
}

void ParamsProgram::setupLanguageTab()
{
    for (const auto &entry : languages)
        setupLanguageButtonIcon((*_ui).*entry.flag, QLatin1String(entry.image));
    // setLanguage() and checkStoredLanguage() look up the radio button by language here.
    for (const auto &entry : languages)
        _languageButtons.insert(entry.language, (*_ui).*entry.radio);
    for (const auto &entry : languages) {
        // The lambda takes its own copy of the language. Both the radio button and the flag lead
        // to setLanguage(), which checks the radio button, since a click on the flag does not.
        const QLocale::Language language = entry.language;
        const auto choose = [this, language]() { setLanguage(language); };
        connect((*_ui).*entry.radio, &QRadioButton::clicked, this, choose);
        connect((*_ui).*entry.flag, &QToolButton::clicked, this, choose);
    }
}

// The flag in a one-pixel black frame; a flag that cannot be read leaves the
// frame black all over.
void ParamsProgram::setupLanguageButtonIcon(QToolButton *button, const QString &name)
{
    const QPixmap flag(QStringLiteral(":/Icons/resources/icons/flags/%1-flag-icon-128.png").arg(name));
    QPixmap canvas(FlagIconSize);
    canvas.fill(Style::BLACK);
    if (!flag.isNull()) {
        // A pixel comes off at both sides: 80 x 50 leaves 78 x 48 for the flag, drawn at (1, 1).
        // The proportions of the image are not kept, so the frame is filled.
        const QSize inner = FlagIconSize - QSize(2 * FlagFrameWidth, 2 * FlagFrameWidth);
        QPainter painter(&canvas);
        painter.drawPixmap(FlagFrameWidth, FlagFrameWidth,
                           flag.scaled(inner, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    button->setIcon(QIcon(canvas));
    button->setIconSize(FlagIconSize);
}

void ParamsProgram::setupInputTab()
{
    IntLineEdit *angle = _ui->ILE_PinchRotateSnapAngleValue;
    // The range set in the form is kept, and the refusing validator takes the old one's place. A
    // field without an integer validator stays as it is.
    if (const auto *range = qobject_cast<const QIntValidator *>(angle->validator()))
        replaceValidator(angle, new RefusingIntValidator(range->bottom(), range->top(), angle));
    connect(_ui->LB_PinchRotateSnapAngleValue, &PressableLabel::signal_LabelPressed, this,
            &ParamsProgram::slot_LabelPressed_PinchRotateSnapAngleValue);
    connect(angle, &IntLineEdit::editingFinished, this, &ParamsProgram::setPinchRotateSnapAngle);
    connect(angle, &IntLineEdit::digitPadRequested, this, &ParamsProgram::digitPadRequested);
    // Pairs a length with its two slots. A press on the label opens the edit, and editingFinished
    // stores it; neither signal says which length is meant, so there is a slot for each.
    const struct
    {
        Length length;
        void (ParamsProgram::*pressed)();
        void (ParamsProgram::*finished)();
    } fields[] = {
        {GridSpacing, &ParamsProgram::slot_LabelPressed_GridSpacingValue, &ParamsProgram::setGridSpacing},
        {PrecutOffsetRounding, &ParamsProgram::slot_LabelPressed_PrecutOffsetRoundingValue,
         &ParamsProgram::setPrecutOffsetRounding},
        {DefaultPrecut, &ParamsProgram::slot_LabelPressed_DefaultPrecutValue, &ParamsProgram::setDefaultPrecut},
        {DefaultLength, &ParamsProgram::slot_LabelPressed_DefaultLengthValue, &ParamsProgram::setDefaultLength},
    };
    for (const auto &field : fields) {
        DoubleLineEdit *edit = (*_ui).*lengths[field.length].edit;
        connect((*_ui).*lengths[field.length].label, &PressableLabel::signal_LabelPressed, this, field.pressed);
        connect(edit, &DoubleLineEdit::editingFinished, this, field.finished);
        connect(edit, &DoubleLineEdit::digitPadRequested, this, &ParamsProgram::digitPadRequested);
    }

    connect(_ui->CB_OneLineHem, &QCheckBox::toggled, this,
            [this](bool checked) { _context.settings().set(&PavrikSettings::setHemInOneLineEnabled, checked); });
    {
        // The box is connected already, so the blocker keeps the stored value from being written
        // straight back.
        const QSignalBlocker blocker(_ui->CB_OneLineHem);
        _ui->CB_OneLineHem->setChecked(_context.settings().values().hemInOneLineEnabled());
    }
    // Connected after the list is filled, so that showing the stored finger
    // sends nothing to the machine.
    updateBgFingerList();
    connect(_ui->CB_BackgaugeFingerSelection, &QComboBox::currentTextChanged, this,
            &ParamsProgram::slotCBActiveFingerIndexChanged);
}

// Sets the captions again whenever retranslate() runs, first at the end of the constructor. What
// the operator entered or a drive stored must survive it, so labels that hold values are touched
// just where they show a placeholder or can be rebuilt from their source.
void ParamsProgram::setLanguageResources()
{
    const QString colon = QStringLiteral(":");
    _ui->BTN_ParameterGeneral->setText(tr("General"));
    _ui->BTN_ParameterLanguage->setText(tr("Language"));
    _ui->BTN_ParameterDatabase->setText(tr("Database"));
    _ui->BTN_ParameterExplorer->setText(tr("Explorer"));
    _ui->BTN_ParameterInput->setText(tr("Input"));
    _ui->BTN_ParameterNetwork->setText(tr("Network"));
    _ui->BTN_ParameterJobData->setText(tr("Job Data"));
    _ui->BTN_ParameterDateTime->setText(tr("Date/Time"));

    _ui->GB_Skins->setTitle(tr("Skins"));
    _ui->LB_RoleChange->setText(tr("Edit role") + colon);
    _ui->BTN_PwdChange->setText(tr("Change password"));
    _ui->CB_ServiceMode->setText(tr("Service"));
    _ui->CB_Clock->setText(tr("Clock"));
    _ui->BTN_ApplicationReset->setText(tr("Reset application"));
    _ui->GB_Versions->setTitle(tr("Versions"));
    _ui->LB_SoftwareVersion->setText(tr("Software version") + colon);
    _ui->LB_FirmwareVersion->setText(tr("Firmware version") + colon);
    // Joined by the language's own pattern: "Safety" takes the form the
    // caption needs ("Wersja firmware sterownika bezpieczeństwa").
    const QString safetyFirmware =
        tr("%1 %2", "caption: the firmware version of the safety controller; %1 \"Safety\", %2 \"Firmware version\"")
            .arg(tr("Safety", "the safety controller, in the form the caption of its firmware version needs"),
                 tr("Firmware version"));
    _ui->LB_SafetyFirmwareVersion->setText(safetyFirmware + colon);
    _ui->LB_LasalOsVersion->setText(tr("Lasal OS") + colon);
    _ui->BTN_System->setText(tr("System"));
    _ui->GB_UnitSystem->setTitle(tr("Unit system"));
    _ui->RB_MetricUnit->setText(tr("Metric measurement units [mm]"));
    _ui->RB_ImperialUnit->setText(tr("Imperial measurement units [inch]"));

    _ui->GB_Languages->setTitle(tr("Language"));
    for (const auto &entry : languages) {
        // Qt's native name for QLocale::English can name the country too ("American English"), so
        // the plain word is used. The other names get a capital: "français" becomes "Français".
        const QString name = entry.language == QLocale::English
                                 ? QStringLiteral("English")
                                 : capitalize(QLocale(entry.language).nativeLanguageName());
        ((*_ui).*entry.flag)->setText(name);
    }

    _ui->GB_ProfileDb->setTitle(tr("Profiles"));
    _ui->GB_MaterialDb->setTitle(tr("Materials"));
    _ui->GB_ToolDb->setTitle(tr("Tools"));
    for (QLabel *caption : {_ui->LB_ProfileDatabase, _ui->LB_MaterialDatabase, _ui->LB_ToolDatabase})
        caption->setText(tr("Database") + colon);

    _ui->GB_InputTouchGestures->setTitle(tr("Touch Gestures"));
    _ui->LB_PinchRotateSnapAngle->setText(tr("Pinch Rotate Snap Angle") + colon);
    _ui->GB_DrawSettings->setTitle(tr("Draw Settings"));
    _ui->LB_GridSpacing->setText(tr("Grid Spacing") + colon);
    _ui->GB_PrecutOffsetRounding->setTitle(tr("Precut Rounding"));
    _ui->LB_PrecutOffsetRounding->setText(tr("Show values as 0 if less than") + colon);
    _ui->GB_ProfileSettings->setTitle(tr("Profiles"));
    _ui->LB_DefaultPrecut->setText(tr("Precut") + colon);
    _ui->LB_DefaultLength->setText(tr("Length") + colon);
    _ui->GB_ProfileSettings_EasyMode->setTitle(tr("Profiles: EasyMode"));
    _ui->CB_OneLineHem->setText(tr("Hems in one process line"));
    _ui->GB_BackgaugeFingerSelection->setTitle(tr("Backgauge finger selection"));
    PavrikLabel *finger = _ui->LB_BackgaugeFingerSelection;
    finger->setText(tr("Active backgauge finger") + colon, 22);
    // Measured from the text just set, so the width has to follow setText().
    finger->setFixedWidth(finger->textLength());

    _ui->GB_IpAdresses->setTitle(tr("IP adresses"));
    _ui->GB_MacAdresses->setTitle(tr("MAC adresses"));
    _ui->LB_MacAdressMachine->setText(tr("Machine") + colon);
    _ui->LB_MacAdressOther->setText(tr("Other") + colon);
    _ui->GB_WiredSettings->setTitle(tr("LAN: IPv4"));
    _ui->LB_IpV4Method->setText(tr("Method") + colon);
    _ui->LB_IpV4MethodAuto->setText(tr("auto (DHCP)"));
    _ui->LB_IpV4MethodManual->setText(tr("manual"));
    _ui->LB_IpV4ValueCurrent->setText(tr("Current value") + colon);
    _ui->LB_IpV4ValueSetting->setText(tr("Setting") + colon);
    _ui->LB_IpV4Adress->setText(tr("Address") + colon);
    _ui->LB_IpV4Netmask->setText(tr("Netmask") + colon);
    _ui->LB_IpV4Gateway->setText(tr("Gateway") + colon);
    for (const auto &value : wiredValues) {
        PressableLabel *label = (*_ui).*value.label;
        // A filled edit means the label shows a value. A disabled label means automatic
        // addressing, where updateWiredGui() leaves it blank.
        if (((*_ui).*value.edit)->text().isEmpty() && label->isEnabled())
            label->setText(placeholder(value.name));
    }
    _ui->BTN_WiredConnect->setText(tr("Connect"));
    _ui->GB_WirelessSettings->setTitle(tr("Wireless"));
    if (_noWirelessNetwork)
        _noWirelessNetwork->setText(tr("No WiFi network in reach."));
    _ui->BTN_WirelessConnect->setText(tr("Connect"));
    _ui->BTN_WirelessReset->setText(tr("Reset"));
    _ui->BTN_ConnectionsReset->setText(tr("Reset Connections"));

    _ui->GB_NetworkDrives->setTitle(tr("Network Drives"));
    _ui->LB_NwdName->setText(tr("Name") + colon);
    _ui->LB_Ip->setText(tr("IP") + colon);
    _ui->LB_DirectoryPath->setText(tr("Network path") + colon);
    _ui->LB_Username->setText(tr("Username") + colon);
    _ui->LB_Password->setText(tr("Password") + colon);
    _ui->LB_Domain->setText(tr("Domain") + colon);
    _ui->LB_IpAndPAth->setText(tr("Share") + colon);
    _ui->BTN_NetworkDriveAdd->setText(tr("Add"));
    _ui->BTN_NetworkDriveRemove->setText(tr("Remove"));
    // A stored drive shows its own values; only the entry row has
    // placeholders to translate.
    if (!_ui->BTN_NetworkDriveRemove->isEnabled())
        showDriveEntryLabels();

    _ui->GB_JobsDataExport->setTitle(tr("Data Export"));
    _ui->CB_JobsDataEnableExport->setText(tr("Export Job Data to XML"));
    _ui->LB_ExportDirectory->setText(tr("Export Directory") + colon);
    showExportDirectory();
    const QString dateColon = QStringLiteral(": ");
    _ui->GB_DateTimeSettings->setTitle(tr("Date / Time Settings"));
    _ui->LB_DateTimeAutomatic->setText(tr("Automatic date / time") + dateColon);
    _ui->LB_DateTimeMethodManual->setText(tr("manual"));
    _ui->LB_DateTimeMethodAuto->setText(tr("auto"));
    _ui->LB_Timezone->setText(tr("Timezone") + dateColon);
    _ui->LB_Date->setText(tr("Date") + dateColon);
    _ui->LB_Time->setText(tr("Time") + dateColon);
    {
        // clear() and addItems() change the index, and without the blocker changeTimeFormat()
        // would take that for a choice and set the clock's format. The index is remembered across
        // the refill; an empty box has -1, which becomes 0, the 24 hours entry.
        const QSignalBlocker blocker(_ui->CB_TimeFormat);
        const int format = _ui->CB_TimeFormat->currentIndex();
        _ui->CB_TimeFormat->clear();
        _ui->CB_TimeFormat->addItems({tr("24 hours"), tr("12 hours")});
        _ui->CB_TimeFormat->setCurrentIndex(std::max(format, 0));
        // Its width is fixed; a longer word ("24 Stunden") takes a smaller
        // step of the font rather than run into the arrow.
        GuiUtilities::fitComboBoxItems(_ui->CB_TimeFormat, {Style::FONTSIZE_18, Style::FONTSIZE_16});
    }

    if (QSharedPointer<MaterialProvider> materials = _context.providers().materialProvider())
        materials->setLanguageResources();
}

QString ParamsProgram::capitalize(const QString &text) const
{
    // Splitting without empty parts also drops leading and doubled blanks, so the first word, if
    // there is one, has a first letter: "norsk bokmål" gives "Norsk bokmål". An empty text gives
    // an empty one.
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!words.isEmpty() && !words.first().isEmpty())
        words.first()[0] = words.first().at(0).toUpper();
    return words.join(QLatin1Char(' '));
}

void ParamsProgram::updateGuiForRole()
{
    const int role = _context.settings().values().role();
    {
        // Without the blocker a role set by the program, such as the end of the developer's time,
        // would open RoleChangeDialog.
        const QSignalBlocker blocker(_ui->CB_Roles);
        _ui->CB_Roles->setCurrentIndex(role);
    }
    const bool mayChangeSystem = role == dx_core::UserRole::SUPERVISOR || role == dx_core::UserRole::DEVELOPER;
    _ui->BTN_System->setEnabled(mayChangeSystem);
    // Resets throw away what service staff configured.
    _ui->BTN_ApplicationReset->setEnabled(mayChangeSystem);
    _ui->BTN_ConnectionsReset->setEnabled(mayChangeSystem);
    // Not tied to the role: the box shows the stored value and takes no press.
    _ui->CB_ServiceMode->setEnabled(false);
}

void ParamsProgram::resetBgFingerList()
{
    // Rebuilding the list is no choice of the operator's: the machine keeps
    // its finger.
    const QSignalBlocker blocker(_ui->CB_BackgaugeFingerSelection);
    _ui->CB_BackgaugeFingerSelection->clear();
    updateBgFingerList();
}

// Changes the combo box without blocking it, so a caller has to make sure that
// slotCBActiveFingerIndexChanged() is not reached: setupInputTab() connects afterwards,
// resetBgFingerList() blocks the signals. Without a parameter provider the list is empty and no
// finger is chosen.
void ParamsProgram::updateBgFingerList()
{
    QComboBox *combo = _ui->CB_BackgaugeFingerSelection;
    QStringList fingers;
    int active = -1;
    if (QSharedPointer<ParameterProvider> parameters = _context.providers().parameterProvider()) {
        const QSharedPointer<ParameterDescriptor> finger = parameters->parameter(ActiveFingerParameter);
        // Fingers are numbered from 0, so a maximum of 3 gives the four entries 0 to 3, and the
        // index in the list equals the finger number. The current value can therefore serve as the
        // index, and a chosen index as the value to send.
        const int last = int(finger->getValueMaxAsPrimitiveType());
        for (int number = 0; number <= last; ++number)
            fingers << QString::number(number);
        active = int(finger->getValueAsPrimitiveType());
    }
    // The combo box deletes only the model it made itself.
    QAbstractItemModel *previous = combo->model()->parent() == this ? combo->model() : nullptr;
    combo->setFixedSize(FingerComboSize);
    combo->setModel(new QStringListModel(fingers, this));
    combo->setView(new QListView(this));
    // Deleted once the box has its new model, so the box does not refer to a deleted one. The
    // index is set last, because setting a model resets it.
    delete previous;
    combo->setCurrentIndex(active);
}

void ParamsProgram::mountAllNetworkDrives()
{
    _network->mountAllNetworkDrives();
}

Globals::NetworkStateFlags ParamsProgram::networkStateFlags() const
{
    return _network->networkStateFlags();
}

void ParamsProgram::updateNetworkState()
{
    _network->updateNetworkState();
}

void ParamsProgram::setLanguage(const QLocale::Language &language)
{
    // Stored before changeTranslation(), which is given no language. setChecked() at the end
    // covers a press on the flag and emits no clicked, so it does not lead back here.
    _context.settings().set(&PavrikSettings::setLocale, QLocale(language, QLocale::AnyCountry));
    language::changeTranslation();
    if (QRadioButton *button = _languageButtons.value(language))
        button->setChecked(true);
}

void ParamsProgram::metricUnitsystemSelected(bool checked)
{
    selectUnitSystem(UnitTransformer::METRIC, checked);
}

void ParamsProgram::imperialUnitsystemSelected(bool checked)
{
    selectUnitSystem(UnitTransformer::IMPERIAL, checked);
}

void ParamsProgram::selectUnitSystem(int system, bool checked)
{
    // A radio button that ends up unchecked is no choice of a unit.
    if (!checked)
        return;
    _context.setUnitSystem(UnitTransformer::fromInt(system));
}

void ParamsProgram::serviceModeToggled(bool)
{
    _context.settings().set(&PavrikSettings::setServiceRemoteControl, false);
}

void ParamsProgram::clockToggled(bool checked)
{
    _context.settings().set(&PavrikSettings::setClock, checked);
}

void ParamsProgram::pwdChangeButtonPressed()
{
    PasswordChangeDialog dialog(_context.settings(), this);
    dialog.exec();
}

void ParamsProgram::slotCBRoleIndexChanged()
{
    // The combo box has already moved to the new role when the dialog asks for it. Unless the
    // dialog is accepted, the box is put back to the stored role with its signals blocked;
    // otherwise putting it back would open the dialog again.
    RoleChangeDialog dialog(_ui->CB_Roles->currentIndex(), _context.settings(), this);
    SettingsService &settings = _context.settings();
    if (dialog.exec() != QDialog::Accepted) {
        const QSignalBlocker blocker(_ui->CB_Roles);
        _ui->CB_Roles->setCurrentIndex(settings.values().role());
        return;
    }
    // The dialog wrote the role behind the service's back.
    settings.reload();
    // The role is read from the reloaded settings, not from the combo box, so the page announces
    // what was stored.
    const int role = settings.values().role();
    announceRole(role);
    if (role == dx_core::UserRole::DEVELOPER)
        QTimer::singleShot(_developerRightsDuration, this, &ParamsProgram::endDevelopmentRights);
}

void ParamsProgram::announceRole(int role)
{
    // Covers both directions: developer gives 1, another role 0, so the end of developer rights
    // switches the machine's mode off too. The page's buttons are updated before userRoleChanged
    // goes out, so listeners find them in the new state.
    _context.machineNode().setDeveloperMode(role == dx_core::UserRole::DEVELOPER ? 1 : 0);
    updateGuiForRole();
    emit userRoleChanged();
    logging::LogfileLogger::log(QStringLiteral("Setting for 'ROLE' was changed to '%1'")
                                    .arg(dx_core::UserRole(dx_core::UserRole::USER_ROLE(role)).asString()),
                                logging::LogLevel::INFO, true);
}

// Not cancelled by a later change: five minutes after the switch the role is
// USER, whatever it is by then.
void ParamsProgram::endDevelopmentRights()
{
    // Written through the service, unlike the dialog's change, so no reload is needed before the
    // role is announced.
    _context.settings().set(&PavrikSettings::setRole, dx_core::UserRole::USER);
    announceRole(dx_core::UserRole::USER);
}

void ParamsProgram::applicationResetButtonPressed()
{
    const int answer = ConfirmationDialog::question(tr("Reset application to factory setting? Please confirm!"),
                                                    ConfirmationDialog::tr("OK"), QString(),
                                                    ConfirmationDialog::tr("Cancel"));
    if (answer != ConfirmationDialog::FirstAccept)
        return;
    // The role may have changed while the question stood (the developer's
    // time ran out).
    SettingsService &settings = _context.settings();
    const int role = settings.values().role();
    if (role != dx_core::UserRole::SUPERVISOR && role != dx_core::UserRole::DEVELOPER)
        return;
    // The Configuration screen is asked for first: the Parameter screen's
    // role check and the stores' reset behind it read the role and the
    // database folder from the settings that the reset then removes.
    emit configurationModeRequested();
    settings.write([](PavrikSettings &values) { values.reset(); });
    logging::LogfileLogger::log(QStringLiteral("Settings were reset back to factory default."), logging::LogLevel::INFO,
                                true);
}

// Exit code 2 asks the launcher to shut the panel down.
void ParamsProgram::systemShutDownClicked()
{
    QCoreApplication::exit(2);
}

void ParamsProgram::changeCurrentTab(int index)
{
    _ui->TABW_ParamsProgram->setCurrentIndex(index);
    // Both managers are stopped whatever tab is chosen, and the one belonging to the new tab is
    // started again below, so at most one of them runs.
    _clockManager->setRunning(false);
    _lanManager->setRunning(false);
    if (index == InputTab)
        setUnitResources();
    else if (index == NetworkTab) {
        // Filled here at once; later changes come with the polls in onWiredNetworkStateChanged().
        _ipAddressModel->setStringList(ipAdresses());
        startWiredNetwork();
        _lanManager->setRunning(true);
    }
    else if (index == DateTimeTab) {
        // The zones are listed once, when the tab is first wanted.
        if (!_clockStarted) {
            _clockStarted = true;
            _clockManager->initDateTime();
        }
        _clockManager->setRunning(true);
    }
}

// The ranges follow the unit: a length typed in inches is checked against
// the same millimetres.
void ParamsProgram::setUnitResources()
{
    _ui->LB_PinchRotateSnapAngleValue->setText(angleText(_context.settings().values().pinchRotateSnapAngle()));
    const UnitTransformer::UNIT_SYSTEM system = _context.unitSystem();
    for (int length = GridSpacing; length <= PrecutOffsetRounding; ++length) {
        DoubleLineEdit *edit = (*_ui).*lengths[length].edit;
        // Built anew because limits and decimals depend on the unit: a top of 4000 mm is about
        // 157.48 inches. The field becomes the validator's parent, by which replaceValidator()
        // recognises it next time.
        replaceValidator(edit, new RefusingDoubleValidator(displayUnit(lengths[length].bottomMm, system),
                                                           displayUnit(lengths[length].topMm, system),
                                                           UnitTransformer::decimals(system), edit));
        showLength(length);
    }
}

void ParamsProgram::showLength(int length)
{
    // Reads the setting again instead of using the typed text, so the label shows what was stored.
    const double millimetres = storedMillimetres(_context.settings().values(), length);
    const UnitTransformer::UNIT_SYSTEM system = _context.unitSystem();
    ((*_ui).*lengths[length].label)
        ->setText(QStringLiteral("%1 %2").arg(displayed(millimetres, system), UnitTransformer::label(system)));
}

void ParamsProgram::editLength(int length)
{
    const double millimetres = storedMillimetres(_context.settings().values(), length);
    // The text comes from the setting, not from the label, whose unit would not pass the
    // validator.
    openEdit((*_ui).*lengths[length].stack, (*_ui).*lengths[length].edit, displayed(millimetres, _context.unitSystem()));
}

void ParamsProgram::storeLength(int length)
{
    DoubleLineEdit *edit = (*_ui).*lengths[length].edit;
    if (!takesInput(edit))
        return;
    // A typed 2 in inches is stored as 50.8 mm. The value is written before the field closes, and
    // the label is refreshed after that from the stored value.
    const double millimetres = UnitTransformer(edit->text().toDouble(), _context.unitSystem()).value(UnitTransformer::METRIC);
    _context.settings().set(lengths[length].write, millimetres);
    closeEdit((*_ui).*lengths[length].stack, edit);
    showLength(length);
}

void ParamsProgram::openEdit(QStackedWidget *stack, SignalLineEdit *edit, const QString &text)
{
    // A disabled field takes no focus, so it is enabled first, and it is brought to the front
    // before it gets the focus. Being enabled also marks the field as open: takesInput() goes by
    // that. With the text selected, the first key typed replaces it.
    edit->setEnabled(true);
    edit->setValueText(text);
    stack->setCurrentWidget(edit);
    edit->selectAll();
    edit->setFocus();
}

bool ParamsProgram::takesInput(SignalLineEdit *edit)
{
    // Closing the field takes its focus, and leaving it finishes it again.
    if (!edit->isEnabled())
        return false;
    // An acceptable value is let through. Otherwise the field stays open with the typed text
    // selected and focused, and the caller stores nothing.
    if (edit->hasAcceptableInput())
        return true;
    edit->selectAll();
    edit->setFocus();
    return false;
}

void ParamsProgram::closeEdit(QStackedWidget *stack, SignalLineEdit *edit)
{
    // The order matters. Disabling the field takes its focus, which can emit editingFinished once
    // more; takesInput() then sees a disabled field and stops. Were the stack switched first, that
    // signal could find the field still enabled and store the value a second time.
    edit->setEnabled(false);
    stack->setCurrentIndex(0);
}

void ParamsProgram::slot_LabelPressed_PinchRotateSnapAngleValue()
{
    openEdit(_ui->SW_PinchRotateSnapAngle, _ui->ILE_PinchRotateSnapAngleValue,
             QString::number(_context.settings().values().pinchRotateSnapAngle()));
}

void ParamsProgram::setPinchRotateSnapAngle()
{
    IntLineEdit *edit = _ui->ILE_PinchRotateSnapAngleValue;
    if (!takesInput(edit))
        return;
    _context.settings().set(&PavrikSettings::setPinchRotateSnapAngle, edit->text().toInt());
    closeEdit(_ui->SW_PinchRotateSnapAngle, edit);
    _ui->LB_PinchRotateSnapAngleValue->setText(angleText(_context.settings().values().pinchRotateSnapAngle()));
}

// The slots of this kind bind a signal without arguments to one row of lengths; the work is done
// by editLength() and storeLength().
void ParamsProgram::slot_LabelPressed_GridSpacingValue()
{
    editLength(GridSpacing);
}

void ParamsProgram::setGridSpacing()
{
    storeLength(GridSpacing);
}

void ParamsProgram::slot_LabelPressed_DefaultPrecutValue()
{
    editLength(DefaultPrecut);
}

void ParamsProgram::setDefaultPrecut()
{
    storeLength(DefaultPrecut);
}

void ParamsProgram::slot_LabelPressed_DefaultLengthValue()
{
    editLength(DefaultLength);
}

void ParamsProgram::setDefaultLength()
{
    storeLength(DefaultLength);
}

// Sent and saved also when the machine refuses it: the machine gets the
// saved finger with its next parameter transfer.
void ParamsProgram::slotCBActiveFingerIndexChanged()
{
    QSharedPointer<ParameterProvider> parameters = _context.providers().parameterProvider();
    if (!parameters)
        return;
    QSharedPointer<ParameterDescriptor> finger = parameters->parameter(ActiveFingerParameter);
    finger->setNr(ActiveFingerParameter);
    // The index equals the finger number. The descriptor is passed by value, so
    // changeParameterDescriptor() sets the new value in its own copy. False means that the store
    // did not save it, not that the machine refused.
    if (!changeParameterDescriptor(*finger, _ui->CB_BackgaugeFingerSelection->currentIndex(),
                                   finger->getValueMinAsPrimitiveType(), finger->getValueMaxAsPrimitiveType()))
        resetBgFingerList(); // the list shows the finger the store kept
    emit activeBgFingerChanged();
}

void ParamsProgram::slot_LabelPressed_PrecutOffsetRoundingValue()
{
    editLength(PrecutOffsetRounding);
}

void ParamsProgram::setPrecutOffsetRounding()
{
    storeLength(PrecutOffsetRounding);
}

bool ParamsProgram::changeParameterDescriptor(ParameterDescriptor parameter, double value, double minimum, double maximum)
{
    parameter.setValue(value, minimum, maximum);
    machine::MachineNodeBase *node = &_context.machineNode();
    // A refusal by the machine is logged and does not stop the save; the result tells of the store
    // alone, and without a provider it is false.
    if (!node->setParameter(parameter)) {
        logging::LogfileLogger::log(QStringLiteral("Setting parameter '%1' failed at machine").arg(int(parameter.getNo())),
                                    logging::LogLevel::WARNING, true);
    }
    QSharedPointer<ParameterProvider> parameters = _context.providers().parameterProvider();
    return parameters && parameters->save(QSharedPointer<ParameterDescriptor>::create(parameter));
}

bool ParamsProgram::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is installed in setupNetworkDrives(). The group is shown when the Network tab
    // comes into view, not when the page is built, so the storage is asked for at that moment. The
    // event is passed on to the base class.
    if (watched == _ui->GB_NetworkDrives && event->type() == QEvent::Show)
        emit secureStorageUnlockRequested();
    return ParamsPage::eventFilter(watched, event);
}

void ParamsProgram::resizeEvent(QResizeEvent *event)
{
    ParamsPage::resizeEvent(event);
    arrangeNetworkTab();
}

// One column of groups on the small panel, two on the others; the drive
// fields likewise.
void ParamsProgram::arrangeNetworkTab()
{
    _ui->FR_Network->setMinimumWidth(_ui->SA_Network->minimumSizeHint().width()
                                     + _ui->SA_Network->verticalScrollBar()->width());
    const bool small = _context.isSmallPanel();
    // Taking the items out and back in relays the tab out; once per panel is
    // enough.
    if (_networkArrangedSmall == int(small))
        return;
    _networkArrangedSmall = int(small);

    QGridLayout *tab = _ui->VBLayout_Network;
    const struct
    {
        // GB_WiredSettings, for example, stands on the small panel in row 1 across both columns,
        // and otherwise in row 0, column 0, beside the wireless group.
        QWidget *widget;
        Cell smallCell;
        Cell otherCell;
    } groups[] = {
        {_ui->GB_WiredSettings, {1, 0, 1, 2}, {0, 0}},
        {_ui->GB_WirelessSettings, {2, 0, 1, 2}, {0, 1}},
        {_ui->GB_IpAdresses, {0, 0}, {1, 0}},
        {_ui->GB_MacAdresses, {0, 1}, {1, 1}},
        {_ui->GB_NetworkDrives, {3, 0, 1, 2}, {2, 0, 1, 2}},
        {_ui->BTN_ConnectionsReset, {4, 0, 1, 2}, {3, 0}},
    };
    // The groups are taken out before the first is placed again, so none lands in a cell another
    // still holds. removeWidget() takes a group out of the layout and leaves its parent unchanged.
    for (const auto &group : groups)
        tab->removeWidget(group.widget);
    for (const auto &group : groups)
        place(tab, group.widget, small ? group.smallCell : group.otherCell);
    // {2, 3} shares spare width two to three; the zeros remove such shares again, since a column
    // keeps its stretch until it is set.
    setColumnStretches(tab, small ? std::initializer_list<int>{2, 3} : std::initializer_list<int>{0, 0});

    _ui->placeDriveFields(small);
    QGridLayout *drives = _ui->GLayout_NetworkDrives;
    setColumnStretches(drives, small ? std::initializer_list<int>{2, 3, 0, 0} : std::initializer_list<int>{0, 1, 0, 1});
}

// Reads again what may have changed while the page was hidden. Showing the values writes no
// setting: the toggled signals are blocked, and the radio buttons are connected by clicked.
void ParamsProgram::showEvent(QShowEvent *event)
{
    ParamsPage::showEvent(event);
    showVersions();
    const PavrikSettings &values = _context.settings().values();
    _ui->LB_MaterialDb->setText(values.databaseMaterialDirectory());
    _ui->LB_ProfileDb->setText(values.databaseProfileDirectory());
    QSharedPointer<IToolPersistentStorage> tools = _context.providers().toolProvider();
    _ui->LB_ToolDb->setText(tools ? tools->getName() : QString());
    {
        const QSignalBlocker serviceBlocker(_ui->CB_ServiceMode);
        const QSignalBlocker clockBlocker(_ui->CB_Clock);
        _ui->CB_ServiceMode->setChecked(values.serviceRemoteControl());
        _ui->CB_Clock->setChecked(values.clock());
    }
    const bool imperial = _context.unitSystem() == UnitTransformer::IMPERIAL;
    _ui->RB_MetricUnit->setChecked(!imperial);
    _ui->RB_ImperialUnit->setChecked(imperial);
    checkStoredLanguage();
    _scanStart.start();
    // Fields that are empty from the start send no textChanged, so the Add button gets its state
    // here.
    onNetworkDriveValuesChanged();
}

void ParamsProgram::hideEvent(QHideEvent *event)
{
    ParamsPage::hideEvent(event);
    // Covers both cases: a scan still waiting for the timer and one already running.
    _scanStart.stop();
    _wifiManager->stopScanning();
}

void ParamsProgram::showVersions()
{
    _ui->LB_SoftwareVersion_fill->setText(PavrikVersions::appVersion());
    const machine::ControllerVersions versions = machine::ControllerVersions::read(_context.machineNode());
    _ui->LB_FirmwareVersion_fill->setText(versions.firmware);
    _ui->LB_SafetyFirmwareVersion_fill->setText(versions.safetyFirmware);
    _ui->LB_LasalOsVersion_fill->setText(versions.lasalOs);
}

// A stored language the page offers no button for shows as English.
void ParamsProgram::checkStoredLanguage()
{
    const QLocale::Language stored = _context.settings().values().locale().language();
    // A stored language outside the table, Japanese for instance, finds no button and falls back
    // to the English one. The setting itself is left alone, since setChecked() does not emit
    // clicked.
    QRadioButton *button = _languageButtons.value(stored, _languageButtons.value(QLocale::English));
    button->setChecked(true);
}

void ParamsProgram::setupNetworkTab()
{
    _ui->LV_IpAdresses->setModel(_ipAddressModel);
    _ui->LV_WirelessNetworks->setModel(_wirelessModel);
    // Out of reach of every network the list would stand blank.
    _noWirelessNetwork = new EmptyNotice(_ui->LV_WirelessNetworks);
    // setModel() gives the view a new selection model, so this is fetched after the model is set.
    QItemSelectionModel *wireless = _ui->LV_WirelessNetworks->selectionModel();
    _wirelessModel->setSelectionModel(wireless);
    connect(wireless, &QItemSelectionModel::currentChanged, this, &ParamsProgram::wirelessCurrentSelectionChanged);
    // A row that connects or is forgotten changes what its buttons offer.
    connect(_wirelessModel, &QAbstractItemModel::dataChanged, this,
            [this] { wirelessCurrentSelectionChanged(_ui->LV_WirelessNetworks->currentIndex(), {}); });
    // The WiFi manager has read its known networks when it was made.
    _ui->GB_WirelessSettings->setEnabled(true);

    connect(_ui->LB_IpV4AddressValue, &PressableLabel::signal_LabelPressed, this,
            &ParamsProgram::onIpV4AddressValuePressed);
    connect(_ui->LB_IpV4NetmaskValue, &PressableLabel::signal_LabelPressed, this,
            &ParamsProgram::onIpV4NetmaskValuePressed);
    connect(_ui->LB_IpV4GatewayValue, &PressableLabel::signal_LabelPressed, this,
            &ParamsProgram::onIpV4GatewayValuePressed);
    connect(_ui->BTN_WiredConnect, &QPushButton::clicked, this, &ParamsProgram::onIpV4ConnectBtnReleased);
    connect(_ui->BTN_WirelessConnect, &QPushButton::clicked, this, &ParamsProgram::buttonWirelessConnectPressed);
    connect(_ui->BTN_WirelessReset, &QPushButton::clicked, this, &ParamsProgram::buttonWirelessResetPressed);
    connect(_ui->BTN_ConnectionsReset, &QPushButton::clicked, this, &ParamsProgram::buttonConnectionsResetPressed);

    LanManager *lan = _lanManager.data();
    connect(lan, &LanManager::wiredNetworkSettingsRetrieved, this, &ParamsProgram::onWiredNetworkSettingsRetrieved);
    connect(lan, &LanManager::wiredNetworkConnected, this, &ParamsProgram::onWiredNetworkConnected);
    connect(lan, &LanManager::wiredNetworkState, this, &ParamsProgram::onWiredNetworkStateChanged);
    // Finding the interfaces, binding the connections to them and applying
    // the stored settings follow each other.
    connect(lan, &LanManager::interfaceNamesQueried, lan, &LanManager::setInterfacesToConnections);
    connect(lan, &LanManager::interfacesSetToConnections, lan, &LanManager::initWiredNetwork);
    macAdresses();
}

void ParamsProgram::startWiredNetwork()
{
    // The chain of queries runs once per page; later visits to the tab start just the polling,
    // through setRunning().
    if (_wiredNetworkStarted)
        return;
    _wiredNetworkStarted = true;
    _lanManager->queryInterfaceNames();
}

QString ParamsProgram::networkText(const QString &text) const
{
    // Turns a placeholder back into nothing: "[Address]" gives an empty text. A bracket at one end
    // is enough, so "[data" counts as empty as well, while "data" passes unchanged.
    if (text.isEmpty() || text.startsWith(QLatin1Char('[')) || text.endsWith(QLatin1Char(']')))
        return QString();
    return text;
}

QStringList ParamsProgram::ipAdresses() const
{
    QStringList addresses;
    const QList<QHostAddress> all = QNetworkInterface::allAddresses();
    for (const QHostAddress &address : all) {
        // IPv6 and loopback addresses are left out. The order is the one Qt reports, and the
        // comparison in onWiredNetworkStateChanged() takes a different order for a change.
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            addresses << address.toString();
    }
    return addresses;
}

void ParamsProgram::macAdresses()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        if (!interface.isValid() || interface.type() != QNetworkInterface::Ethernet)
            continue;
        const QString name = interface.humanReadableName();
        // The exact name is tested first, because it begins with "en" too. enp2s0 goes to the
        // second field, and with several such interfaces the last one found stays; eth0 is shown
        // in neither.
        if (name == QLatin1String("enp1s0"))
            _ui->LB_MacAdressMachineValue->setText(interface.hardwareAddress());
        else if (name.startsWith(QLatin1String("en")))
            _ui->LB_MacAdressOtherValue->setText(interface.hardwareAddress());
    }
}

void ParamsProgram::onIpV4AddressValuePressed()
{
    enterWiredValue(WiredAddress);
}

void ParamsProgram::onIpV4NetmaskValuePressed()
{
    enterWiredValue(WiredNetmask);
}

void ParamsProgram::onIpV4GatewayValuePressed()
{
    enterWiredValue(WiredGateway);
}

void ParamsProgram::enterWiredValue(int value)
{
    const auto &field = wiredValues[value];
    QLineEdit *edit = (*_ui).*field.edit;
    InputDialog dialog(true, InputDialogBase::SingleLine, _context.panelSize(), this);
    // The line edit holds the bare value, so a placeholder does not get into the dialog.
    dialog.setText(edit->text());
    if (dialog.exec() == QDialog::Accepted) {
        const QString text = dialog.text();
        edit->setText(text);
        ((*_ui).*field.label)->setText(text.isEmpty() ? placeholder(field.name) : text);
    }
    // Runs after a cancelled dialog too, which leaves the texts of edit and label as they were.
    // The button is not updated for the gateway, because its state does not depend on it.
    edit->setEnabled(false);
    ((*_ui).*field.stack)->setCurrentIndex(0);
    if (value != WiredGateway)
        updateWiredConnectButton();
}

// Digits and dots only; a netmask whose bits do not lead could never be
// applied, so it is not offered either.
void ParamsProgram::updateWiredConnectButton()
{
    static const QRegularExpression digitsAndDots(QStringLiteral("^[0-9.]+$"));
    const QString netmask = _ui->LB_IpV4NetmaskValue->text();
    _ui->BTN_WiredConnect->setEnabled(!_ui->CB_IpV4MethodValue->isChecked()
                                      && digitsAndDots.match(_ui->LB_IpV4AddressValue->text()).hasMatch()
                                      && digitsAndDots.match(netmask).hasMatch()
                                      && LanManager::isContiguousNetmask(netmask));
}

void ParamsProgram::updateWiredGui(bool ipV4MethodAuto, const QString &ipV4Address, const QString &ipV4Netmask,
                                   const QString &ipV4Gateway)
{
    const bool manual = !ipV4MethodAuto;
    _ui->LB_IpV4ValueSetting->setVisible(manual);
    _ui->BTN_WiredConnect->setVisible(manual);
    // Must keep the order of WiredValue, which indexes it below.
    const QString values[] = {ipV4Address, ipV4Netmask, ipV4Gateway};
    for (int value = WiredAddress; value <= WiredGateway; ++value) {
        const auto &field = wiredValues[value];
        PressableLabel *label = (*_ui).*field.label;
        ((*_ui).*field.stack)->setVisible(manual);
        const QString text = manual ? values[value] : QString();
        // A manual value that is missing shows its placeholder; under automatic the label is blank
        // and disabled. The edit gets the bare text in both cases, so "Connect" does not send a
        // placeholder.
        label->setText(manual && text.isEmpty() ? placeholder(field.name) : text);
        ((*_ui).*field.edit)->setText(text);
        label->setEnabled(manual);
    }
    // Last, because it reads the labels set above.
    updateWiredConnectButton();
}

// Automatic is applied at once; manual waits for the operator's values and
// "Connect".
void ParamsProgram::onIpV4MethodToggled(bool checked)
{
    // The values are empty in both directions, so a switch to manual begins with placeholders, and
    // "Connect" stays off until address and netmask are entered.
    updateWiredGui(checked, QString(), QString(), QString());
    if (checked)
        _lanManager->connectWiredNetwork(QStringLiteral("auto"), QString(), QString(), QString());
}

// The values come from the line edits through the placeholder rule: a
// translated gateway placeholder is no gateway either.
void ParamsProgram::onIpV4ConnectBtnReleased()
{
    _lanManager->connectWiredNetwork(QStringLiteral("manual"), networkText(_ui->QLE_IpV4AddressValue->text()),
                                     networkText(_ui->QLE_IpV4NetmaskValue->text()),
                                     networkText(_ui->QLE_IpV4GatewayValue->text()));
}

void ParamsProgram::onWiredNetworkSettingsRetrieved(bool automatic, const QString &ipV4Address,
                                                    const QString &ipV4Netmask, const QString &ipV4Gateway)
{
    // Showing the stored method must not run onIpV4MethodToggled(), which would apply automatic at
    // once or wipe the values. On the first call there is nothing to disconnect; the connection
    // made here is the first one, so the switch does not reach that slot before the settings are
    // known.
    disconnect(_ui->CB_IpV4MethodValue, &SwitchBox::toggled, this, &ParamsProgram::onIpV4MethodToggled);
    _ui->CB_IpV4MethodValue->setChecked(automatic);
    connect(_ui->CB_IpV4MethodValue, &SwitchBox::toggled, this, &ParamsProgram::onIpV4MethodToggled);
    updateWiredGui(automatic, ipV4Address, ipV4Netmask, ipV4Gateway);
    // The stored settings are known: the operator may change them now.
    _ui->GB_WiredSettings->setEnabled(true);
}

void ParamsProgram::onWiredNetworkConnected(const QString &ipV4Address, const QString &ipV4Netmask,
                                            const QString &ipV4Gateway)
{
    _ui->LB_IpV4AddressCurrent->setText(ipV4Address);
    _ui->LB_IpV4NetmaskCurrent->setText(ipV4Netmask);
    _ui->LB_IpV4GatewayCurrent->setText(ipV4Gateway);
}

// Runs on every poll of the wired state: what did not change is left as it
// is, since restyling and refilling cost a repaint each.
void ParamsProgram::onWiredNetworkStateChanged(int state)
{
    const QStringList addresses = ipAdresses();
    if (addresses != _ipAddressModel->stringList())
        _ipAddressModel->setStringList(addresses);
    // Keeps the index inside the table; -1 or 4 shows "Unknown state" in orange.
    const bool known = state >= 0 && state < int(std::size(wiredStates));
    const QString text = known ? tr(wiredStates[state].text) : tr("Unknown state");
    const QColor colour = known ? wiredStates[state].colour : Style::ORANGE;
    PavrikLabel *status = _ui->LB_WiredStatus;
    if (status->text() != text)
        status->setText(text);
    const QString style = QStringLiteral("QLabel {color: %1}").arg(colour.name());
    if (status->styleSheet() != style)
        status->setStyleSheet(style);
}

void ParamsProgram::buttonConnectionsResetPressed()
{
    QSharedPointer<SecureStorage> storage = _context.providers().secureStorage();
    if (!storage)
        return;
    // The role check is handed over as a function, so it reads the role at the time the storage
    // calls it and not when the button was pressed.
    storage->dataReset([this] {
        const int role = _context.settings().values().role();
        return role == dx_core::UserRole::SUPERVISOR || role == dx_core::UserRole::DEVELOPER;
    });
}

void ParamsProgram::wirelessCurrentSelectionChanged(const QModelIndex &current, const QModelIndex &)
{
    // Both go off first, so an invalid index, as when there is no current row, leaves them off.
    _ui->BTN_WirelessConnect->setEnabled(false);
    _ui->BTN_WirelessReset->setEnabled(false);
    if (!current.isValid())
        return;
    const bool connected = current.data(WirelessNetworkModel::ConnectedRole).toBool();
    const bool connecting = current.data(WirelessNetworkModel::ConnectingRole).toBool();
    const bool disconnecting = current.data(WirelessNetworkModel::DisconnectingRole).toBool();
    const bool known = current.data(WirelessNetworkModel::KnownRole).toBool();
    // Connect is offered for a network at rest; Reset also for one that is connected but not in
    // the known list.
    _ui->BTN_WirelessConnect->setEnabled(!connected && !connecting && !disconnecting);
    _ui->BTN_WirelessReset->setEnabled(known || connected);
}

void ParamsProgram::buttonWirelessConnectPressed()
{
    const QString name = _ui->LV_WirelessNetworks->currentIndex().data(Qt::DisplayRole).toString();
    if (name.isEmpty())
        return;
    // A known network is joined with an empty password and without a question.
    if (_wifiManager->isKnownNetwork(name)) {
        _wifiManager->connectToNetwork(name, QString());
        return;
    }
    ConfirmationDialog::message(tr("Please provide the password for the connection. It will be saved for future use."),
                                ConfirmationDialog::tr("OK"));
    InputDialog dialog(true, InputDialogBase::SingleLine, _context.panelSize());
    dialog.setEchoMode(QLineEdit::Password);
    if (dialog.exec() == QDialog::Accepted)
        _wifiManager->connectToNetwork(name, dialog.text());
    // Called by hand, since the current row need not have changed; it runs after a cancelled
    // dialog as well.
    wirelessCurrentSelectionChanged(_ui->LV_WirelessNetworks->selectionModel()->currentIndex(), {});
}

void ParamsProgram::buttonWirelessResetPressed()
{
    const QString name =
            _ui->LV_WirelessNetworks->currentIndex().data(WirelessNetworkModel::SsidRole).toString();
    if (name.isEmpty())
        return;
    _wifiManager->removeNetwork(name);
    // The forgotten network may still be the current row, whose buttons then need a new state.
    wirelessCurrentSelectionChanged(_ui->LV_WirelessNetworks->selectionModel()->currentIndex(), {});
}

void ParamsProgram::setupNetworkDrives()
{
    _driveModel = new NetworkDriveModel(_driveHandler, this);
    // The view makes its selection model in setModel(), so connections to it follow. The view also
    // handles a model reset through connections made here, earlier than that of
    // showDriveEntryRow() below; Qt calls slots in connection order, so the entry row is chosen
    // after the view has dropped its old selection.
    _ui->LV_MountedDrives->setModel(_driveModel);
    connect(_ui->LV_MountedDrives->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ParamsProgram::onCurrentNetworkDriveChanged);
    // A refill loses the current row; the entry row stands in for it.
    connect(_driveModel, &QAbstractItemModel::modelReset, this, &ParamsProgram::showDriveEntryRow);
    const struct
    {
        PressableLabel *label;
        void (ParamsProgram::*slot)();
    } entries[] = {
        {_ui->LB_NwdNameValue, &ParamsProgram::slot_LabelPressed_NwdNameValue},
        {_ui->LB_IpValue, &ParamsProgram::slot_LabelPressed_IpValue},
        {_ui->LB_DirectoryPathValue, &ParamsProgram::slot_LabelPressed_NetworkPathValue},
        {_ui->LB_UsernameValue, &ParamsProgram::slot_LabelPressed_UsernameValue},
        {_ui->LB_DomainValue, &ParamsProgram::slot_LabelPressed_DomainValue},
        {_ui->LB_PasswordValue, &ParamsProgram::slot_LabelPressed_PasswordValue},
    };
    for (const auto &entry : entries)
        connect(entry.label, &PressableLabel::signal_LabelPressed, this, entry.slot);
    // textChanged also fires for clear() and setText(), so the Add button and the share line
    // follow entries made through the dialogs.
    for (const auto &value : driveValues)
        connect((*_ui).*value.edit, &QLineEdit::textChanged, this, &ParamsProgram::onNetworkDriveValuesChanged);
    connect(_ui->BTN_NetworkDriveAdd, &QPushButton::clicked, this, &ParamsProgram::buttonNetworkDriveAddPressed);
    connect(_ui->BTN_NetworkDriveRemove, &QPushButton::clicked, this,
            &ParamsProgram::buttonNetworkDriveRemovePressed);
    // Showing the drives asks for the secure storage, which holds their
    // passwords.
    _ui->GB_NetworkDrives->installEventFilter(this);
    _ui->GB_NetworkDrives->setEnabled(true);
    // The model was filled before modelReset was connected, so the first selection is made by
    // hand.
    showDriveEntryRow();
}

void ParamsProgram::slot_LabelPressed_NwdNameValue()
{
    enterDriveValue(DriveName);
}

void ParamsProgram::slot_LabelPressed_IpValue()
{
    enterDriveValue(DriveIp);
}

void ParamsProgram::slot_LabelPressed_NetworkPathValue()
{
    enterDriveValue(DrivePath);
}

void ParamsProgram::slot_LabelPressed_UsernameValue()
{
    enterDriveValue(DriveUser);
}

void ParamsProgram::slot_LabelPressed_DomainValue()
{
    enterDriveValue(DriveDomain);
}

void ParamsProgram::slot_LabelPressed_PasswordValue()
{
    enterDriveValue(DrivePassword);
}

void ParamsProgram::enterDriveValue(int value)
{
    const auto &field = driveValues[value];
    QLineEdit *edit = (*_ui).*field.edit;
    InputDialog dialog(field.emptyAllowed, InputDialogBase::SingleLine, _context.panelSize(),
                       field.overPage ? this : nullptr);
    if (value == DrivePassword)
        dialog.setEchoMode(QLineEdit::Password);
    dialog.setText(edit->text());
    if (dialog.exec() == QDialog::Accepted) {
        const QString text = dialog.text();
        // Fires textChanged if the text differs, which brings the Add button and the share line up
        // to date. The label is set separately, because an entered password shows as the mask and
        // an empty one as nothing.
        edit->setText(text);
        PressableLabel *label = (*_ui).*field.label;
        if (value == DrivePassword)
            label->setText(text.isEmpty() ? QString() : MaskedPassword);
        else
            label->setText(text);
    }
    edit->setEnabled(false);
    ((*_ui).*field.stack)->setCurrentIndex(0);
}

// A stored drive shown keeps its own share address: its line edits are
// empty.
void ParamsProgram::onNetworkDriveValuesChanged()
{
    const QString ip = _ui->QLE_IpValue->text();
    const QString path = _ui->QLE_NetworkPathValue->text();
    // An enabled Remove button means that a stored drive is shown; setLanguageResources() goes by
    // the same sign. For an entry, address "nas" and path "jobs" give "//nas/jobs".
    if (!_ui->BTN_NetworkDriveRemove->isEnabled()) {
        _ui->LB_IpAndPathValue->setText(ip.isEmpty() && path.isEmpty() ? QString()
                                                                       : QStringLiteral("//%1/%2").arg(ip, path));
    }
    // Name, address and path are required, and a placeholder counts as missing; user, password and
    // domain may stay empty.
    _ui->BTN_NetworkDriveAdd->setEnabled(!networkText(_ui->QLE_NwdNameValue->text()).isEmpty()
                                         && !networkText(ip).isEmpty() && !networkText(path).isEmpty());
}

void ParamsProgram::showDriveEntryRow()
{
    // Row 0 exists even without drives, so this index is valid.
    const QModelIndex entryRow = _driveModel->index(0, 0);
    QItemSelectionModel *selection = _ui->LV_MountedDrives->selectionModel();
    {
        // The slot below runs once, whether the row changes or not.
        const QSignalBlocker blocker(selection);
        selection->clearSelection();
        selection->setCurrentIndex(entryRow, QItemSelectionModel::ClearAndSelect);
    }
    onCurrentNetworkDriveChanged(entryRow, QModelIndex());
}

// Entered values stay; empty ones show what belongs there.
void ParamsProgram::showDriveEntryLabels()
{
    for (int value = DriveName; value <= DriveDomain; ++value) {
        const auto &field = driveValues[value];
        const QString text = ((*_ui).*field.edit)->text();
        PressableLabel *label = (*_ui).*field.label;
        if (text.isEmpty())
            label->setText(placeholder(field.name));
        else
            label->setText(value == DrivePassword ? MaskedPassword : text);
        label->setEnabled(true);
    }
}

void ParamsProgram::onCurrentNetworkDriveChanged(const QModelIndex &current, const QModelIndex &)
{
    // Clearing a filled edit runs onNetworkDriveValuesChanged(). While the Remove button is still
    // on from a stored drive, that leaves the share line alone, so the branch for the entry row
    // blanks it itself.
    for (const auto &value : driveValues)
        ((*_ui).*value.edit)->clear();
    if (current.isValid() && current.row() == 0) {
        showDriveEntryLabels();
        _ui->LB_IpAndPathValue->setText(QString());
        _ui->BTN_NetworkDriveRemove->setEnabled(false);
        return;
    }
    const QSharedPointer<NetworkDrive> drive =
            _driveHandler->networkDrive(current.data(Qt::DisplayRole).toString());
    // A name the handler does not know leads to the entry row. That call comes back here with row
    // 0, which returns above, so it does not go round.
    if (!drive) {
        showDriveEntryRow();
        return;
    }
    const QString shown[] = {drive->name(), drive->ip(),   drive->path(),
                             drive->user(), drive->hasPasswordSet() ? MaskedPassword : QString(), drive->domain()};
    for (int value = DriveName; value <= DriveDomain; ++value) {
        PressableLabel *label = (*_ui).*driveValues[value].label;
        label->setText(shown[value]);
        // A stored drive is removed, never edited.
        label->setEnabled(false);
    }
    _ui->LB_IpAndPathValue->setText(QStringLiteral("//%1/%2").arg(drive->ip(), drive->path()));
    _ui->BTN_NetworkDriveAdd->setEnabled(false);
    _ui->BTN_NetworkDriveRemove->setEnabled(true);
}

// The values come from the line edits: the labels may elide them.
void ParamsProgram::buttonNetworkDriveAddPressed()
{
    const QString ip = networkText(_ui->QLE_IpValue->text());
    if (ip.isEmpty())
        return;
    // The password skips networkText(), so one that begins or ends with a bracket is kept. The
    // parameters come in another order than driveValues: user, password and domain stand before
    // address and path.
    _driveHandler->addNetworkDrive(networkText(_ui->QLE_NwdNameValue->text()),
                                   networkText(_ui->QLE_UsernameValue->text()), _ui->QLE_PasswordValue->text(),
                                   networkText(_ui->QLE_DomainValue->text()), ip,
                                   networkText(_ui->QLE_NetworkPathValue->text()));
    // Also runs after a refusal, which the handler logs; the entries are cleared in both cases.
    showDriveEntryRow();
}

// The shown drive is the current row's.
void ParamsProgram::buttonNetworkDriveRemovePressed()
{
    // The name is read before the call, because the removal refills the model and moves the
    // current row. If the storage stays locked nothing is removed, and the page still returns to
    // the entry row.
    _driveHandler->removeNetworkDrive(_ui->LV_MountedDrives->currentIndex().data(Qt::DisplayRole).toString());
    showDriveEntryRow();
}

void ParamsProgram::setupJobDataAndDateTimeTabs()
{
    const bool exporting = _context.settings().values().jobDataExportEnabled();
    {
        const QSignalBlocker blocker(_ui->CB_JobsDataEnableExport);
        _ui->CB_JobsDataEnableExport->setChecked(exporting);
    }
    _ui->LB_ExportDirectory->setEnabled(exporting);
    _ui->LB_ExportDirectoryValue->setEnabled(exporting);
    connect(_ui->CB_JobsDataEnableExport, &QCheckBox::toggled, this, &ParamsProgram::setJobDataExportEnabled);
    connect(_ui->LB_ExportDirectoryValue, &PressableLabel::signal_LabelPressed, this,
            &ParamsProgram::changeJobDataExportPath);

    _timezoneModel = new QStringListModel(this);
    _ui->CB_Timezone->setModel(_timezoneModel);
    connect(_ui->LB_CurrentDate, &PressableLabel::signal_LabelPressed, this, &ParamsProgram::showDateTimeDialog);
    connect(_ui->LB_CurrentTime, &PressableLabel::signal_LabelPressed, this, &ParamsProgram::showDateTimeDialog);
    DateTimeManager *clock = _clockManager.data();
    connect(clock, &DateTimeManager::timezonesUpdated, this, &ParamsProgram::onTimezoneListUpdated);
    connect(clock, &DateTimeManager::datetimeEvaluated, this, &ParamsProgram::onDateTimeEvaluated);
}

void ParamsProgram::showExportDirectory()
{
    const QString folder = _context.settings().values().jobDataExportDirectory();
    _ui->LB_ExportDirectoryValue->setText(folder.isEmpty() ? placeholder(QT_TRANSLATE_NOOP("ParamsProgram", "Path"))
                                                           : folder);
}

void ParamsProgram::setJobDataExportEnabled(bool enabled)
{
    _ui->LB_ExportDirectory->setEnabled(enabled);
    _ui->LB_ExportDirectoryValue->setEnabled(enabled);
    _context.settings().set(&PavrikSettings::setJobDataExportEnabled, enabled);
}

void ParamsProgram::changeJobDataExportPath()
{
    FileDialog dialog(Globals::EXPLORER_MODE(4), QString(), _context.panelSize(), this);
    // An accepted dialog without a folder leaves the stored one as it is.
    if (dialog.exec() != QDialog::Accepted || dialog.directory().isEmpty())
        return;
    _context.settings().set(&PavrikSettings::setJobDataExportDirectory, dialog.directory());
    showExportDirectory();
}

void ParamsProgram::showDateTimeDialog()
{
    DateTimeDialog dialog;
    dialog.setDateAndTime(_clockManager->getDateTime());
    if (dialog.exec() == QDialog::Accepted)
        _clockManager->changeDateTime(dialog.getDateAndTime());
}

// Filling the list is no choice of the operator's: the system's zone stays.
// The listing's last line break gives no zone to offer.
void ParamsProgram::onTimezoneListUpdated(const QStringList &zones)
{
    disconnect(_ui->CB_Timezone, &QComboBox::currentTextChanged, this, &ParamsProgram::changeTimezone);
    QStringList offered = zones;
    offered.removeAll(QString());
    _timezoneModel->setStringList(offered);
    // Just a starting point: onDateTimeEvaluated() chooses the system's zone with the next record.
    _ui->CB_Timezone->setCurrentIndex(0);
    connect(_ui->CB_Timezone, &QComboBox::currentTextChanged, this, &ParamsProgram::changeTimezone);
}

// Showing the record changes nothing in the system.
void ParamsProgram::onDateTimeEvaluated(DateTimeManager::DateTime dateTime)
{
    // Each of the three slots would pass the shown value on to the clock manager as a change. On
    // the first record the switch and the format are not connected yet; disconnecting is harmless
    // then, and the connections below are their first.
    disconnect(_ui->CB_Timezone, &QComboBox::currentTextChanged, this, &ParamsProgram::changeTimezone);
    disconnect(_ui->CB_DateTimeAutomatic, &SwitchBox::toggled, this, &ParamsProgram::changeSystemClockSynchronization);
    disconnect(_ui->CB_TimeFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &ParamsProgram::changeTimeFormat);
    _ui->CB_DateTimeAutomatic->setChecked(dateTime.systemClockSynched());
    // In a box that cannot be edited this picks the entry with the same text, and a zone missing
    // from the list leaves the box where it is. The label shows the zone either way.
    _ui->CB_Timezone->setCurrentText(dateTime.timezone());
    _ui->LB_CurrentTimezone->setText(dateTime.timezone());
    _ui->LB_CurrentDate->setText(dateTime.date());
    _ui->LB_CurrentTime->setText(dateTime.time());
    // The record's format is the index: 0 is "24 hours" and 1 "12 hours", the order in which
    // setLanguageResources() adds the entries and which changeTimeFormat() maps back.
    _ui->CB_TimeFormat->setCurrentIndex(dateTime.format());
    connect(_ui->CB_Timezone, &QComboBox::currentTextChanged, this, &ParamsProgram::changeTimezone);
    connect(_ui->CB_DateTimeAutomatic, &SwitchBox::toggled, this, &ParamsProgram::changeSystemClockSynchronization);
    connect(_ui->CB_TimeFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ParamsProgram::changeTimeFormat);
    emit datetimeChanged(dateTime);
}

void ParamsProgram::changeSystemClockSynchronization(bool synchronized)
{
    _clockManager->changeSystemClockSynchronization(synchronized);
}

void ParamsProgram::changeTimezone(const QString &zone)
{
    _clockManager->changeTimezone(zone);
}

void ParamsProgram::changeTimeFormat(int format)
{
    const auto timeFormat = format != 0 ? DateTimeManager::Format12h : DateTimeManager::Format24h;
    _clockManager->changeTimeFormat(timeFormat);
    emit timeFormatChanged(timeFormat);
}
