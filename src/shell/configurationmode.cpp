/*
 * Asks the operator on first run what machine this is and turns the answers into parameters and
 * settings. The widgets write into _record, and Submit opens once model, length and units are
 * chosen. submitData then builds the default parameters, writes the parameter file, saves the
 * settings and imports the parameters; the importer's finish signal marks the configuration as
 * done and leads to the home screen. A step that reports failure ends in stopSubmission instead.
 * The widgets are built apart from the constructor, so methods that may run earlier ask hasContent
 * first.
 */
#include "shell/configurationmode.h"

#include "core/logfilelogger.h"
#include "core/machineglobal.h"
#include "core/pavriklogging.h"
#include "core/settingsservice.h"
#include "core/translationloader.h"
#include "core/unittransformer.h"
#include "core/userrole.h"
#include "dialogs/confirmationdialog.h"
#include "machine/controlmode.h"
#include "machine/machinenodebase.h"
#include "parameter/parameter_initializationcsv.h"
#include "parameter/parameterdefaults.h"
#include "parameter/parameterexporter.h"
#include "parameter/parameterprovider.h"
#include "profile/dataproviders.h"
#include "screens/screencontext.h"
#include "service/paramsupdate.h"
#include "widgets/guiutilities.h"
#include "widgets/icon.h"
#include "widgets/iconprovider.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

// The widgets of the configuration screen, named as the operator manual's
// pictures name them.
class Ui_ConfigurationMode
{
public:
    // The pointers are null until setupUiWindows has run. Each widget belongs to its Qt parent,
    // which deletes it, so nothing here may be deleted by hand.
    QLabel *LB_Logo = nullptr;
    QToolButton *BTN_English = nullptr;
    QToolButton *BTN_German = nullptr;
    QGroupBox *GB_MachineType = nullptr;
    QRadioButton *RB_KEL = nullptr;
    QRadioButton *RB_KUT = nullptr;
    QRadioButton *RB_KIP = nullptr;
    QRadioButton *RB_KORU = nullptr;
    QRadioButton *RB_KED = nullptr;
    QRadioButton *RB_KLN = nullptr;
    QRadioButton *RB_KOS = nullptr;
    QRadioButton *RB_KOR = nullptr;
    QRadioButton *RB_KORS = nullptr;
    QRadioButton *RB_KEL34 = nullptr;
    QGroupBox *GB_Machine = nullptr;
    QLabel *label_6 = nullptr;
    QComboBox *CB_MachineLength = nullptr;
    QLabel *label_mmUnit = nullptr;
    QGroupBox *GB_UnitSystem = nullptr;
    QRadioButton *RB_Metric = nullptr;
    QRadioButton *RB_Imperial = nullptr;
    QGroupBox *GB_Accessories = nullptr;
    QCheckBox *CB_Shear = nullptr;
    QCheckBox *CB_ConicalBg = nullptr;
    QLabel *LB_ResetNotice = nullptr;
    QToolButton *BTN_Submit = nullptr;
    QToolButton *BTN_ShutDown = nullptr;
    QToolButton *BTN_Update = nullptr;
    // The groups keep one button checked at a time and give resetInput a list of buttons to clear.
    QButtonGroup *modelGroup = nullptr;
    QButtonGroup *unitGroup = nullptr;

    void setupUiWindows(QWidget *screen);
    // The flag pictures, loaded when the screen is first shown: most starts
    // never show this screen.
    void loadFlags();

private:
    static QToolButton *flagButton(const QString &name, QWidget *parent);
    static QRadioButton *radioButton(const QString &name, QWidget *parent);
};

// The button starts without an icon, and loadFlags takes the missing icon as the sign that the
// pictures are still to be loaded.
QToolButton *Ui_ConfigurationMode::flagButton(const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIconSize(QSize(80, 50));
    return button;
}

void Ui_ConfigurationMode::loadFlags()
{
    // The English button answers for both, since the two icons are set in the same pass. Later
    // shows of the screen return here without decoding and scaling the pictures again.
    if (!BTN_English->icon().isNull())
        return;
    const QPair<QToolButton *, QString> flags[] = {
        {BTN_English, QStringLiteral(":/Icons/resources/icons/flags/uk-usa-flag-icon-128.png")},
        {BTN_German, QStringLiteral(":/Icons/resources/icons/flags/germany-flag-icon-128.png")}};
    // The pictures are stretched to exactly 80 by 50, the icon size flagButton sets, whatever
    // their own proportions are.
    for (const auto &flag : flags)
        flag.first->setIcon(
            QIcon(QPixmap(flag.second).scaled(80, 50, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

QRadioButton *Ui_ConfigurationMode::radioButton(const QString &name, QWidget *parent)
{
    auto *button = new QRadioButton(parent);
    button->setObjectName(name);
    button->setMinimumHeight(60);
    return button;
}

// Builds widgets and layouts but leaves nearly all texts out; setLanguageResources fills them in,
// so a change of language needs no rebuild. No signal is connected yet, so the initial values set
// here reach no handler.
void Ui_ConfigurationMode::setupUiWindows(QWidget *screen)
{
    screen->setStyleSheet(Style::CSS_CONFIGURATIONMODE);
    auto *gridLayout = new QGridLayout(screen);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    // Row 0: the logo and the two flags.
    auto *HL_Top = new QHBoxLayout();
    HL_Top->setObjectName(QStringLiteral("HL_Top"));
    LB_Logo = new QLabel(screen);
    LB_Logo->setObjectName(QStringLiteral("LB_Logo"));
    LB_Logo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    LB_Logo->setAlignment(Qt::AlignCenter);
    // A label asks for at least the size of its pixmap. The explicit minimum overrides that;
    // without it the logo, scaled to the label in resizeEvent, would keep the screen from
    // shrinking again.
    LB_Logo->setMinimumSize(1, 1);
    HL_Top->addWidget(LB_Logo);
    auto *languages = new QGroupBox(screen);
    languages->setFlat(true);
    languages->setStyleSheet(QStringLiteral("border: none; background-color: %1").arg(Style::BLUE.name()));
    auto *languageLayout = new QGridLayout(languages);
    BTN_English = flagButton(QStringLiteral("BTN_English"), languages);
    BTN_German = flagButton(QStringLiteral("BTN_German"), languages);
    languageLayout->addWidget(BTN_English, 0, 0);
    languageLayout->addWidget(BTN_German, 0, 1);
    auto *languageBox = new QVBoxLayout();
    languageBox->addWidget(languages, 0, Qt::AlignBottom);
    HL_Top->addLayout(languageBox);
    gridLayout->addLayout(HL_Top, 0, 0, Qt::AlignCenter);

    // Row 1: the page with model, length, units and accessories.
    auto *TAB_Page1 = new QWidget(screen);
    TAB_Page1->setObjectName(QStringLiteral("TAB_Page1"));
    auto *gridLayout_8 = new QGridLayout(TAB_Page1);
    gridLayout_8->setSpacing(0);
    gridLayout_8->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(TAB_Page1);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    gridLayout_8->addWidget(frame, 0, 0);
    auto *inner = new QGridLayout(frame);
    inner->setObjectName(QStringLiteral("gridLayout_page1Inner"));
    inner->setColumnStretch(0, 1);
    inner->setColumnStretch(1, 1);
    // The right-hand column shares spare height 1:2:2 between length, units and accessories, so
    // 500 spare pixels split into about 100, 200 and 200.
    inner->setRowStretch(0, 1);
    inner->setRowStretch(1, 2);
    inner->setRowStretch(2, 2);

    GB_MachineType = new QGroupBox(frame);
    GB_MachineType->setObjectName(QStringLiteral("GB_MachineType"));
    auto *gridLayout_3 = new QGridLayout(GB_MachineType);
    modelGroup = new QButtonGroup(screen);
    RB_KOR = radioButton(QStringLiteral("RB_KOR"), GB_MachineType);
    RB_KEL = radioButton(QStringLiteral("RB_KEL"), GB_MachineType);
    RB_KUT = radioButton(QStringLiteral("RB_KUT"), GB_MachineType);
    RB_KIP = radioButton(QStringLiteral("RB_KIP"), GB_MachineType);
    RB_KORU = radioButton(QStringLiteral("RB_KORU"), GB_MachineType);
    RB_KED = radioButton(QStringLiteral("RB_KED"), GB_MachineType);
    RB_KLN = radioButton(QStringLiteral("RB_KLN"), GB_MachineType);
    RB_KOS = radioButton(QStringLiteral("RB_KOS"), GB_MachineType);
    RB_KORS = radioButton(QStringLiteral("RB_KORS"), GB_MachineType);
    RB_KEL34 = radioButton(QStringLiteral("RB_KEL34"), GB_MachineType);
    int row = 0;
    // The order of this list is the order on the screen, from KOR at the top to KEL34 at the
    // bottom. A new model needs an entry here, or it gets neither a place in the layout nor a part
    // in the exclusive choice.
    for (QRadioButton *button : {RB_KOR, RB_KEL, RB_KUT, RB_KIP, RB_KORU, RB_KED, RB_KLN, RB_KOS, RB_KORS, RB_KEL34}) {
        // Ten rows at the 60 pixels set by radioButton would claim at least 600 pixels of height.
        // Without the minimum the rows can shrink to the space there is.
        button->setMinimumHeight(0);
        gridLayout_3->addWidget(button, row++, 0);
        modelGroup->addButton(button);
    }
    // Spans all three rows of the left column, beside the three boxes stacked on the right.
    inner->addWidget(GB_MachineType, 0, 0, 3, 1);

    GB_Machine = new QGroupBox(frame);
    GB_Machine->setObjectName(QStringLiteral("GB_Machine"));
    auto *machineLayout = new QGridLayout(GB_Machine);
    machineLayout->setObjectName(QStringLiteral("gridLayout_MachineParameter"));
    machineLayout->setColumnStretch(0, 1);
    machineLayout->setColumnStretch(1, 2);
    label_6 = new QLabel(GB_Machine);
    label_6->setObjectName(QStringLiteral("label_6"));
    machineLayout->addWidget(label_6, 0, 0);
    auto *lengthLayout = new QHBoxLayout();
    lengthLayout->setObjectName(QStringLiteral("layout_MachineLength"));
    CB_MachineLength = new QComboBox(GB_Machine);
    CB_MachineLength->setObjectName(QStringLiteral("CB_MachineLength"));
    CB_MachineLength->setFixedHeight(48);
    // With a list view of its own the popup follows the style sheet for its items, which the
    // default popup does not do in every style.
    CB_MachineLength->setView(new QListView(CB_MachineLength));
    CB_MachineLength->setStyleSheet(Style::CSS_COMBOBOX);
    // The items must stay bare numbers, because slot_MachineLengthChanged parses the text. An
    // entry such as "2500 mm" would parse as 0, which counts as no length and keeps Submit
    // disabled.
    for (const char *length : {"1000", "1250", "1500", "2000", "2500", "3100", "4000"})
        CB_MachineLength->addItem(QString::fromLatin1(length));
    // Adding the first item to an empty combo box selects it. Index -1 takes that back, so 1000 is
    // not offered as if the operator had chosen it.
    CB_MachineLength->setCurrentIndex(-1);
    lengthLayout->addWidget(CB_MachineLength, 1);
    label_mmUnit = new QLabel(GB_Machine);
    label_mmUnit->setObjectName(QStringLiteral("label_mmUnit"));
    label_mmUnit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lengthLayout->addWidget(label_mmUnit);
    machineLayout->addLayout(lengthLayout, 0, 1);
    inner->addWidget(GB_Machine, 0, 1);

    GB_UnitSystem = new QGroupBox(frame);
    GB_UnitSystem->setObjectName(QStringLiteral("GB_UnitSystem"));
    auto *unitLayout = new QGridLayout(GB_UnitSystem);
    unitGroup = new QButtonGroup(screen);
    RB_Metric = radioButton(QStringLiteral("RB_Metric"), GB_UnitSystem);
    RB_Imperial = radioButton(QStringLiteral("RB_Imperial"), GB_UnitSystem);
    unitLayout->addWidget(RB_Metric, 0, 0, Qt::AlignVCenter);
    unitLayout->addWidget(RB_Imperial, 1, 0, Qt::AlignVCenter);
    unitGroup->addButton(RB_Metric);
    unitGroup->addButton(RB_Imperial);
    inner->addWidget(GB_UnitSystem, 1, 1);

    GB_Accessories = new QGroupBox(frame);
    GB_Accessories->setObjectName(QStringLiteral("GB_Accessories"));
    auto *gridLayout_20 = new QGridLayout(GB_Accessories);
    // The accessories are optional: an unchecked box is a valid answer, and enableSubmit does not
    // look at them.
    CB_Shear = new QCheckBox(GB_Accessories);
    CB_Shear->setObjectName(QStringLiteral("CB_Shear"));
    CB_Shear->setMinimumHeight(60);
    CB_ConicalBg = new QCheckBox(GB_Accessories);
    CB_ConicalBg->setObjectName(QStringLiteral("CB_ConicalBg"));
    CB_ConicalBg->setMinimumHeight(60);
    gridLayout_20->addWidget(CB_Shear, 0, 0, Qt::AlignVCenter);
    gridLayout_20->addWidget(CB_ConicalBg, 1, 0, Qt::AlignVCenter);
    inner->addWidget(GB_Accessories, 2, 1);
    gridLayout->addWidget(TAB_Page1, 1, 0);

    // Row 2: what became of the data the reset replaced (shown only then) on
    // the left, where it takes no height from the form on the small panel;
    // Submit in the middle, Shut down on the right.
    auto *HL_Bottom = new QHBoxLayout();
    HL_Bottom->setObjectName(QStringLiteral("HL_Bottom"));
    LB_ResetNotice = new QLabel(screen);
    LB_ResetNotice->setObjectName(QStringLiteral("LB_ResetNotice"));
    LB_ResetNotice->setWordWrap(true);
    LB_ResetNotice->setAlignment(Qt::AlignCenter);
    LB_ResetNotice->setTextInteractionFlags(Qt::NoTextInteraction);
    // Hidden or not, it keeps its share of the row, so Submit stays put.
    QSizePolicy noticePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    noticePolicy.setRetainSizeWhenHidden(true);
    LB_ResetNotice->setSizePolicy(noticePolicy);
    LB_ResetNotice->hide();
    // Notice, Submit and the right-hand buttons have the same stretch, which puts Submit in the
    // middle third. The notice's Ignored width policy keeps a long text from claiming more than
    // its share; it wraps instead.
    HL_Bottom->addWidget(LB_ResetNotice, 1);
    BTN_Submit = new QToolButton(screen);
    BTN_Submit->setObjectName(QStringLiteral("BTN_Submit"));
    BTN_Submit->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto *submitBox = new QHBoxLayout();
    submitBox->addWidget(BTN_Submit, 0, Qt::AlignCenter);
    HL_Bottom->addLayout(submitBox, 1);
    auto *HL_Bottom_Right = new QHBoxLayout();
    HL_Bottom_Right->setObjectName(QStringLiteral("HL_Bottom_Right"));
    BTN_Update = new QToolButton(screen);
    BTN_Update->setObjectName(QStringLiteral("BTN_Update"));
    BTN_Update->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    HL_Bottom_Right->addStretch(1);
    HL_Bottom_Right->addWidget(BTN_Update, 0, Qt::AlignRight);
    BTN_ShutDown = new QToolButton(screen);
    BTN_ShutDown->setObjectName(QStringLiteral("BTN_ShutDown"));
    BTN_ShutDown->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    HL_Bottom_Right->addWidget(BTN_ShutDown, 0, Qt::AlignRight);
    HL_Bottom->addLayout(HL_Bottom_Right, 1);
    gridLayout->addLayout(HL_Bottom, 2, 0);

    // The top row and the form share spare height 1:4, so of 500 spare pixels the form gets about
    // 400. The bottom row has no stretch and stays near the height its contents ask for.
    gridLayout->setRowStretch(0, 1);
    gridLayout->setRowStretch(1, 4);
}

// Builds no widgets, since createContent does that separately. The importer is a member from the
// start, so its finish signal is connected here, once for the life of the screen.
ConfigurationMode::ConfigurationMode(ScreenContext &context, QWidget *parent)
    : Screen(ScreenId::Configuration, context, parent)
    , _importer(context.providers())
    , _checker(context.providers().parameterProvider(), context.machineNode(), nullptr)
{
    setObjectName(QStringLiteral("ConfigurationMode"));
    requestsScreen(&ConfigurationMode::homeModeRequested, ScreenId::Home);
    connect(&_importer, &ApplicationDataImporter::signal_AppDataImportFinished, this,
            &ConfigurationMode::slot_AppDataImportFinished);
}

// Builds the widgets, connects them to the slots that fill _record, and then brings texts, icons
// and notice up to date.
void ConfigurationMode::createContent()
{
    _ui = std::make_unique<Ui_ConfigurationMode>();
    _ui->setupUiWindows(this);

    connect(_ui->BTN_English, &QToolButton::clicked, this,
            [this]() { slot_RB_Language_pressed(QLocale::English); });
    connect(_ui->BTN_German, &QToolButton::clicked, this, [this]() { slot_RB_Language_pressed(QLocale::German); });
    connect(_ui->BTN_Submit, &QToolButton::clicked, this, &ConfigurationMode::submitData);
    connect(_ui->BTN_ShutDown, &QToolButton::clicked, this, &ConfigurationMode::shutDownSystem);
    connect(_ui->BTN_Update, &QToolButton::clicked, this, &ConfigurationMode::openUpdateDialog);
    // The model buttons report toggled, which also fires when code changes them. Going from KEL to
    // KUT therefore makes two calls, off for KEL and on for KUT; machineTypeToggled copes with
    // both.
    connect(_ui->RB_KOR, &QRadioButton::toggled, this, &ConfigurationMode::slot_RB_KOR_toggled);
    connect(_ui->RB_KEL, &QRadioButton::toggled, this, &ConfigurationMode::slot_RB_KEL_toggled);
    connect(_ui->RB_KUT, &QRadioButton::toggled, this, &ConfigurationMode::slot_RB_KUT_toggled);
    connect(_ui->RB_KIP, &QRadioButton::toggled, this, &ConfigurationMode::slot_RB_KIP_toggled);
    connect(_ui->RB_KORU, &QRadioButton::toggled, this, &ConfigurationMode::slot_RB_KORU_toggled);
    connect(_ui->RB_KED, &QRadioButton::toggled, this, &ConfigurationMode::slot_RB_KED_toggled);
    connect(_ui->RB_KLN, &QRadioButton::toggled, this, &ConfigurationMode::slot_RB_KLN_toggled);
    connect(_ui->RB_KOS, &QRadioButton::toggled, this, &ConfigurationMode::slot_RB_KOS_toggled);
    connect(_ui->RB_KORS, &QRadioButton::toggled, this, &ConfigurationMode::slot_RB_KORS_toggled);
    connect(_ui->RB_KEL34, &QRadioButton::toggled, this, &ConfigurationMode::slot_RB_KEL34_toggled);
    // The handler also runs for index -1, when resetInput clears the choice. The item text is then
    // empty, which the slot turns into length 0.
    connect(_ui->CB_MachineLength, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slot_MachineLengthChanged(_ui->CB_MachineLength->itemText(index)); });
    // From here on clicked is used, which fires for the operator's touch but not for setChecked.
    // Clearing these buttons in resetInput thus leaves the record alone, and it has to be reset
    // separately.
    connect(_ui->CB_Shear, &QCheckBox::clicked, this, &ConfigurationMode::slot_CB_Shear_toggled);
    connect(_ui->CB_ConicalBg, &QCheckBox::clicked, this,
            [this](bool checked) { _record.taperedBackgauge = checked; });
    // Clicking a radio button of an exclusive group leaves it checked, so true can be passed
    // without looking at the button.
    connect(_ui->RB_Metric, &QRadioButton::clicked, this, [this]() { slot_RB_MetricUnitsystemToggled(true); });
    connect(_ui->RB_Imperial, &QRadioButton::clicked, this, [this]() { slot_RB_ImperialUnitsystemToggled(true); });

    IconProvider icons;
    _ui->BTN_Submit->setIcon(icons.icon(Icon::CommandStart, Style::WHITE, Style::BLUE_3, Style::ICON_SIZE_60));
    _ui->BTN_Submit->setIconSize(Style::ICON_SIZE_60);
    _ui->BTN_ShutDown->setIcon(icons.icon(Icon::ShutDown, Style::WHITE, Style::ICON_SIZE_60));
    _ui->BTN_ShutDown->setIconSize(Style::ICON_SIZE_60);
    _ui->BTN_Update->setIcon(icons.icon(Icon::Update, Style::WHITE, Style::ICON_SIZE_60));
    _ui->BTN_Update->setIconSize(Style::ICON_SIZE_60);
    _ui->BTN_Submit->setEnabled(false);
    retranslate();
    // A notice may have been set before the label existed; the stored copy is shown now.
    showResetNotice();
}

ConfigurationMode::~ConfigurationMode() = default;

// Works before and after the widgets exist: text and failure flag are stored first, and the label
// is touched just when there is one.
void ConfigurationMode::setResetNotice(const QString &text, bool failed)
{
    _resetNotice = text;
    _resetNoticeFailed = failed;
    if (hasContent())
        showResetNotice();
}

QString ConfigurationMode::resetNotice() const
{
    return _resetNotice;
}

// An empty style sheet gives the label back the screen's own colours after a failure notice, and
// an empty text hides it.
void ConfigurationMode::showResetNotice()
{
    _ui->LB_ResetNotice->setText(_resetNotice);
    // The darker red: the light red of other labels is too faint on the
    // notice's light face.
    _ui->LB_ResetNotice->setStyleSheet(
            _resetNoticeFailed ? QStringLiteral("QLabel { color: %1; }").arg(Style::RED_2.name()) : QString());
    _ui->LB_ResetNotice->setVisible(!_resetNotice.isEmpty());
}

void ConfigurationMode::setLanguageResources()
{
    // A language change can arrive before the screen has been built. Nothing is lost by leaving
    // then, as createContent calls retranslate itself.
    if (!hasContent())
        return;
    _ui->GB_UnitSystem->setTitle(tr("Unit system"));
    _ui->RB_Metric->setText(tr("Metric measurement units [mm]"));
    _ui->RB_Imperial->setText(tr("Imperial measurement units [inch]"));
    _ui->BTN_Submit->setText(tr("Submit"));
    _ui->BTN_ShutDown->setText(tr("Shut down"));
    _ui->BTN_Update->setText(tr("Update"));
    _ui->GB_MachineType->setTitle(tr("Machine type"));
    // Model names and the unit mm are the same in every language and bypass tr.
    _ui->RB_KEL->setText(QStringLiteral("KEL"));
    _ui->RB_KUT->setText(QStringLiteral("KUT"));
    _ui->RB_KIP->setText(QStringLiteral("KIP"));
    _ui->RB_KORU->setText(QStringLiteral("KORU"));
    _ui->RB_KED->setText(QStringLiteral("KED"));
    _ui->RB_KLN->setText(QStringLiteral("KLN"));
    _ui->RB_KOS->setText(QStringLiteral("KOS"));
    _ui->RB_KOR->setText(QStringLiteral("KOR"));
    _ui->RB_KORS->setText(QStringLiteral("KOR(-S)-34"));
    _ui->RB_KEL34->setText(QStringLiteral("KEL-34"));
    _ui->GB_Machine->setTitle(tr("Machine"));
    _ui->label_mmUnit->setText(QStringLiteral("mm"));
    _ui->label_6->setText(tr("Length") + QLatin1Char(':'));
    _ui->GB_Accessories->setTitle(tr("Accessories"));
    _ui->CB_Shear->setText(tr("Shear"));
    _ui->CB_ConicalBg->setText(tr("Tapered backgauge"));
}

// Both answers the question and sets the button, which a const method may do because the widget is
// reached through a pointer. In the record, -1 marks a missing model or unit system and 0 a
// missing length. Model KEL with length 2500 but unit system -1 is incomplete, so Submit stays
// disabled until a unit button is clicked.
bool ConfigurationMode::enableSubmit() const
{
    const bool complete = _record.machineType != -1 && std::abs(_record.machineLength) > 1e-12
                          && _record.unitSystem != -1;
    if (hasContent())
        _ui->BTN_Submit->setEnabled(complete);
    return complete;
}

// Returns the form to its untouched state, building the widgets first if need be. Widgets and
// record are cleared separately, because unchecking a button does not remove its value from the
// record.
void ConfigurationMode::resetInput()
{
    ensureContent();
    for (QButtonGroup *group : {_ui->modelGroup, _ui->unitGroup}) {
        // An exclusive group refuses to uncheck its checked button, so setChecked(false) would
        // have no effect on it. Exclusivity is lifted for the loop and must be restored
        // afterwards, or several models could be chosen together.
        group->setExclusive(false);
        const QList<QAbstractButton *> buttons = group->buttons();
        for (QAbstractButton *button : buttons)
            button->setChecked(false);
        group->setExclusive(true);
    }
    _ui->CB_MachineLength->setCurrentIndex(-1);
    _ui->CB_Shear->setChecked(false);
    _ui->CB_ConicalBg->setChecked(false);
    // A fresh record also drops unit system and accessories, whose handlers hear clicks alone, and
    // the model, which switching off does not erase.
    _record = Record();
    // Assigning the record sends no signal, so the button has to be updated by hand.
    enableSubmit();
}

// Just the button being switched on writes its model. The one being switched off is ignored, so
// the order in which the two signals arrive does not matter and the old button cannot wipe out the
// new choice.
void ConfigurationMode::machineTypeToggled(bool checked, int machineType)
{
    if (checked)
        _record.machineType = machineType;
    enableSubmit();
}

// This slot and the nine below each tie one radio button to its model constant; the shared work is
// in machineTypeToggled.
void ConfigurationMode::slot_RB_KEL_toggled(bool checked)
{
    machineTypeToggled(checked, machine::MachineGlobal::KEL);
}

void ConfigurationMode::slot_RB_KUT_toggled(bool checked)
{
    machineTypeToggled(checked, machine::MachineGlobal::KUT);
}

void ConfigurationMode::slot_RB_KIP_toggled(bool checked)
{
    machineTypeToggled(checked, machine::MachineGlobal::KIP);
}

void ConfigurationMode::slot_RB_KORU_toggled(bool checked)
{
    machineTypeToggled(checked, machine::MachineGlobal::KORU);
}

void ConfigurationMode::slot_RB_KED_toggled(bool checked)
{
    machineTypeToggled(checked, machine::MachineGlobal::KED);
}

void ConfigurationMode::slot_RB_KLN_toggled(bool checked)
{
    machineTypeToggled(checked, machine::MachineGlobal::KLN);
}

void ConfigurationMode::slot_RB_KOS_toggled(bool checked)
{
    machineTypeToggled(checked, machine::MachineGlobal::KOS);
}

void ConfigurationMode::slot_RB_KOR_toggled(bool checked)
{
    machineTypeToggled(checked, machine::MachineGlobal::KOR);
}

void ConfigurationMode::slot_RB_KORS_toggled(bool checked)
{
    machineTypeToggled(checked, machine::MachineGlobal::KORS);
}

void ConfigurationMode::slot_RB_KEL34_toggled(bool checked)
{
    machineTypeToggled(checked, machine::MachineGlobal::KEL34);
}

// The length is kept in millimetres whichever unit system is chosen: "2500" becomes 2500.0 and is
// not converted for imperial units. An empty text gives 0, the mark for no length.
void ConfigurationMode::slot_MachineLengthChanged(const QString &text)
{
    _record.machineLength = text.isEmpty() ? 0.0 : text.toDouble();
    enableSubmit();
}

// Either unit slot can set both systems, as false stands for the other one. The buttons always
// pass true.
void ConfigurationMode::slot_RB_MetricUnitsystemToggled(bool metric)
{
    _record.unitSystem = metric ? UnitTransformer::METRIC : UnitTransformer::IMPERIAL;
    enableSubmit();
}

void ConfigurationMode::slot_RB_ImperialUnitsystemToggled(bool imperial)
{
    _record.unitSystem = imperial ? UnitTransformer::IMPERIAL : UnitTransformer::METRIC;
    enableSubmit();
}

// Submit need not be checked again here, since accessories do not count towards a complete form.
void ConfigurationMode::slot_CB_Shear_toggled(bool checked)
{
    _record.shear = checked;
}

// The language follows the flags just until the configuration is done. After that the call is
// ignored, so showing this screen again, which sends a click for German, does not overwrite the
// stored language.
void ConfigurationMode::slot_RB_Language_pressed(const QLocale::Language &language)
{
    SettingsService &settings = context().settings();
    if (settings.values().configDone())
        return;
    // changeTranslation is given no language, so the new locale is stored before it is called.
    settings.set(&PavrikSettings::setLocale, QLocale(language, QLocale::AnyCountry));
    language::changeTranslation();
}

// The common end of a failed submission: the step is kept, logged and shown to the operator. It
// does not undo earlier steps, and the caller has to return by itself.
void ConfigurationMode::stopSubmission(const QString &step)
{
    _lastFailure = step;
    logging::LogfileLogger::log(QStringLiteral("First-run configuration stopped: ") + step,
                                logging::LogLevel::ERROR, true);
    ConfirmationDialog::message(tr("The configuration could not be completed:") + QLatin1Char('\n') + step);
}

// Runs the submission step by step, each one returning early on failure so that later steps do not
// build on it. The final step, marking the configuration as done, is not here but in
// slot_AppDataImportFinished.
void ConfigurationMode::submitData()
{
    // The record is checked again rather than relying on the button's state, because the casts
    // below need a real model and not the -1 of an empty form.
    if (!enableSubmit())
        return;
    _lastFailure.clear();
    SettingsService &settings = context().settings();
    settings.set(&PavrikSettings::setControlType, _record.controlType);

    // The form supplies model, length, shear and tapered backgauge. The other arguments, such as
    // voltage and light barrier, have no widget here and keep what a fresh Record holds.
    ParameterInitializationCsv initialization(
        static_cast<machine::MachineGlobal::TYPE>(_record.machineType), _record.machineLength, _record.voltage,
        static_cast<machine::MachineGlobal::ARRESTER>(_record.arrester),
        static_cast<machine::MachineGlobal::BG>(_record.backgaugeType), _record.shear, _record.taperedBackgauge,
        _record.lightBarrier, _record.electricAxes, _record.machineNumber, _record.yearOfConstruction, _record.kt52,
        _record.zem30);
    if (!initialization.initializeParameter()) {
        stopSubmission(tr("The default parameters of this machine could not be built."));
        return;
    }
    const ParameterContainer parameters = initialization.getParameters();

    // The path is set in showEvent, so the screen must have been shown before a submission. A
    // failure here returns before role, unit system and store are touched.
    if (!ParameterExporter().writeToResource(_parameterFilePath, parameters, false, false)) {
        stopSubmission(tr("The parameter file could not be written: %1").arg(_parameterFilePath));
        return;
    }

    // Kept in a member as well as in the settings, because openUpdateDialog sizes its container by
    // it.
    _fullScreenSize = GuiUtilities::mainWindowRect(QRect(0, 0, 1920, 1080)).size();
    const bool saved = settings.write([this](PavrikSettings &values) {
        values.setRole(dx_core::UserRole::USER);
        values.setFullScreenSize(_fullScreenSize);
        values.setUnitSystem(_record.unitSystem);
        values.setServiceRemoteControl(true);
        // sync writes to disk at once, so that the status read next covers this write. Without it
        // an error could surface after the submission had already gone on.
        values.sync();
        return values.status() == QSettings::NoError;
    });
    // Applied before the result of the save is examined, so the running program follows the chosen
    // units even when saving failed.
    context().setUnitSystem(UnitTransformer::fromInt(_record.unitSystem));
    if (!saved) {
        stopSubmission(tr("The settings could not be saved."));
        return;
    }

    setBusy(true);
    // The operator log says which parameters were refused.
    const bool imported = _importer.import(parameters);
    // If the importer has already sent its finish signal, the slot has cleared the busy state and
    // this call does nothing. It still restores cursor and button when import returns without that
    // signal.
    setBusy(false);
    // The slot stays silent about a failed import, so the operator gets the message from here,
    // once.
    if (!imported)
        stopSubmission(tr("The parameters could not be saved in the store."));
}

void ConfigurationMode::setBusy(bool busy)
{
    // Qt stacks override cursors, and each one set needs exactly one restore. A submission may
    // call setBusy(false) twice, from the slot and from submitData; the second call must not reach
    // the restore.
    if (busy == _busy)
        return;
    _busy = busy;
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        if (hasContent()) {
            _ui->BTN_Submit->setEnabled(false);
            // Painted now: the save holds the event loop until it is done.
            _ui->BTN_Submit->repaint();
        }
    } else {
        QGuiApplication::restoreOverrideCursor();
        // Submit is not simply switched on again but follows the record, which may have been
        // cleared in the meantime.
        enableSubmit();
    }
}

void ConfigurationMode::slot_AppDataImportFinished()
{
    // The save is done; what follows may ask the operator.
    setBusy(false);
    // A failed import ends the same way; the submission then stops instead.
    if (!_importer.succeeded())
        return;
    // The done mark is written last, after the import has succeeded. A submission that stopped
    // earlier does not get this far, so the configuration is not taken as complete.
    const bool saved = context().settings().write([](PavrikSettings &values) {
        values.setConfigDone(true);
        values.sync();
        return values.status() == QSettings::NoError;
    });
    if (!saved) {
        stopSubmission(tr("The settings could not be saved."));
        return;
    }
    // The check comes before the signals, and the request for the home screen comes last, so
    // directly connected listeners have handled the new machine and parameters before the screen
    // is left.
    _checker.check();
    emit controlTypeChanged();
    emit machineTypeChanged();
    emit parameterInitialized();
    emit homeModeRequested();
}

// Brings the stored parameters in line with the defaults of the stored machine, without the form
// or its record. The cache has to be refilled before the defaults are built, since they are built
// from the same provider.
void ConfigurationMode::reinitiliazeParameter()
{
    // The cache was filled before the migration and cannot hold the rows of
    // an older table; the machine identity must come from the copied rows.
    const QSharedPointer<ParameterProvider> provider = context().providers().parameterProvider();
    if (provider)
        provider->repopulate();
    const ParameterDefaults defaults(provider);
    if (defaults.isValid()) {
        ParameterContainer parameters = defaults.get();
        _checker.checkInitialization(parameters);
    } else {
        // Merging an empty set would report every stored parameter as
        // missing from the defaults; the store keeps what it has.
        qCWarning(pavrik) << "No default parameters for the stored machine identity";
    }
    // Sent in both cases: even without valid defaults the cache may have been refilled, and
    // listeners have to read it again.
    emit parameterInitialized();
}

void ConfigurationMode::shutDownSystem()
{
    // Code 2 powers the panel off; a stray touch must not do that.
    const int answer = ConfirmationDialog::question(tr("Do you really want to shut down the system?"),
                                                    tr("Shut down"), QString(), tr("Cancel"));
    // Any answer but the first button, Cancel included, leaves the panel running.
    if (answer != ConfirmationDialog::FirstAccept)
        return;
    logging::LogfileLogger::log(QStringLiteral("On button 'BTN_ShutDown' pressed. Application will close ..."),
                                logging::LogLevel::DEBUG, true);
    // exit just tells the event loop to end with this code; the function still returns normally to
    // its caller.
    QCoreApplication::exit(2);
}

void ConfigurationMode::openUpdateDialog()
{
    // A new page for every visit: closing the container throws away whatever
    // the page unpacked.
    const std::unique_ptr<QDialog> container = createUpdateContainer(context(), _fullScreenSize, this);
    container->exec();
}

// Uses no member of the screen: context, size and parent all come in as arguments. The caller owns
// the returned dialog and decides when to run it.
std::unique_ptr<QDialog> ConfigurationMode::createUpdateContainer(ScreenContext &context, const QSize &fullScreenSize,
                                                                  QWidget *parent)
{
    auto container = std::make_unique<QDialog>(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    container->setObjectName(QStringLiteral("updateContainer"));
    container->setStyleSheet(Style::CSS_FULL_SCREEN_DIALOG);
    container->setGeometry(GuiUtilities::mainWindowRect(QRect(QPoint(0, 0), fullScreenSize)));
    auto *layout = new QVBoxLayout(container.get());
    // The page is made without a parent; adding it to the layout hands it to the container, which
    // deletes it. Its stretch of 1 gives it the height the button row leaves over.
    layout->addWidget(new ParamsUpdate(context), 1);
    auto *cancel = new PavrikPushButton(container.get(), Style::BLUE_2.name(), Style::WHITE.name(), 21,
                                        Style::FONTSIZE_21);
    cancel->setObjectName(QStringLiteral("BTN_CloseUpdate"));
    cancel->setText(tr("Cancel"));
    cancel->setMinimumSize(Style::BUTTON_SIZE_PARAMETER_BIG);
    // reject ends the caller's exec. Handing the dialog out through the returned pointer does not
    // move the object itself, so the connection stays valid.
    connect(cancel, &QPushButton::clicked, container.get(), &QDialog::reject);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    return container;
}

QString ConfigurationMode::title() const
{
    return tr("Configuration");
}

// Entering the screen asks for the CONFIGURATION mode, and deactivated asks for IDLE on leaving.
// Both results are dropped on purpose, so a refused change of mode does not stop the change of
// screen.
void ConfigurationMode::activated()
{
    (void)context().machineNode().setMode(machine::ControlMode::CONFIGURATION);
}

void ConfigurationMode::deactivated()
{
    (void)context().machineNode().setMode(machine::ControlMode::IDLE);
}

// Each show starts afresh: the file path is read again from the settings, the language goes to
// German while the configuration is not done, and earlier answers are cleared.
void ConfigurationMode::showEvent(QShowEvent *event)
{
    _ui->loadFlags();
    QWidget::showEvent(event);
    _parameterFilePath = context().settings().values().applicationDirectory() + QStringLiteral("/parameter.xml");
    // Sending the button's own signal takes the same path as a touch, including the check for a
    // finished configuration.
    emit _ui->BTN_German->clicked();
    resetInput();
}

void ConfigurationMode::retranslate()
{
    Screen::retranslate();
    setLanguageResources();
}

// The logo is loaded anew from the resource for each size. Scaling the previous pixmap again would
// lose detail with every change. The proportions are kept: a picture four times as wide as high
// becomes 400 by 100 in a label of 400 by 200.
void ConfigurationMode::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!hasContent())
        return;
    const QPixmap logo(QStringLiteral(":/Icons/resources/icons/Torvanek_Logo2020_white.png"));
    if (!logo.isNull())
        _ui->LB_Logo->setPixmap(logo.scaled(_ui->LB_Logo->width(), _ui->LB_Logo->height(), Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation));
}
