/*
 * Builds the widget tree of the program settings page in code: a row of tab buttons above a tab
 * widget with eight tabs, General to Date/Time. setupUi() is the entry: it settles whether the
 * panel is small, styles the page, lets the setup methods make the widgets in their final parents,
 * then adds the tabs and their buttons in one common order. File-local helpers make, name and size
 * the recurring pieces, and the results land in members through which the widgets are reached
 * afterwards. The network groups must exist before the drives box, and both before the layout that
 * places them. Captions and values are left empty here.
 */
#include "settings/paramsprogramform.h"

#include "explorer/pavrikfileexplorer.h"
#include "widgets/doublelineedit.h"
#include "widgets/intlineedit.h"
#include "widgets/pavriklabel.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/pavrikscroller.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/pressablelabel.h"
#include "widgets/style.h"
#include "widgets/switchbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QScrollArea>
#include <QScroller>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVector>
#include <QWidget>

#include <utility>

namespace {

// Every check-box and radio-button indicator of the page, for a finger.
constexpr int IndicatorSize = 30;
// The flag buttons carry the language's own name beside an 80 x 50 flag.
constexpr int FlagButtonMinimumWidth = 350;
constexpr int TabButtonMinimumWidth = 120;
// The least height of a control a finger taps.
constexpr int TouchHeight = 40;
// In pixels, used both as outer margin and as gap between cells in the groups of the Network tab,
// the drive grid and its button row included, so that their contents line up from box to box.
constexpr int NetworkSpacing = 16;

// The lists of the Network tab; the chosen row in the application's BLUE.
QString networkListStyle()
{
    // The three-argument arg() fills %1 to %3 in a single pass: text colour, background of the
    // chosen row, text of the chosen row. A fourth colour needs its own placeholder and argument.
    return QStringLiteral("color: %1; font-size: 20px; selection-background-color: %2; selection-color: %3")
            .arg(Style::BLUE_5.name(), Style::BLUE.name(), Style::WHITE.name());
}

// Makes a widget as a child of the parent, which then owns and deletes it; the caller only borrows
// the pointer. The object name is what findChild() and style sheet selectors of the form #name
// match, so renaming a widget can silently detach a rule or a lookup. T needs a constructor that
// takes the parent alone.
template<typename T>
T *named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// With an owner, the Qt constructor installs the layout on that widget at once, and a widget
// refuses a second one. Without an owner the layout belongs to nobody until setLayout() or
// addLayout() takes it, so a layout made that way must reach one of the two later in the set-up.
template<typename T>
T *namedLayout(const char *name, QWidget *owner = nullptr)
{
    auto *layout = new T(owner);
    layout->setObjectName(QLatin1String(name));
    return layout;
}

QGroupBox *group(QWidget *parent, const char *name, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    auto *box = named<QGroupBox>(parent, name);
    box->setSizePolicy(horizontal, vertical);
    return box;
}

// The kinetic scroll area of the Input and Network tabs and of the small
// panel's General tab.
QScrollArea *touchScrollArea(QWidget *parent, const char *name)
{
    // The name may be null, which leaves the object name empty; the General tab's area is made so.
    auto *area = new WholeRowScrollArea(parent);
    if (name)
        area->setObjectName(QLatin1String(name));
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The content follows the width of the viewport, which is why the horizontal scroll bar can be
    // switched off above: expanding groups fill the width, and only the height can exceed the
    // area. Without this the content would keep a size of its own and could be cut off at the
    // right.
    area->setWidgetResizable(true);
    PavrikScroller().setupScroller(area);
    return area;
}

// The blue action buttons of the Network tab: disabled until the tab's
// behaviour enables them.
PavrikPushButton *bluePushButton(QWidget *page, const char *name, int width = 200, bool enabled = false)
{
    auto *button = new PavrikPushButton(page, Style::BLUE_2.name(), Style::WHITE.name(), 20, Style::FONTSIZE_21);
    button->setObjectName(QLatin1String(name));
    button->setStyleSheet(Style::CSS_BUTTON_BLUE);
    button->setFixedWidth(width);
    // A button disabled by this call stays disabled when its group box is enabled later, and an
    // enabled one cannot be pressed while its box is disabled. For the buttons inside the wired,
    // wireless and drives boxes both have to be switched on.
    button->setEnabled(enabled);
    return button;
}

// A stored value shown in a label that an editor replaces while the value
// is edited.
template<typename Editor>
QStackedWidget *valueStack(QWidget *parent, const char *stackName, PressableLabel *&label, const char *labelName,
                           Editor *&editor, const char *editorName, QSizePolicy::Policy vertical)
{
    // Hands the new label and editor back through the reference parameters and returns the stack.
    // The label is page 0 and the editor page 1, fixed by the order of the two addWidget() calls
    // below; code that switches by index depends on it.
    auto *stack = named<QStackedWidget>(parent, stackName);
    label = named<PressableLabel>(stack, labelName);
    label->setPadding(9, 9);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    editor = named<Editor>(stack, editorName);
    editor->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The hidden editor cannot take the focus or input. Whoever turns the stack to the editor has
    // to enable it as well.
    editor->setEnabled(false);
    // The casts bring three different pointer types to QWidget *, without which the braced list
    // has no common element type. Stack, label and editor get the same policy so that the row
    // keeps its shape when the stack turns from one page to the other.
    for (QWidget *each : {static_cast<QWidget *>(stack), static_cast<QWidget *>(label), static_cast<QWidget *>(editor)})
        each->setSizePolicy(QSizePolicy::MinimumExpanding, vertical);
    stack->addWidget(label);
    stack->addWidget(editor);
    stack->setCurrentIndex(0);
    return stack;
}

// An Input-tab value stack, centred vertically in its row.
template<typename Editor>
QVBoxLayout *inputValue(QWidget *parent, QStackedWidget *&stack, const char *stackName, PressableLabel *&label,
                        const char *labelName, Editor *&editor, const char *editorName)
{
    // Two equally expanding spacers, one above and one below, share the spare height and hold the
    // stack in the middle. The stack itself has the policy Minimum, so it does not compete with
    // them for that height.
    stack = valueStack(parent, stackName, label, labelName, editor, editorName, QSizePolicy::Minimum);
    // Editor must be a type that offers setRevertToInitialText(), which a plain QLineEdit does
    // not. The QLineEdit fields of the Network tab therefore go through valueStack() directly.
    editor->setRevertToInitialText(false);
    // Returned without a parent: the caller has to add it to the layout of a row, which then owns
    // it and the spacers.
    auto *centring = new QVBoxLayout;
    centring->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    centring->addWidget(stack);
    centring->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return centring;
}

// Horizontally the caption claims no spare width, while the value stacks beside it are
// MinimumExpanding and take it; the text of the caption still sets its least width.
QLabel *inputCaption(QWidget *parent, const char *name)
{
    auto *label = named<QLabel>(parent, name);
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    return label;
}

// The visible line is the background colour of a frame one pixel high: the style sheet removes the
// border, so the HLine shape and the sunken shadow draw nothing of their own. The lines share the
// object name "line", so a lookup by that name alone does not tell them apart.
QFrame *separator(QWidget *parent, const QColor &color)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("border:none; background-color: %1;").arg(color.name()));
    return line;
}

// The switch between two method captions of the Network and Date/Time tabs.
QHBoxLayout *switchRow(QWidget *parent, PavrikLabel *&automatic, const char *automaticName, SwitchBox *&box,
                       const char *boxName, PavrikLabel *&manual, const char *manualName,
                       Qt::Alignment automaticAlignment, Qt::Alignment manualAlignment)
{
    // The automatic caption stands left of the switch and the manual one right. The alignments
    // move the text inside the captions: the Network tab passes right and left, which puts both
    // texts against the switch, and the Date/Time tab passes left and right. The row is returned
    // without a parent and must be added to a layout.
    auto *row = new QHBoxLayout;
    automatic = named<PavrikLabel>(parent, automaticName);
    automatic->setAlignment(automaticAlignment);
    box = named<SwitchBox>(parent, boxName);
    manual = named<PavrikLabel>(parent, manualName);
    manual->setAlignment(manualAlignment);
    row->addWidget(automatic);
    row->addWidget(box);
    row->addWidget(manual);
    return row;
}

} // namespace

// Meant to run once on a page that has no layout yet, since it installs one. The steps depend on
// each other: the panel size is read by the later methods, the frame is the parent of the tab
// widget and the buttons, and the tabs must be filled before they are added at the end.
void Ui_ParamsProgram::setupUi(QWidget *page, const QSize &panel)
{
    // Settled first, because createTabButton() and the General and Network tabs choose their
    // arrangement by it. The choice made here is not repeated when the page is resized.
    _smallPanel = Globals::isSmallPanel(panel);
    // A name the caller gave to the page is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("ParamsProgram"));
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Set before any child exists, so the children are made under the final style sheet instead of
    // being styled a second time. arg() applies to the indicator rules alone and replaces all four
    // %1 with 30, giving "width: 30px"; CSS_PARAMETER_PROGRAM is put in front unchanged.
    page->setStyleSheet(Style::CSS_PARAMETER_PROGRAM
                        + QStringLiteral("QCheckBox::indicator{    width: %1px;    height: %1px; }"
                                         "QRadioButton::indicator{   width: %1px;    height: %1px; }")
                              .arg(IndicatorSize));

    gridLayout = namedLayout<QGridLayout>("gridLayout", page);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    frame = named<QFrame>(page, "frame");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    gridLayout_2 = namedLayout<QGridLayout>("gridLayout_2", frame);
    TABW_ParamsProgram = named<QTabWidget>(frame, "TABW_ParamsProgram");

    // Every widget is made in the parent it keeps: moved into another one,
    // it would be styled again with all it holds. The tabs are the pages of
    // the tab widget's own stack.
    QWidget *tabs = TABW_ParamsProgram->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // The stack is an inner part of QTabWidget that its interface does not hand out, so the search
    // may come back empty. The page is then the parent for the time being, and addTab() moves the
    // tabs over; that works as well and costs the second styling.
    if (!tabs)
        tabs = page;
    setupGeneralTab(tabs);
    setupLanguageTab(tabs);
    setupDatabaseTab(tabs);
    TAB_Explorer = named<QWidget>(tabs, "TAB_Explorer");
    FE_Explorer = new PavrikFileExplorer(Globals::FILE_MANAGER, QString(), panel, TAB_Explorer);
    auto *explorerLayout = new QVBoxLayout(TAB_Explorer);
    explorerLayout->addWidget(FE_Explorer, 0);
    setupInputTab(tabs);
    // These two calls and setupNetworkTab() keep this order: the first makes FR_Network, the
    // second makes the drives box inside it, and the third lays out boxes from both and hands the
    // frame to the scroll area.
    setupNetworkGroups(tabs);
    setupNetworkDrives();
    setupJobDataTab(tabs);
    setupDateTimeTab(tabs);
    setupNetworkTab();

    // The place in this list is the tab index, and the ids given to the buttons below repeat it:
    // TAB_Network comes sixth, so its index is 5, as is the id of BTN_ParameterNetwork. A tab
    // inserted or moved here needs the same change in the button ids. The titles stay empty, since
    // the buttons serve as the menu.
    for (QWidget *tab : {TAB_Parameters1, TAB_Parameters2, TAB_Parameters3, TAB_Explorer, TAB_Input, TAB_Network,
                         TAB_JobData, TAB_DateTime})
        TABW_ParamsProgram->addTab(tab, QString());
    // The grid of the frame is filled out of order: the menu goes to row 0, the line to row 1 and
    // the tabs to row 2, which alone has a stretch and so takes the spare height.
    gridLayout_2->addWidget(TABW_ParamsProgram, 2, 0);
    gridLayout_2->addWidget(separator(frame, Style::BLACK), 1, 0);

    // The menu row and the button group must stand before the first createTabButton(), which adds
    // to both. The row has no parent until gridLayout_2 takes it below; the buttons are children
    // of the frame from the start and do not move then.
    HL_Menu = namedLayout<QHBoxLayout>("HL_Menu");
    buttonGroup = new QButtonGroup(frame);
    BTN_ParameterGeneral = createTabButton(QStringLiteral("BTN_ParameterGeneral"), 0);
    BTN_ParameterLanguage = createTabButton(QStringLiteral("BTN_ParameterLanguage"), 1);
    BTN_ParameterDatabase = createTabButton(QStringLiteral("BTN_ParameterDatabase"), 2);
    BTN_ParameterExplorer = createTabButton(QStringLiteral("BTN_ParameterExplorer"), 3);
    BTN_ParameterInput = createTabButton(QStringLiteral("BTN_ParameterInput"), 4);
    BTN_ParameterNetwork = createTabButton(QStringLiteral("BTN_ParameterNetwork"), 5);
    BTN_ParameterJobData = createTabButton(QStringLiteral("BTN_ParameterJobData"), 6);
    BTN_ParameterDateTime = createTabButton(QStringLiteral("BTN_ParameterDateTime"), 7);
    // A QButtonGroup is exclusive by default, so checking one button releases the one checked
    // before. This matches the tab index 0 set at the end; both are starting states, and no
    // connection between buttons and tabs is made here.
    BTN_ParameterGeneral->setChecked(true);

    gridLayout_2->addLayout(HL_Menu, 0, 0);
    gridLayout_2->setRowStretch(2, 1);
    gridLayout->addWidget(frame, 0, 0);
    TABW_ParamsProgram->setCurrentIndex(0);
}

// The id becomes the button's id in buttonGroup and has to equal the index of its tab. The button
// is appended to the menu row, so the order of the calls is the order on the screen.
QToolButton *Ui_ParamsProgram::createTabButton(const QString &name, int id)
{
    auto *button = new QToolButton(frame);
    button->setObjectName(name);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Together with the fixed horizontal policy the button is as wide as its caption needs, but at
    // least this wide: a short caption still gives 120 pixels, a longer one widens the button.
    button->setMinimumWidth(TabButtonMinimumWidth);
    button->setCheckable(true);
    button->setToolButtonStyle(PavrikToolButton::captionStyle(Qt::ToolButtonTextUnderIcon, _smallPanel));
    HL_Menu->addWidget(button);
    buttonGroup->addButton(button, id);
    return button;
}

// Makes the same three group boxes for both panel sizes and differs in what holds them: a column
// in a scroll area on the small panel, a grid on the tab itself on the others. SA_Parameters1 is
// assigned on the small panel alone and gridLayout_ParameterTab1 on the others alone, so code
// using either must first know the panel.
void Ui_ParamsProgram::setupGeneralTab(QWidget *tabs)
{
    TAB_Parameters1 = named<QWidget>(tabs, "TAB_Parameters1");
    // The small panel's groups stand in one scrolling column.
    QWidget *groups = TAB_Parameters1;
    // Stays null except on the small panel; the only later use is in the branch for that panel.
    QVBoxLayout *tabLayout = nullptr;
    if (_smallPanel) {
        tabLayout = new QVBoxLayout(TAB_Parameters1);
        tabLayout->setContentsMargins(0, 0, 0, 0);
        SA_Parameters1 = touchScrollArea(TAB_Parameters1, nullptr);
        // Made in the viewport because QScrollArea::setWidget() puts its widget there anyway; the
        // frame and the boxes inside it then keep their parent.
        groups = new QFrame(SA_Parameters1->viewport());
    }

    GB_Skins = group(groups, "GB_Skins", QSizePolicy::Expanding, QSizePolicy::Expanding);
    gridLayout_7 = namedLayout<QGridLayout>("gridLayout_7", GB_Skins);
    LB_RoleChange = named<QLabel>(GB_Skins, "LB_RoleChange");
    gridLayout_7->addWidget(LB_RoleChange, 0, 0);
    CB_Roles = named<QComboBox>(GB_Skins, "CB_Roles");
    // Column 1 is left empty between the caption and the combo box. The rows below span columns 0
    // to 2, so they run the full width of the box.
    gridLayout_7->addWidget(CB_Roles, 0, 2);
    BTN_PwdChange = named<QToolButton>(GB_Skins, "BTN_PwdChange");
    BTN_PwdChange->setContentsMargins(0, 0, 0, 0);
    BTN_PwdChange->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BTN_PwdChange->setMinimumHeight(TouchHeight);
    gridLayout_7->addWidget(BTN_PwdChange, 1, 0, 1, 3);
    CB_ServiceMode = named<QCheckBox>(GB_Skins, "CB_ServiceMode");
    CB_ServiceMode->setMinimumHeight(TouchHeight);
    gridLayout_7->addWidget(CB_ServiceMode, 2, 0, 1, 3);
    CB_Clock = named<QCheckBox>(GB_Skins, "CB_Clock");
    CB_Clock->setFixedHeight(IndicatorSize);
    gridLayout_7->addWidget(CB_Clock, 3, 0, 1, 3);
    BTN_ApplicationReset = named<QToolButton>(GB_Skins, "BTN_ApplicationReset");
    BTN_ApplicationReset->setMinimumHeight(TouchHeight);
    gridLayout_7->addWidget(BTN_ApplicationReset, 4, 0, 1, 3);

    GB_Versions = group(groups, "GB_Versions", QSizePolicy::Expanding, QSizePolicy::Expanding);
    gridLayout_6 = namedLayout<QGridLayout>("gridLayout_6", GB_Versions);
    gridLayout_6->setColumnStretch(0, 1);
    // The members of the table are references to the class's pointers, so the assignments in the
    // loop set LB_SoftwareVersion and the others themselves, even though the table is const. Each
    // entry's position is its grid row.
    const struct
    {
        QLabel *&caption;
        const char *captionName;
        QLabel *&value;
        const char *valueName;
    } versions[] = {
        {LB_SoftwareVersion, "LB_SoftwareVersion", LB_SoftwareVersion_fill, "LB_SoftwareVersion_fill"},
        {LB_FirmwareVersion, "LB_FirmwareVersion", LB_FirmwareVersion_fill, "LB_FirmwareVersion_fill"},
        {LB_SafetyFirmwareVersion, "LB_SafetyFirmwareVersion", LB_SafetyFirmwareVersion_fill,
         "LB_SafetyFirmwareVersion_fill"},
        {LB_LasalOsVersion, "LB_LasalOsVersion", LB_LasalOsVersion_fill, "LB_LasalOsVersion_fill"},
    };
    int row = 0;
    for (const auto &version : versions) {
        version.caption = named<QLabel>(GB_Versions, version.captionName);
        version.caption->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        version.caption->setWordWrap(true);
        gridLayout_6->addWidget(version.caption, row, 0);
        version.value = named<QLabel>(GB_Versions, version.valueName);
        version.value->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        gridLayout_6->addWidget(version.value, row, 1);
        // The small panel's scroll column would squeeze the wrapped rows
        // below their text.
        gridLayout_6->setRowMinimumHeight(row, TouchHeight);
        ++row;
    }
    BTN_System = named<QToolButton>(GB_Versions, "BTN_System");
    BTN_System->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    BTN_System->setMinimumHeight(TouchHeight);
    // Row 4 is the first one below the four version rows 0 to 3. The number is written out, so a
    // fifth version entry would need the button moved down.
    gridLayout_6->addWidget(BTN_System, 4, 0, Qt::AlignLeft);

    // Radio buttons with the same parent exclude each other by Qt's default, so the two units need
    // no button group as long as both stay children of this box.
    GB_UnitSystem = group(groups, "GB_UnitSystem", QSizePolicy::Expanding, QSizePolicy::Expanding);
    gridLayout_4 = namedLayout<QGridLayout>("gridLayout_4", GB_UnitSystem);
    RB_MetricUnit = named<QRadioButton>(GB_UnitSystem, "RB_MetricUnit");
    gridLayout_4->addWidget(RB_MetricUnit, 0, 0);
    RB_ImperialUnit = named<QRadioButton>(GB_UnitSystem, "RB_ImperialUnit");
    gridLayout_4->addWidget(RB_ImperialUnit, 1, 0);

    // The column is complete before the scroll area receives the frame, so the area starts from a
    // content with its full size. The return skips the grid below, which would be a second layout
    // on the tab.
    if (_smallPanel) {
        auto *columnLayout = new QVBoxLayout(groups);
        for (QGroupBox *box : {GB_Skins, GB_Versions, GB_UnitSystem})
            columnLayout->addWidget(box, 0);
        SA_Parameters1->setWidget(groups);
        tabLayout->addWidget(SA_Parameters1);
        return;
    }
    gridLayout_ParameterTab1 = namedLayout<QGridLayout>("gridLayout_ParameterTab1", TAB_Parameters1);
    gridLayout_ParameterTab1->addWidget(GB_Skins, 0, 0);
    gridLayout_ParameterTab1->addWidget(GB_Versions, 0, 1);
    gridLayout_ParameterTab1->addWidget(GB_UnitSystem, 1, 0, 1, 2);
    // The heights are shared 5 to 3: of 800 pixels the role and version boxes get about 500 and
    // the unit box about 300, as far as the contents allow.
    gridLayout_ParameterTab1->setRowStretch(0, 5);
    gridLayout_ParameterTab1->setRowStretch(1, 3);
    gridLayout_ParameterTab1->setColumnStretch(0, 1);
    gridLayout_ParameterTab1->setColumnStretch(1, 1);
}

void Ui_ParamsProgram::setupLanguageTab(QWidget *tabs)
{
    TAB_Parameters2 = named<QWidget>(tabs, "TAB_Parameters2");
    gridLayout_12 = namedLayout<QGridLayout>("gridLayout_12", TAB_Parameters2);
    GB_Languages = group(TAB_Parameters2, "GB_Languages", QSizePolicy::Expanding, QSizePolicy::Expanding);
    gridLayout_12->addWidget(GB_Languages, 0, 0);
    gridLayout_5 = namedLayout<QGridLayout>("gridLayout_5", GB_Languages);
    // The expanding spacers in columns 0 and 6 press on the two halves from both sides and keep
    // them in the middle. They span the 8 rows of the longer half.
    HSpacer_LanguagesLeft = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_5->addItem(HSpacer_LanguagesLeft, 0, 0, 8, 1);
    HSpacer_LanguagesRight = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_5->addItem(HSpacer_LanguagesRight, 0, 6, 8, 1);

    // In the order the widgets are made: German to Dutch down the left half,
    // Norwegian to Czech down the right one.
    const struct
    {
        QRadioButton *&radio;
        const char *radioName;
        QToolButton *&flag;
        const char *flagName;
    } languages[] = {
        {RB_German, "RB_German", BTN_German, "BTN_German"},
        {RB_English, "RB_English", BTN_English, "BTN_English"},
        {RB_Spanish, "RB_Spanish", BTN_Spanish, "BTN_Spanish"},
        {RB_French, "RB_French", BTN_French, "BTN_French"},
        {RB_Italian, "RB_Italian", BTN_Italian, "BTN_Italian"},
        {RB_Danish, "RB_Danish", BTN_Danish, "BTN_Danish"},
        {RB_Finnish, "RB_Finnish", BTN_Finnish, "BTN_Finnish"},
        {RB_Dutch, "RB_Dutch", BTN_Dutch, "BTN_Dutch"},
        {RB_Norwegian, "RB_Norwegian", BTN_Norwegian, "BTN_Norwegian"},
        {RB_Swedish, "RB_Swedish", BTN_Swedish, "BTN_Swedish"},
        {RB_Polish, "RB_Polish", BTN_Polish, "BTN_Polish"},
        {RB_Russian, "RB_Russian", BTN_Russian, "BTN_Russian"},
        {RB_Turkish, "RB_Turkish", BTN_Turkish, "BTN_Turkish"},
        {RB_Slovakian, "RB_Slovakian", BTN_Slovakian, "BTN_Slovakian"},
        {RB_Czech, "RB_Czech", BTN_Czech, "BTN_Czech"},
    };
    // The first 8 of the 15 languages fill the left half and the other 7 the right one. The right
    // half has room for one more; an entry beyond that would need a ninth row, and the side
    // spacers, which span 8, would have to grow with it.
    constexpr int LeftHalfRows = 8;
    int index = 0;
    for (const auto &language : languages) {
        // Norwegian is entry 8, so it returns to row 0 with its radio button in column 4 and its
        // flag in column 5; Czech, entry 14, ends in row 6. German, entry 0, has columns 1 and 2.
        // Column 3 stays empty between the halves.
        const int row = index < LeftHalfRows ? index : index - LeftHalfRows;
        const int column = index < LeftHalfRows ? 1 : 4;
        // The common parent GB_Languages makes the radio buttons exclude each other across both
        // halves, without a button group.
        language.radio = named<QRadioButton>(GB_Languages, language.radioName);
        language.radio->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        language.flag = named<QToolButton>(GB_Languages, language.flagName);
        language.flag->setMinimumWidth(FlagButtonMinimumWidth);
        language.flag->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        language.flag->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        gridLayout_5->addWidget(language.radio, row, column);
        gridLayout_5->addWidget(language.flag, row, column + 1);
        ++index;
    }
}

void Ui_ParamsProgram::setupDatabaseTab(QWidget *tabs)
{
    TAB_Parameters3 = named<QWidget>(tabs, "TAB_Parameters3");
    gridLayout_Databases = namedLayout<QGridLayout>("gridLayout_Databases", TAB_Parameters3);
    // One entry for each database box, in order from top to bottom. The references let the loop
    // fill the class members directly. The spacer is a pointer to the member instead, because it
    // may be missing: the material entry passes null.
    const struct
    {
        QGroupBox *&box;
        const char *boxName;
        QGridLayout *&grid;
        const char *gridName;
        QLabel *&caption;
        const char *captionName;
        QLabel *&path;
        const char *pathName;
        QSpacerItem **spacer;
    } stores[] = {
        {GB_MaterialDb, "GB_MaterialDb", gridLayout_MaterialDb, "gridLayout_MaterialDb", LB_MaterialDatabase,
         "LB_MaterialDatabase", LB_MaterialDb, "LB_MaterialDb", nullptr},
        {GB_ProfileDb, "GB_ProfileDb", gridLayout_ProfileDb, "gridLayout_ProfileDb", LB_ProfileDatabase,
         "LB_ProfileDatabase", LB_ProfileDb, "LB_ProfileDb", &HSpacer_ProfileDb},
        {GB_ToolDb, "GB_ToolDb", gridLayout_ToolDb, "gridLayout_ToolDb", LB_ToolDatabase, "LB_ToolDatabase", LB_ToolDb,
         "LB_ToolDb", &HSpacer_ToolDb},
    };
    int row = 0;
    for (const auto &store : stores) {
        store.box = named<QGroupBox>(TAB_Parameters3, store.boxName);
        if (!store.spacer)
            store.box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        store.grid = namedLayout<QGridLayout>(store.gridName, store.box);
        store.caption = named<QLabel>(store.box, store.captionName);
        store.grid->addWidget(store.caption, 0, 0);
        store.path = named<QLabel>(store.box, store.pathName);
        store.path->setWordWrap(true);
        store.grid->addWidget(store.path, 0, 1);
        // With a spacer the box keeps its default size policy and gets an expanding third column;
        // without one, the box itself was set to expand above. The grid owns the spacer once it is
        // added, and the member merely points to it.
        if (store.spacer) {
            *store.spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
            store.grid->addItem(*store.spacer, 0, 2);
        }
        // The path gets eight times the width of its caption: of 900 pixels about 100 go to the
        // caption and 800 to the path, unless the caption needs more for its text.
        store.grid->setColumnStretch(0, 1);
        store.grid->setColumnStretch(1, 8);
        gridLayout_Databases->addWidget(store.box, row, 0);
        // Equal stretches give the three boxes equal shares of the height.
        gridLayout_Databases->setRowStretch(row, 1);
        ++row;
    }
}

// Makes the groups with their fields first, while their layouts have no owner yet, and gives the
// layouts to the boxes in one loop at the end. A new group has to be entered in that loop's table,
// or its box stays without a layout and out of the column.
void Ui_ParamsProgram::setupInputTab(QWidget *tabs)
{
    TAB_Input = named<QWidget>(tabs, "TAB_Input");
    SA_Input = touchScrollArea(TAB_Input, "SA_Input");
    SA_Input->setStyleSheet(Style::CSS_SCROLLBAR);
    FR_Input = named<QFrame>(SA_Input->viewport(), "FR_Input");
    // Reads FR_Input at the time of the call, so the frame has to be assigned before the first
    // group is made.
    const auto inputGroup = [this](const char *name) {
        return group(FR_Input, name, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    };

    GB_InputTouchGestures = inputGroup("GB_InputTouchGestures");
    HBLayout_InputTouchGestures = namedLayout<QHBoxLayout>("HBLayout_InputTouchGestures");
    LB_PinchRotateSnapAngle = inputCaption(GB_InputTouchGestures, "LB_PinchRotateSnapAngle");
    HBLayout_InputTouchGestures->addWidget(LB_PinchRotateSnapAngle);
    HBLayout_InputTouchGestures->addLayout(inputValue(
        GB_InputTouchGestures, SW_PinchRotateSnapAngle, "SW_PinchRotateSnapAngle", LB_PinchRotateSnapAngleValue,
        "LB_PinchRotateSnapAngleValue", ILE_PinchRotateSnapAngleValue, "ILE_PinchRotateSnapAngleValue"));
    // Whole degrees from 1 to 359, so neither 0 nor the full turn of 360 is within the range. An
    // angle does not depend on the unit system and its range can be fixed here; the length editors
    // are given no range in this method.
    ILE_PinchRotateSnapAngleValue->setValidator(1, 359);

    GB_DrawSettings = inputGroup("GB_DrawSettings");
    HBLayout_DrawSettings = namedLayout<QHBoxLayout>("HBLayout_DrawSettings");
    LB_GridSpacing = inputCaption(GB_DrawSettings, "LB_GridSpacing");
    HBLayout_DrawSettings->addWidget(LB_GridSpacing);
    HBLayout_DrawSettings->addLayout(inputValue(GB_DrawSettings, SW_GridSpacing, "SW_GridSpacing", LB_GridSpacingValue,
                                                "LB_GridSpacingValue", DLE_GridSpacingValue, "DLE_GridSpacingValue"));

    GB_ProfileSettings = inputGroup("GB_ProfileSettings");
    GLayout_ProfileSettings = namedLayout<QGridLayout>("GLayout_ProfileSettings");
    LB_DefaultPrecut = inputCaption(GB_ProfileSettings, "LB_DefaultPrecut");
    GLayout_ProfileSettings->addWidget(LB_DefaultPrecut, 0, 0);
    GLayout_ProfileSettings->addLayout(inputValue(GB_ProfileSettings, SW_DefaultPrecut, "SW_DefaultPrecut",
                                                  LB_DefaultPrecutValue, "LB_DefaultPrecutValue",
                                                  DLE_DefaultPrecutValue, "DLE_DefaultPrecutValue"),
                                       0, 1);
    LB_DefaultLength = inputCaption(GB_ProfileSettings, "LB_DefaultLength");
    GLayout_ProfileSettings->addWidget(LB_DefaultLength, 1, 0);
    GLayout_ProfileSettings->addLayout(inputValue(GB_ProfileSettings, SW_DefaultLength, "SW_DefaultLength",
                                                  LB_DefaultLengthValue, "LB_DefaultLengthValue",
                                                  DLE_DefaultLengthValue, "DLE_DefaultLengthValue"),
                                       1, 1);

    GB_ProfileSettings_EasyMode = inputGroup("GB_ProfileSettings_EasyMode");
    HBLayout_ProfileSettings_EasyMode = namedLayout<QGridLayout>("HBLayout_ProfileSettings_EasyMode");
    CB_OneLineHem = named<QCheckBox>(GB_ProfileSettings_EasyMode, "CB_OneLineHem");
    HBLayout_ProfileSettings_EasyMode->addWidget(CB_OneLineHem, 0, 0);

    GB_BackgaugeFingerSelection = inputGroup("GB_BackgaugeFingerSelection");
    HBLayout_BackgaugeFingerSelection = namedLayout<QHBoxLayout>("HBLayout_BackgaugeFingerSelection");
    LB_BackgaugeFingerSelection = named<PavrikLabel>(GB_BackgaugeFingerSelection, "LB_BackgaugeFingerSelection");
    CB_BackgaugeFingerSelection = named<QComboBox>(GB_BackgaugeFingerSelection, "CB_BackgaugeFingerSelection");
    HBLayout_BackgaugeFingerSelection->addWidget(LB_BackgaugeFingerSelection);
    HBLayout_BackgaugeFingerSelection->addWidget(CB_BackgaugeFingerSelection);
    // The stretch behind the combo box takes the spare width, so caption and box stay together at
    // the left instead of being pulled apart.
    HBLayout_BackgaugeFingerSelection->addStretch(1);

    GB_PrecutOffsetRounding = inputGroup("GB_PrecutOffsetRounding");
    HBLayout_PrecutOffsetRounding = namedLayout<QHBoxLayout>("HBLayout_PrecutOffsetRounding");
    LB_PrecutOffsetRounding = inputCaption(GB_PrecutOffsetRounding, "LB_PrecutOffsetRounding");
    HBLayout_PrecutOffsetRounding->addWidget(LB_PrecutOffsetRounding);
    HBLayout_PrecutOffsetRounding->addLayout(inputValue(
        GB_PrecutOffsetRounding, SW_PrecutOffsetRounding, "SW_PrecutOffsetRounding", LB_PrecutOffsetRoundingValue,
        "LB_PrecutOffsetRoundingValue", DLE_PrecutOffsetRoundingValue, "DLE_PrecutOffsetRoundingValue"));

    // QLayout is the common base of the row and grid layouts, which lets one loop space and
    // install them all. The order of the table is the order of the boxes from top to bottom.
    const std::pair<QGroupBox *, QLayout *> groups[] = {
        {GB_InputTouchGestures, HBLayout_InputTouchGestures},
        {GB_DrawSettings, HBLayout_DrawSettings},
        {GB_ProfileSettings, GLayout_ProfileSettings},
        {GB_ProfileSettings_EasyMode, HBLayout_ProfileSettings_EasyMode},
        {GB_BackgaugeFingerSelection, HBLayout_BackgaugeFingerSelection},
        {GB_PrecutOffsetRounding, HBLayout_PrecutOffsetRounding},
    };
    VBLayout_Input = namedLayout<QVBoxLayout>("VBLayout_Input");
    for (const auto &each : groups) {
        each.second->setSpacing(32);
        each.first->setLayout(each.second);
        VBLayout_Input->addWidget(each.first, 1);
    }
    // The six groups have stretch 1 each and the blank end has 3, nine shares in all: in a frame
    // 900 pixels high about 100 go to each group and 300 stay free. When the groups need more, the
    // blank end gives way first and the area scrolls after that.
    VBLayout_Input->addStretch(3);
    FR_Input->setLayout(VBLayout_Input);
    SA_Input->setWidget(FR_Input);
    auto *tabLayout = new QVBoxLayout(TAB_Input);
    tabLayout->addWidget(SA_Input, 1);
}

// Makes the frame of the Network tab and four of its boxes: IP addresses, MAC addresses, wired and
// wireless settings. The boxes are filled here but not yet placed in the tab; being children of
// FR_Network, they are owned by it in the meantime.
void Ui_ParamsProgram::setupNetworkGroups(QWidget *tabs)
{
    TAB_Network = named<QWidget>(tabs, "TAB_Network");
    SA_Network = touchScrollArea(TAB_Network, "SA_Network");
    SA_Network->setStyleSheet(Style::CSS_SCROLLBAR);
    FR_Network = named<QFrame>(SA_Network->viewport(), "FR_Network");
    const QString listStyle = networkListStyle();
    // Returns the layout it was given, so that spacing a layout and installing it on its box can
    // be one expression.
    const auto networkLayout = [](QLayout *layout) {
        layout->setContentsMargins(NetworkSpacing, NetworkSpacing, NetworkSpacing, NetworkSpacing);
        layout->setSpacing(NetworkSpacing);
        return layout;
    };
    // The list of addresses is for reading and passes NoSelection; the wireless list passes
    // SingleSelection, because one network is picked from it. The height of 300 pixels is a least
    // value that the box can exceed.
    const auto list = [&listStyle](QWidget *parent, const char *name, QAbstractItemView::SelectionMode selection) {
        auto *view = named<QListView>(parent, name);
        view->setMinimumHeight(300);
        view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
        view->setSelectionMode(selection);
        view->setStyleSheet(listStyle);
        return view;
    };

    GB_IpAdresses = group(FR_Network, "GB_IpAdresses", QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *addresses = new QVBoxLayout;
    LV_IpAdresses = list(GB_IpAdresses, "LV_IpAdresses", QAbstractItemView::NoSelection);
    addresses->addWidget(LV_IpAdresses);
    GB_IpAdresses->setLayout(networkLayout(addresses));

    GB_MacAdresses = group(FR_Network, "GB_MacAdresses", QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *mac = new QGridLayout;
    mac->setColumnStretch(1, 1);
    LB_MacAdressMachine = named<PavrikLabel>(GB_MacAdresses, "LB_MacAdressMachine");
    LB_MacAdressMachineValue = named<PavrikLabel>(GB_MacAdresses, "LB_MacAdressMachineValue");
    LB_MacAdressMachineValue->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    LB_MacAdressOther = named<PavrikLabel>(GB_MacAdresses, "LB_MacAdressOther");
    LB_MacAdressOtherValue = named<PavrikLabel>(GB_MacAdresses, "LB_MacAdressOtherValue");
    LB_MacAdressOtherValue->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mac->addWidget(LB_MacAdressMachine, 0, 0);
    mac->addWidget(LB_MacAdressMachineValue, 0, 1);
    mac->addWidget(LB_MacAdressOther, 1, 0);
    mac->addWidget(LB_MacAdressOtherValue, 1, 1);
    // An expanding empty row below the two addresses takes the spare height and keeps them at the
    // top of the box.
    mac->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    GB_MacAdresses->setLayout(networkLayout(mac));

    GB_WiredSettings = group(FR_Network, "GB_WiredSettings", QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    // Disabling the box disables everything in it. Enabling it again does not wake the connect
    // button or the editors, which are disabled in their own right.
    GB_WiredSettings->setEnabled(false);
    auto *wired = new QGridLayout;
    // Caption, current value and setting share the width 1 to 2 to 2: of 500 pixels about 100, 200
    // and 200.
    wired->setColumnStretch(0, 1);
    wired->setColumnStretch(1, 2);
    wired->setColumnStretch(2, 2);
    LB_IpV4Method = named<PavrikLabel>(GB_WiredSettings, "LB_IpV4Method");
    wired->addWidget(LB_IpV4Method, 0, 0);
    QHBoxLayout *method = switchRow(GB_WiredSettings, LB_IpV4MethodAuto, "LB_IpV4MethodAuto", CB_IpV4MethodValue,
                                    "CB_IpV4MethodValue", LB_IpV4MethodManual, "LB_IpV4MethodManual", Qt::AlignRight,
                                    Qt::AlignLeft);
    method->setContentsMargins(0, 16, 0, 16);
    wired->addLayout(method, 0, 1, 1, 2);
    wired->addWidget(separator(GB_WiredSettings, Style::GREY_2), 1, 0, 1, 3);
    const QString headingStyle = QStringLiteral("color: %1").arg(Style::BLUE_2.name());
    LB_IpV4ValueCurrent = named<PavrikLabel>(GB_WiredSettings, "LB_IpV4ValueCurrent");
    LB_IpV4ValueSetting = named<PavrikLabel>(GB_WiredSettings, "LB_IpV4ValueSetting");
    for (PavrikLabel *heading : {LB_IpV4ValueCurrent, LB_IpV4ValueSetting}) {
        heading->setStyleSheet(headingStyle);
        heading->setFixedHeight(50);
    }
    wired->addWidget(LB_IpV4ValueCurrent, 2, 1);
    wired->addWidget(LB_IpV4ValueSetting, 2, 2);
    // One entry for each row of the wired settings: the caption, the value in force and the stack
    // with the value to be set. The loop fills the class members through the references.
    const struct
    {
        PavrikLabel *&caption;
        const char *captionName;
        PavrikLabel *&current;
        const char *currentName;
        QStackedWidget *&stack;
        const char *stackName;
        PressableLabel *&label;
        const char *labelName;
        QLineEdit *&editor;
        const char *editorName;
    } settings[] = {
        {LB_IpV4Adress, "LB_IpV4Adress", LB_IpV4AddressCurrent, "LB_IpV4AddressCurrent", SW_IpV4AddressValue,
         "SW_IpV4AddressValue", LB_IpV4AddressValue, "LB_IpV4AddressValue", QLE_IpV4AddressValue, "QLE_IpV4AddressValue"},
        {LB_IpV4Netmask, "LB_IpV4Netmask", LB_IpV4NetmaskCurrent, "LB_IpV4NetmaskCurrent", SW_IpV4NetmaskValue,
         "SW_IpV4NetmaskValue", LB_IpV4NetmaskValue, "LB_IpV4NetmaskValue", QLE_IpV4NetmaskValue, "QLE_IpV4NetmaskValue"},
        {LB_IpV4Gateway, "LB_IpV4Gateway", LB_IpV4GatewayCurrent, "LB_IpV4GatewayCurrent", SW_IpV4GatewayValue,
         "SW_IpV4GatewayValue", LB_IpV4GatewayValue, "LB_IpV4GatewayValue", QLE_IpV4GatewayValue, "QLE_IpV4GatewayValue"},
    };
    // Rows 0 to 2 hold the method switch, the line and the two headings. The three settings take
    // rows 3 to 5, and the status and connect button are fixed in row 6, so a fourth setting means
    // moving that row.
    int row = 3;
    for (const auto &setting : settings) {
        setting.caption = named<PavrikLabel>(GB_WiredSettings, setting.captionName);
        setting.current = named<PavrikLabel>(GB_WiredSettings, setting.currentName);
        setting.current->setFixedHeight(50);
        setting.stack = valueStack(GB_WiredSettings, setting.stackName, setting.label, setting.labelName,
                                   setting.editor, setting.editorName, QSizePolicy::MinimumExpanding);
        wired->addWidget(setting.caption, row, 0);
        wired->addWidget(setting.current, row, 1);
        wired->addWidget(setting.stack, row, 2);
        ++row;
    }
    BTN_WiredConnect = bluePushButton(GB_WiredSettings, "BTN_WiredConnect");
    wired->addWidget(BTN_WiredConnect, 6, 2);
    LB_WiredStatus = named<PavrikLabel>(GB_WiredSettings, "LB_WiredStatus");
    LB_WiredStatus->setFixedHeight(70);
    wired->addWidget(LB_WiredStatus, 6, 1);
    GB_WiredSettings->setLayout(networkLayout(wired));

    GB_WirelessSettings = group(FR_Network, "GB_WirelessSettings", QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    GB_WirelessSettings->setEnabled(false);
    auto *wireless = namedLayout<QVBoxLayout>("GLayout_WirelessSettings");
    LV_WirelessNetworks = list(GB_WirelessSettings, "LV_WirelessNetworks", QAbstractItemView::SingleSelection);
    wireless->addWidget(LV_WirelessNetworks);
    auto *wirelessButtons = new QHBoxLayout;
    wirelessButtons->setSpacing(NetworkSpacing);
    BTN_WirelessConnect = bluePushButton(GB_WirelessSettings, "BTN_WirelessConnect");
    BTN_WirelessReset = bluePushButton(GB_WirelessSettings, "BTN_WirelessReset");
    // Right and left alignment bring the two buttons of equal width together in the middle of the
    // row.
    wirelessButtons->addWidget(BTN_WirelessConnect, 0, Qt::AlignRight);
    wirelessButtons->addWidget(BTN_WirelessReset, 0, Qt::AlignLeft);
    wireless->addLayout(wirelessButtons);
    GB_WirelessSettings->setLayout(networkLayout(wireless));
}

// Needs FR_Network from setupNetworkGroups(). It makes the widgets of the drives box and leaves
// their places in the grid to placeDriveFields(), which can arrange them anew for the other panel
// size.
void Ui_ParamsProgram::setupNetworkDrives()
{
    GB_NetworkDrives = group(FR_Network, "GB_NetworkDrives", QSizePolicy::MinimumExpanding,
                             QSizePolicy::MinimumExpanding);
    GB_NetworkDrives->setEnabled(false);
    GLayout_NetworkDrives = new QGridLayout;
    GLayout_NetworkDrives->setContentsMargins(NetworkSpacing, NetworkSpacing, NetworkSpacing, NetworkSpacing);
    GLayout_NetworkDrives->setSpacing(NetworkSpacing);
    LV_MountedDrives = named<QListView>(GB_NetworkDrives, "LV_MountedDrives");
    LV_MountedDrives->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    LV_MountedDrives->setSelectionMode(QAbstractItemView::SingleSelection);
    LV_MountedDrives->setStyleSheet(networkListStyle());

    // Makes the caption and the value stack of one drive field without placing them. A new field
    // must also be entered in the table of placeDriveFields(), or it stays outside the grid.
    const auto field = [this](PavrikLabel *&caption, const char *captionName, QStackedWidget *&stack,
                              const char *stackName, PressableLabel *&label, const char *labelName, QLineEdit *&editor,
                              const char *editorName) {
        caption = named<PavrikLabel>(GB_NetworkDrives, captionName);
        caption->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        stack = valueStack(GB_NetworkDrives, stackName, label, labelName, editor, editorName,
                           QSizePolicy::MinimumExpanding);
    };
    field(LB_NwdName, "LB_NwdName", SW_NwdNameValue, "SW_NwdNameValue", LB_NwdNameValue, "LB_NwdNameValue",
          QLE_NwdNameValue, "QLE_NwdNameValue");
    // The drive's name is shown as the model gives it.
    LB_NwdNameValue->setAlignment(Qt::Alignment());
    // The full share address is for display: it has no stack and no editor. Padding, alignment and
    // policy repeat those that valueStack() gives its labels, so the text lines up with the fields
    // around it.
    LB_IpAndPAth = named<PavrikLabel>(GB_NetworkDrives, "LB_IpAndPAth");
    LB_IpAndPathValue = named<PavrikLabel>(GB_NetworkDrives, "LB_IpAndPathValue");
    LB_IpAndPathValue->setPadding(9, 9);
    LB_IpAndPathValue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QWidget *each : {static_cast<QWidget *>(LB_IpAndPAth), static_cast<QWidget *>(LB_IpAndPathValue)})
        each->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    field(LB_Ip, "LB_Ip", SW_IpValue, "SW_IpValue", LB_IpValue, "LB_IpValue", QLE_IpValue, "QLE_IpValue");
    field(LB_DirectoryPath, "LB_DirectoryPath", SW_NetworkPathValue, "SW_NetworkPathValue", LB_DirectoryPathValue,
          "LB_DirectoryPathValue", QLE_NetworkPathValue, "QLE_NetworkPathValue");
    field(LB_Username, "LB_Username", SW_UsernameValue, "SW_UsernameValue", LB_UsernameValue, "LB_UsernameValue",
          QLE_UsernameValue, "QLE_UsernameValue");
    field(LB_Domain, "LB_Domain", SW_DomainValue, "SW_DomainValue", LB_DomainValue, "LB_DomainValue", QLE_DomainValue,
          "QLE_DomainValue");
    field(LB_Password, "LB_Password", SW_PasswordValue, "SW_PasswordValue", LB_PasswordValue, "LB_PasswordValue",
          QLE_PasswordValue, "QLE_PasswordValue");
    // The spacer and the button row are kept in members because placeDriveFields() takes them out
    // of the grid and puts them back. Both must exist before its first call below.
    VSpacer_NetworkDrives = new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding);
    HBLayout_NetworkDriveButtons = new QHBoxLayout;
    HBLayout_NetworkDriveButtons->setSpacing(NetworkSpacing);
    BTN_NetworkDriveAdd = bluePushButton(GB_NetworkDrives, "BTN_NetworkDriveAdd");
    BTN_NetworkDriveRemove = bluePushButton(GB_NetworkDrives, "BTN_NetworkDriveRemove");
    HBLayout_NetworkDriveButtons->addWidget(BTN_NetworkDriveAdd, 0, Qt::AlignRight);
    HBLayout_NetworkDriveButtons->addWidget(BTN_NetworkDriveRemove, 0, Qt::AlignLeft);

    // Comes after the last field is made, since the method copies the widget pointers into its
    // table when it is called.
    placeDriveFields(_smallPanel);
    // Two columns at 2 to 3 on the small panel, so of 500 pixels about 200 go to the captions and
    // 300 to the values; four equal columns on the others. The stretches are set here and not by
    // placeDriveFields(), so a later call of that method leaves them as they are.
    const QVector<int> stretches = _smallPanel ? QVector<int>{2, 3} : QVector<int>{1, 1, 1, 1};
    for (int column = 0; column < stretches.size(); ++column)
        GLayout_NetworkDrives->setColumnStretch(column, stretches[column]);
    GB_NetworkDrives->setLayout(GLayout_NetworkDrives);

    // Enabled from the start, unlike the other blue buttons. Its parent is the frame and not one
    // of the boxes, so it stays usable while the wired, wireless and drives boxes are disabled.
    BTN_ConnectionsReset = bluePushButton(FR_Network, "BTN_ConnectionsReset", 350, true);
}

void Ui_ParamsProgram::setupJobDataTab(QWidget *tabs)
{
    TAB_JobData = named<QWidget>(tabs, "TAB_JobData");
    GB_JobsDataExport = group(TAB_JobData, "GB_JobsDataExport", QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    auto *grid = new QGridLayout;
    grid->setSpacing(16);
    grid->setColumnStretch(0, 0);
    // Any stretch above 0 would do beside a 0: the caption column keeps the width of its text and
    // the directory gets the rest.
    grid->setColumnStretch(1, 100);
    CB_JobsDataEnableExport = named<QCheckBox>(GB_JobsDataExport, "CB_JobsDataEnableExport");
    CB_JobsDataEnableExport->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(CB_JobsDataEnableExport, 0, 0, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    LB_ExportDirectory = named<QLabel>(GB_JobsDataExport, "LB_ExportDirectory");
    LB_ExportDirectory->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    grid->addWidget(LB_ExportDirectory, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    LB_ExportDirectoryValue = named<PressableLabel>(GB_JobsDataExport, "LB_ExportDirectoryValue");
    LB_ExportDirectoryValue->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    LB_ExportDirectoryValue->setMinimumWidth(300);
    LB_ExportDirectoryValue->setPadding(8, 8);
    for (QWidget *target : {static_cast<QWidget *>(CB_JobsDataEnableExport), static_cast<QWidget *>(LB_ExportDirectoryValue)})
        target->setMinimumHeight(TouchHeight);
    // Without a horizontal alignment the label fills the whole width of its column, so the area
    // that can be pressed is wider than the path shown in it; vertically it is centred.
    grid->addWidget(LB_ExportDirectoryValue, 1, 1, Qt::AlignVCenter);
    GB_JobsDataExport->setLayout(grid);
    auto *tabLayout = new QVBoxLayout;
    // The box and the blank below it share the height 1 to 3, so of 800 pixels the box gets about
    // 200, or more if its contents need it.
    tabLayout->addWidget(GB_JobsDataExport, 1);
    tabLayout->addStretch(3);
    TAB_JobData->setLayout(tabLayout);
}

void Ui_ParamsProgram::setupDateTimeTab(QWidget *tabs)
{
    TAB_DateTime = named<QWidget>(tabs, "TAB_DateTime");
    GB_DateTimeSettings = group(TAB_DateTime, "GB_DateTimeSettings", QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    auto *grid = new QGridLayout;
    grid->setSpacing(16);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    // An alignment makes a widget keep its preferred size at the left of its cell instead of
    // filling it. The expanding policies set below thus affect how the grid shares its space more
    // than the size of the widgets.
    const Qt::Alignment cell = Qt::AlignLeft | Qt::AlignVCenter;
    // Returns the widget as a QWidget *, so the call can stand inside addWidget() or before a
    // QWidget method such as setFixedWidth(); methods of the derived type need the member itself.
    const auto expanding = [](QWidget *widget) {
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return widget;
    };

    LB_DateTimeAutomatic = named<QLabel>(GB_DateTimeSettings, "LB_DateTimeAutomatic");
    grid->addWidget(expanding(LB_DateTimeAutomatic), 0, 0, cell);
    QHBoxLayout *method = switchRow(GB_DateTimeSettings, LB_DateTimeMethodAuto, "LB_DateTimeMethodAuto",
                                    CB_DateTimeAutomatic, "CB_DateTimeAutomatic", LB_DateTimeMethodManual,
                                    "LB_DateTimeMethodManual", Qt::AlignLeft, Qt::AlignRight);
    method->setContentsMargins(0, 0, 0, 0);
    grid->addLayout(method, 0, 1, 1, 2, cell);

    LB_Date = named<QLabel>(GB_DateTimeSettings, "LB_Date");
    grid->addWidget(expanding(LB_Date), 1, 0, cell);
    LB_CurrentDate = named<PressableLabel>(GB_DateTimeSettings, "LB_CurrentDate");
    LB_Time = named<QLabel>(GB_DateTimeSettings, "LB_Time");
    LB_CurrentTime = named<PressableLabel>(GB_DateTimeSettings, "LB_CurrentTime");
    for (PressableLabel *value : {LB_CurrentDate, LB_CurrentTime}) {
        expanding(value);
        value->setFixedWidth(250);
        value->setPadding(8, 8);
        value->setMinimumHeight(TouchHeight);
        // A date as long as "18 de diciembre de 2026" takes a smaller step
        // of the font in its fixed box rather than losing its year.
        value->setSmallestFontSize(Style::FONTSIZE_18);
    }
    // Rows 1 to 3 hold date, time and time zone, each with its caption in column 0 and its value
    // in column 1. Column 2 has the choice of time format beside the time and that of the zone
    // beside the current one, and stays empty beside the date.
    grid->addWidget(LB_CurrentDate, 1, 1, cell);
    grid->addWidget(expanding(LB_Time), 2, 0, cell);
    grid->addWidget(LB_CurrentTime, 2, 1, cell);
    CB_TimeFormat = named<QComboBox>(GB_DateTimeSettings, "CB_TimeFormat");
    expanding(CB_TimeFormat)->setFixedWidth(150);
    grid->addWidget(CB_TimeFormat, 2, 2, cell);
    LB_Timezone = named<QLabel>(GB_DateTimeSettings, "LB_Timezone");
    grid->addWidget(expanding(LB_Timezone), 3, 0, cell);
    LB_CurrentTimezone = named<QLabel>(GB_DateTimeSettings, "LB_CurrentTimezone");
    grid->addWidget(expanding(LB_CurrentTimezone), 3, 1, cell);
    CB_Timezone = named<QComboBox>(GB_DateTimeSettings, "CB_Timezone");
    grid->addWidget(expanding(CB_Timezone), 3, 2, cell);
    for (QComboBox *choice : {CB_TimeFormat, CB_Timezone})
        choice->setMinimumHeight(TouchHeight);
    GB_DateTimeSettings->setLayout(grid);

    auto *tabLayout = new QVBoxLayout;
    tabLayout->addWidget(GB_DateTimeSettings, 1);
    tabLayout->addStretch(3);
    TAB_DateTime->setLayout(tabLayout);
}

// The MAC addresses, the wired settings and the reset button are placed by
// the page on every resize.
void Ui_ParamsProgram::setupNetworkTab()
{
    // A grid, in which the small panel uses one column: addresses, wireless and drives in rows 0
    // to 2. The other panels put the drives in column 1 next to the first two rows.
    VBLayout_Network = namedLayout<QGridLayout>("VBLayout_Network");
    VBLayout_Network->setSpacing(32);
    VBLayout_Network->addWidget(GB_IpAdresses, 0, 0);
    VBLayout_Network->addWidget(GB_WirelessSettings, 1, 0);
    if (_smallPanel) {
        VBLayout_Network->addWidget(GB_NetworkDrives, 2, 0);
        VBLayout_Network->setColumnStretch(0, 0);
        VBLayout_Network->setColumnStretch(1, 0);
    } else {
        // Spans rows 0 and 1, so the drives box is as high as the address and wireless boxes
        // together. Column 1 alone has a stretch and takes the spare width.
        VBLayout_Network->addWidget(GB_NetworkDrives, 0, 1, 2, 1);
        VBLayout_Network->setColumnStretch(0, 0);
        VBLayout_Network->setColumnStretch(1, 1);
    }
    FR_Network->setLayout(VBLayout_Network);
    SA_Network->setWidget(FR_Network);
    auto *tabLayout = new QVBoxLayout(TAB_Network);
    tabLayout->setObjectName(QStringLiteral("VBL_Network"));
    tabLayout->addWidget(SA_Network, 1);
}

// Can be called again with the other panel size: it first takes everything out of the grid and
// then adds it back at the places for that size. The items are moved, never made anew, so their
// values and state survive. Stretches and spacing of the grid are not touched.
void Ui_ParamsProgram::placeDriveFields(bool smallPanel)
{
    // Row and column of each item, small panel then the others; the value of
    // the full share address spans the remaining columns.
    const struct
    {
        QWidget *widget;
        int smallRow;
        int smallColumn;
        int row;
        int column;
    } items[] = {
        {LB_NwdName, 1, 0, 1, 0},       {SW_NwdNameValue, 1, 1, 1, 1},     {LB_Ip, 2, 0, 1, 2},
        {SW_IpValue, 2, 1, 1, 3},       {LB_Domain, 3, 0, 2, 0},           {SW_DomainValue, 3, 1, 2, 1},
        {LB_DirectoryPath, 4, 0, 2, 2}, {SW_NetworkPathValue, 4, 1, 2, 3}, {LB_Username, 5, 0, 3, 0},
        {SW_UsernameValue, 5, 1, 3, 1}, {LB_Password, 6, 0, 3, 2},         {SW_PasswordValue, 6, 1, 3, 3},
        {LB_IpAndPAth, 7, 0, 4, 0},     {LB_IpAndPathValue, 7, 1, 4, 1},
    };
    // On the first call the grid is still empty, and removing something it does not hold has no
    // effect, so the same steps serve both the first placing and a later one.
    QGridLayout *grid = GLayout_NetworkDrives;
    grid->removeWidget(LV_MountedDrives);
    for (const auto &item : items)
        grid->removeWidget(item.widget);
    // removeItem() takes the item out without deleting it. From here until the calls at the end,
    // the spacer and the button row are held by their members alone, so a return in between would
    // leave them without an owner.
    grid->removeItem(VSpacer_NetworkDrives);
    grid->removeItem(HBLayout_NetworkDriveButtons);
    // A layout taken out keeps its parent, which would refuse it back in.
    HBLayout_NetworkDriveButtons->setParent(nullptr);

    const int columns = smallPanel ? 2 : 4;
    grid->addWidget(LV_MountedDrives, 0, 0, 1, columns);
    for (const auto &item : items) {
        // The address value starts in column 1 and covers columns 1 to 3 of the wide grid. On the
        // small panel column 1 is the last one, so the span stays 1. The comparison is by pointer,
        // so just this one item is widened.
        const bool shareAddress = item.widget == LB_IpAndPathValue && !smallPanel;
        // The directory caption, for instance, goes to row 4, column 0 on the small panel and to
        // row 2, column 2 on the others. Row 0 belongs to the list of drives in both.
        grid->addWidget(item.widget, smallPanel ? item.smallRow : item.row, smallPanel ? item.smallColumn : item.column,
                        1, shareAddress ? 3 : 1);
    }
    // The fields end in row 7 on the small panel and in row 4 on the others, so the spacer follows
    // in row 8 or 5 and the buttons in row 9 or 6. A further row of fields shifts both pairs of
    // numbers.
    grid->addItem(VSpacer_NetworkDrives, smallPanel ? 8 : 5, 0, 1, smallPanel ? 2 : 4);
    grid->addLayout(HBLayout_NetworkDriveButtons, smallPanel ? 9 : 6, 0, 1, columns);
}
