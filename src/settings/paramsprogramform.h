/*
 * Gathers the pointers to every widget, layout and spacer of one settings page and declares the
 * steps that build them. setupUi() is the way in: it gets the page and the size of the panel, and
 * the private steps each cover one part of the page. A pointer is null until its object has been
 * made, so nothing here may be used before setupUi() has run. The class has no destructor and does
 * not watch the widgets: once the page is destroyed the pointers dangle, and this object must not
 * be used any more.
 */
#pragma once

// The names alone are enough here, because the widgets appear only as pointers and the string only
// as a reference. A source file that calls a member of one of these classes must include that
// class's own header.
class DoubleLineEdit;
class IntLineEdit;
class PavrikFileExplorer;
class PavrikLabel;
class PavrikPushButton;
class PressableLabel;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QRadioButton;
class QScrollArea;
class QSpacerItem;
class QStackedWidget;
class QString;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;
class SwitchBox;

// The widgets of the program settings page, written in the manner of a form
// class: every widget, layout and spacer the page reaches, named after its
// object name. Sets no text, title or icon; the page sets them all. The
// members do not own what they point to: the widgets belong to the page.
//
// (The file is not named after the class: a header called ui_*.h would be
// taken for the output of a Designer form by the build.)
class Ui_ParamsProgram
{
public:
    // The frame, the row of tab buttons and the tab widget.
    QGridLayout *gridLayout = nullptr;
    QFrame *frame = nullptr;
    // The numbered tabs are the first three: 1 is General, 2 is Language and 3 is Database. The
    // later tabs carry their subject in the name instead.
    QWidget *TAB_Parameters1 = nullptr;
    QTabWidget *TABW_ParamsProgram = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    // A button group is not a widget: it draws nothing and cannot be put in a layout. It ties
    // checkable buttons together, and by Qt's default it is exclusive, so checking one button
    // unchecks the one checked before.
    QButtonGroup *buttonGroup = nullptr;
    QToolButton *BTN_ParameterGeneral = nullptr;
    QToolButton *BTN_ParameterLanguage = nullptr;
    QToolButton *BTN_ParameterDatabase = nullptr;
    QToolButton *BTN_ParameterExplorer = nullptr;
    QToolButton *BTN_ParameterInput = nullptr;
    QToolButton *BTN_ParameterNetwork = nullptr;
    QToolButton *BTN_ParameterJobData = nullptr;
    QToolButton *BTN_ParameterDateTime = nullptr;

    // General. Only one of the two tab layouts exists: the scroll area on the
    // small panel, the grid on the large one.
    QScrollArea *SA_Parameters1 = nullptr;
    // The layout that was not made stays null, so code that wants either of the two has to test
    // the pointer first.
    QGridLayout *gridLayout_ParameterTab1 = nullptr;
    QGroupBox *GB_Skins = nullptr;
    QGridLayout *gridLayout_7 = nullptr;
    QLabel *LB_RoleChange = nullptr;
    // The prefix CB_ does not tell the type: it stands on combo boxes such as this one, on check
    // boxes and on the two SwitchBox members. Look at the declaration before connecting a signal,
    // since their signals differ.
    QComboBox *CB_Roles = nullptr;
    QToolButton *BTN_PwdChange = nullptr;
    QCheckBox *CB_ServiceMode = nullptr;
    QCheckBox *CB_Clock = nullptr;
    QToolButton *BTN_ApplicationReset = nullptr;
    QGroupBox *GB_Versions = nullptr;
    QGridLayout *gridLayout_6 = nullptr;
    QLabel *LB_SoftwareVersion = nullptr;
    QLabel *LB_SoftwareVersion_fill = nullptr;
    QLabel *LB_FirmwareVersion = nullptr;
    QLabel *LB_FirmwareVersion_fill = nullptr;
    QLabel *LB_SafetyFirmwareVersion = nullptr;
    QLabel *LB_SafetyFirmwareVersion_fill = nullptr;
    QLabel *LB_LasalOsVersion = nullptr;
    QLabel *LB_LasalOsVersion_fill = nullptr;
    QToolButton *BTN_System = nullptr;
    QGroupBox *GB_UnitSystem = nullptr;
    QGridLayout *gridLayout_4 = nullptr;
    // Radio buttons with the same parent widget exclude each other by Qt's default. These two work
    // as a pair only while no other radio button shares their parent or they sit in a button group
    // of their own.
    QRadioButton *RB_MetricUnit = nullptr;
    QRadioButton *RB_ImperialUnit = nullptr;

    // Language.
    QWidget *TAB_Parameters2 = nullptr;
    QGridLayout *gridLayout_12 = nullptr;
    QGroupBox *GB_Languages = nullptr;
    QGridLayout *gridLayout_5 = nullptr;
    // A spacer is a layout item, neither a widget nor a QObject. It has no object name,
    // findChild() cannot find it, and the layout it is added to deletes it.
    QSpacerItem *HSpacer_LanguagesLeft = nullptr;
    QSpacerItem *HSpacer_LanguagesRight = nullptr;
    // Fifteen languages follow, each with a radio button and a tool button of the same ending. A
    // further language needs both pointers here and both objects made in the language step, or one
    // of the two stays null.
    QRadioButton *RB_German = nullptr;
    QToolButton *BTN_German = nullptr;
    QRadioButton *RB_English = nullptr;
    QToolButton *BTN_English = nullptr;
    QRadioButton *RB_Spanish = nullptr;
    QToolButton *BTN_Spanish = nullptr;
    QRadioButton *RB_French = nullptr;
    QToolButton *BTN_French = nullptr;
    QRadioButton *RB_Italian = nullptr;
    QToolButton *BTN_Italian = nullptr;
    QRadioButton *RB_Danish = nullptr;
    QToolButton *BTN_Danish = nullptr;
    QRadioButton *RB_Finnish = nullptr;
    QToolButton *BTN_Finnish = nullptr;
    QRadioButton *RB_Dutch = nullptr;
    QToolButton *BTN_Dutch = nullptr;
    QRadioButton *RB_Norwegian = nullptr;
    QToolButton *BTN_Norwegian = nullptr;
    QRadioButton *RB_Swedish = nullptr;
    QToolButton *BTN_Swedish = nullptr;
    QRadioButton *RB_Polish = nullptr;
    QToolButton *BTN_Polish = nullptr;
    QRadioButton *RB_Russian = nullptr;
    QToolButton *BTN_Russian = nullptr;
    QRadioButton *RB_Turkish = nullptr;
    QToolButton *BTN_Turkish = nullptr;
    QRadioButton *RB_Slovakian = nullptr;
    QToolButton *BTN_Slovakian = nullptr;
    QRadioButton *RB_Czech = nullptr;
    QToolButton *BTN_Czech = nullptr;

    // Database.
    QWidget *TAB_Parameters3 = nullptr;
    QGridLayout *gridLayout_Databases = nullptr;
    QGroupBox *GB_MaterialDb = nullptr;
    QGridLayout *gridLayout_MaterialDb = nullptr;
    QLabel *LB_MaterialDatabase = nullptr;
    QLabel *LB_MaterialDb = nullptr;
    QGroupBox *GB_ProfileDb = nullptr;
    QGridLayout *gridLayout_ProfileDb = nullptr;
    QLabel *LB_ProfileDatabase = nullptr;
    QLabel *LB_ProfileDb = nullptr;
    QSpacerItem *HSpacer_ProfileDb = nullptr;
    QGroupBox *GB_ToolDb = nullptr;
    QGridLayout *gridLayout_ToolDb = nullptr;
    QLabel *LB_ToolDatabase = nullptr;
    QLabel *LB_ToolDb = nullptr;
    QSpacerItem *HSpacer_ToolDb = nullptr;

    QHBoxLayout *HL_Menu = nullptr;

    // Explorer.
    QWidget *TAB_Explorer = nullptr;
    PavrikFileExplorer *FE_Explorer = nullptr;

    // Input.
    QWidget *TAB_Input = nullptr;
    QScrollArea *SA_Input = nullptr;
    QFrame *FR_Input = nullptr;
    QVBoxLayout *VBLayout_Input = nullptr;
    QGroupBox *GB_InputTouchGestures = nullptr;
    QHBoxLayout *HBLayout_InputTouchGestures = nullptr;
    QLabel *LB_PinchRotateSnapAngle = nullptr;
    // This pattern returns for the editable values below: a stacked widget, then a PressableLabel
    // and a line edit. A QStackedWidget shows one page at a time, so code that switches pages must
    // also carry the text from one page's widget to the other; the stack does not do that.
    QStackedWidget *SW_PinchRotateSnapAngle = nullptr;
    PressableLabel *LB_PinchRotateSnapAngleValue = nullptr;
    IntLineEdit *ILE_PinchRotateSnapAngleValue = nullptr;
    QGroupBox *GB_DrawSettings = nullptr;
    QHBoxLayout *HBLayout_DrawSettings = nullptr;
    QLabel *LB_GridSpacing = nullptr;
    QStackedWidget *SW_GridSpacing = nullptr;
    PressableLabel *LB_GridSpacingValue = nullptr;
    DoubleLineEdit *DLE_GridSpacingValue = nullptr;
    QGroupBox *GB_ProfileSettings = nullptr;
    QGridLayout *GLayout_ProfileSettings = nullptr;
    QLabel *LB_DefaultPrecut = nullptr;
    QStackedWidget *SW_DefaultPrecut = nullptr;
    PressableLabel *LB_DefaultPrecutValue = nullptr;
    DoubleLineEdit *DLE_DefaultPrecutValue = nullptr;
    QLabel *LB_DefaultLength = nullptr;
    QStackedWidget *SW_DefaultLength = nullptr;
    PressableLabel *LB_DefaultLengthValue = nullptr;
    DoubleLineEdit *DLE_DefaultLengthValue = nullptr;
    QGroupBox *GB_ProfileSettings_EasyMode = nullptr;
    // A grid layout in spite of its HBLayout_ prefix: items are added with a row and a column, not
    // one after another as in a box layout.
    QGridLayout *HBLayout_ProfileSettings_EasyMode = nullptr;
    QCheckBox *CB_OneLineHem = nullptr;
    QGroupBox *GB_BackgaugeFingerSelection = nullptr;
    QHBoxLayout *HBLayout_BackgaugeFingerSelection = nullptr;
    PavrikLabel *LB_BackgaugeFingerSelection = nullptr;
    QComboBox *CB_BackgaugeFingerSelection = nullptr;
    QGroupBox *GB_PrecutOffsetRounding = nullptr;
    QHBoxLayout *HBLayout_PrecutOffsetRounding = nullptr;
    QLabel *LB_PrecutOffsetRounding = nullptr;
    QStackedWidget *SW_PrecutOffsetRounding = nullptr;
    PressableLabel *LB_PrecutOffsetRoundingValue = nullptr;
    DoubleLineEdit *DLE_PrecutOffsetRoundingValue = nullptr;

    // Network.
    QWidget *TAB_Network = nullptr;
    QScrollArea *SA_Network = nullptr;
    QFrame *FR_Network = nullptr;
    // This one is a grid as well, although its prefix is that of the vertical box layouts.
    QGridLayout *VBLayout_Network = nullptr;
    QGroupBox *GB_IpAdresses = nullptr;
    QListView *LV_IpAdresses = nullptr;
    QGroupBox *GB_MacAdresses = nullptr;
    PavrikLabel *LB_MacAdressMachine = nullptr;
    PavrikLabel *LB_MacAdressMachineValue = nullptr;
    PavrikLabel *LB_MacAdressOther = nullptr;
    PavrikLabel *LB_MacAdressOtherValue = nullptr;
    QGroupBox *GB_WiredSettings = nullptr;
    PavrikLabel *LB_IpV4Method = nullptr;
    PavrikLabel *LB_IpV4MethodAuto = nullptr;
    SwitchBox *CB_IpV4MethodValue = nullptr;
    PavrikLabel *LB_IpV4MethodManual = nullptr;
    PavrikLabel *LB_IpV4ValueCurrent = nullptr;
    PavrikLabel *LB_IpV4ValueSetting = nullptr;
    // Address, netmask and gateway repeat the same five members: a caption, a label ending in
    // Current, and a stack with its label and line edit. A change to one of the three rows
    // normally belongs in the other two as well.
    PavrikLabel *LB_IpV4Adress = nullptr;
    PavrikLabel *LB_IpV4AddressCurrent = nullptr;
    QStackedWidget *SW_IpV4AddressValue = nullptr;
    PressableLabel *LB_IpV4AddressValue = nullptr;
    // A plain QLineEdit accepts any text until a validator or an input mask is set, so the type
    // alone does not ensure a well-formed address.
    QLineEdit *QLE_IpV4AddressValue = nullptr;
    PavrikLabel *LB_IpV4Netmask = nullptr;
    PavrikLabel *LB_IpV4NetmaskCurrent = nullptr;
    QStackedWidget *SW_IpV4NetmaskValue = nullptr;
    PressableLabel *LB_IpV4NetmaskValue = nullptr;
    QLineEdit *QLE_IpV4NetmaskValue = nullptr;
    PavrikLabel *LB_IpV4Gateway = nullptr;
    PavrikLabel *LB_IpV4GatewayCurrent = nullptr;
    QStackedWidget *SW_IpV4GatewayValue = nullptr;
    PressableLabel *LB_IpV4GatewayValue = nullptr;
    QLineEdit *QLE_IpV4GatewayValue = nullptr;
    PavrikPushButton *BTN_WiredConnect = nullptr;
    PavrikLabel *LB_WiredStatus = nullptr;
    QGroupBox *GB_WirelessSettings = nullptr;
    QListView *LV_WirelessNetworks = nullptr;
    PavrikPushButton *BTN_WirelessConnect = nullptr;
    PavrikPushButton *BTN_WirelessReset = nullptr;
    QGroupBox *GB_NetworkDrives = nullptr;
    QGridLayout *GLayout_NetworkDrives = nullptr;
    QListView *LV_MountedDrives = nullptr;
    PavrikLabel *LB_NwdName = nullptr;
    QStackedWidget *SW_NwdNameValue = nullptr;
    PressableLabel *LB_NwdNameValue = nullptr;
    QLineEdit *QLE_NwdNameValue = nullptr;
    // The capital A in PAth belongs to the name, while the value label next to it is spelled with
    // Path. A search for one spelling misses the other, and a rename has to change the object name
    // too.
    PavrikLabel *LB_IpAndPAth = nullptr;
    PavrikLabel *LB_IpAndPathValue = nullptr;
    PavrikLabel *LB_Ip = nullptr;
    QStackedWidget *SW_IpValue = nullptr;
    PressableLabel *LB_IpValue = nullptr;
    QLineEdit *QLE_IpValue = nullptr;
    PavrikLabel *LB_DirectoryPath = nullptr;
    // The names in this row are mixed: the stack and the line edit say NetworkPath, the caption
    // and the pressable label say DirectoryPath.
    QStackedWidget *SW_NetworkPathValue = nullptr;
    PressableLabel *LB_DirectoryPathValue = nullptr;
    QLineEdit *QLE_NetworkPathValue = nullptr;
    PavrikLabel *LB_Username = nullptr;
    QStackedWidget *SW_UsernameValue = nullptr;
    PressableLabel *LB_UsernameValue = nullptr;
    QLineEdit *QLE_UsernameValue = nullptr;
    PavrikLabel *LB_Domain = nullptr;
    QStackedWidget *SW_DomainValue = nullptr;
    PressableLabel *LB_DomainValue = nullptr;
    QLineEdit *QLE_DomainValue = nullptr;
    PavrikLabel *LB_Password = nullptr;
    QStackedWidget *SW_PasswordValue = nullptr;
    PressableLabel *LB_PasswordValue = nullptr;
    QLineEdit *QLE_PasswordValue = nullptr;
    QSpacerItem *VSpacer_NetworkDrives = nullptr;
    QHBoxLayout *HBLayout_NetworkDriveButtons = nullptr;
    PavrikPushButton *BTN_NetworkDriveAdd = nullptr;
    PavrikPushButton *BTN_NetworkDriveRemove = nullptr;
    PavrikPushButton *BTN_ConnectionsReset = nullptr;

    // Job data.
    QWidget *TAB_JobData = nullptr;
    QGroupBox *GB_JobsDataExport = nullptr;
    QCheckBox *CB_JobsDataEnableExport = nullptr;
    QLabel *LB_ExportDirectory = nullptr;
    PressableLabel *LB_ExportDirectoryValue = nullptr;

    // Date and time.
    QWidget *TAB_DateTime = nullptr;
    QGroupBox *GB_DateTimeSettings = nullptr;
    QLabel *LB_DateTimeAutomatic = nullptr;
    PavrikLabel *LB_DateTimeMethodAuto = nullptr;
    // Declared between the labels for automatic and manual, in the same arrangement as
    // CB_IpV4MethodValue among the network settings.
    SwitchBox *CB_DateTimeAutomatic = nullptr;
    PavrikLabel *LB_DateTimeMethodManual = nullptr;
    QLabel *LB_Date = nullptr;
    PressableLabel *LB_CurrentDate = nullptr;
    QLabel *LB_Time = nullptr;
    PressableLabel *LB_CurrentTime = nullptr;
    QComboBox *CB_TimeFormat = nullptr;
    QLabel *LB_Timezone = nullptr;
    QLabel *LB_CurrentTimezone = nullptr;
    QComboBox *CB_Timezone = nullptr;

    // Builds the whole tree on the page; on the small panel (1024 x 768) the
    // tab buttons show icons only, the General tab scrolls and the network
    // drive fields stand in two columns; the file manager's tree takes its
    // share of the panel's width.
    void setupUi(QWidget *page, const QSize &panel);
    // Hands the new button back, so the caller decides which BTN_ member receives it. If the id
    // goes to a QButtonGroup it should be zero or more: Qt takes -1 as a request to choose an id
    // itself and then counts down from -2.
    QToolButton *createTabButton(const QString &name, int id);
    // Puts the network-drive group's items in their cells: two columns on the
    // small panel, four on the others.
    void placeDriveFields(bool smallPanel);

private:
    // Each tab is made in the tab widget's stack of pages, tabs.
    void setupGeneralTab(QWidget *tabs);
    void setupLanguageTab(QWidget *tabs);
    void setupDatabaseTab(QWidget *tabs);
    void setupInputTab(QWidget *tabs);
    void setupNetworkGroups(QWidget *tabs);
    // Unlike the other steps, this one and setupNetworkTab() take no parent. Whatever they build
    // on must already stand in the members when they are called, which ties them to a place in the
    // order of the steps.
    void setupNetworkDrives();
    void setupJobDataTab(QWidget *tabs);
    void setupDateTimeTab(QWidget *tabs);
    void setupNetworkTab();

    // The private steps have no parameter for the panel, so a step that depends on its size has
    // only this flag to go by, and it must be set before they run. placeDriveFields() is public
    // and is told the size by its caller instead.
    bool _smallPanel = false;
};

namespace Ui {
// Adds nothing but the name. As with Designer's forms, a page's header can declare
// Ui::ParamsProgram in advance and hold a pointer to it without including this header.
class ParamsProgram : public Ui_ParamsProgram
{};
} // namespace Ui
