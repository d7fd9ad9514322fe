#pragma once

#include <QColor>
#include <QMargins>
#include <QSize>
#include <QString>

#include <cstdint>

class QPixmap;

// The one table of the program's look: colours, font sizes, row heights,
// button and icon sizes, timings and the style sheets built from them.
//
// The colours and sizes are constant-initialised (QColor's and QSize's
// constructors are constexpr), so tables built from them at program start
// never see an uninitialised value. The style sheets are built once when the
// library is loaded, before any widget exists.
class Style
{
public:
    Style() = delete;

    // General colours.
    static constexpr QColor BLACK{0x00, 0x00, 0x00};
    static constexpr QColor BLACK_ALPHA_150{0x00, 0x00, 0x00, 150};
    static constexpr QColor BLUE{0x00, 0x44, 0x77};
    static constexpr QColor BLUE_2{0x0d, 0x4d, 0x7e};
    static constexpr QColor BLUE_3{0x2e, 0x61, 0x89};
    static constexpr QColor BLUE_4{0xce, 0xe8, 0xf0};
    static constexpr QColor BLUE_5{0x66, 0x8f, 0xb5};
    static constexpr QColor BLUE_6{0x24, 0x5a, 0x83};
    static constexpr QColor BLUE_7{0x00, 0x9e, 0xe3};
    static constexpr QColor BLUE_8{0x48, 0x7e, 0xad};
    static constexpr QColor BLUE_9{0x00, 0xad, 0xee};
    static constexpr QColor BLUE_10{0x77, 0x66, 0xff};
    static constexpr QColor BLUE_11{0x5f, 0x91, 0xbe};
    static constexpr QColor BLUE_12{0xc2, 0xcc, 0xe0};
    static constexpr QColor BLUE_13{0x4e, 0x93, 0xfc};
    static constexpr QColor GREY{0xf8, 0xf8, 0xf8};
    static constexpr QColor GREY_2{0xbb, 0xbb, 0xbb};
    static constexpr QColor GREY_3{0xb3, 0xb3, 0xb3};
    static constexpr QColor GREY_4{0x7a, 0x89, 0x97};
    static constexpr QColor GREY_5{0x8c, 0x8c, 0x8c};
    static constexpr QColor GREY_6{0xc8, 0xc8, 0xc8};
    static constexpr QColor GREY_7{0xf3, 0xf3, 0xf4};
    static constexpr QColor GREY_8{0xd4, 0xdc, 0xe1};
    static constexpr QColor GREY_9{0xe6, 0xee, 0xf3};
    static constexpr QColor GREY_10{0xab, 0xbe, 0xca};
    static constexpr QColor GREY_11{0x00, 0x00, 0x00, 50};
    static constexpr QColor GREY_12{0x6b, 0x6b, 0x6b};
    static constexpr QColor GREEN{0x00, 0xc8, 0x00};
    static constexpr QColor GREEN_2{0x94, 0xf0, 0x92};
    static constexpr QColor GREEN_3{0x00, 0x64, 0x00};
    static constexpr QColor GREEN_4{0xa7, 0xc7, 0x67, 190};
    static constexpr QColor GREEN_5{0x7c, 0x94, 0x4b, 190};
    static constexpr QColor GREEN_6{0x04, 0x7d, 0x58};
    static constexpr QColor GREEN_7{0xa7, 0xc7, 0x67, 50};
    static constexpr QColor GREEN_8{0xa7, 0xc7, 0x67};
    static constexpr QColor GREEN_9{0x7c, 0x94, 0x4b};
    static constexpr QColor GREEN_10{0x00, 0x8c, 0x00};
    static constexpr QColor MAGENTA{0xff, 0x00, 0xff};
    static constexpr QColor MAGENTA_2{0xff, 0x7f, 0xff};
    static constexpr QColor ORANGE{0xff, 0xaa, 0x00};
    static constexpr QColor ORANGE_2{0xff, 0x99, 0x00};
    static constexpr QColor ORANGE_3{0xff, 0x6a, 0x00};
    static constexpr QColor RED{0xff, 0x00, 0x00};
    static constexpr QColor RED_2{0xc8, 0x00, 0x00};
    static constexpr QColor RED_3{0x7f, 0x1e, 0x00};
    static constexpr QColor RED_4{0xdc, 0xb4, 0xb4};
    static constexpr QColor RED_5{0xc8, 0x00, 0x00, 50};
    static constexpr QColor TRANSPARENTCOLOR{0x00, 0x00, 0x00, 0};
    static constexpr QColor VIOLET{0x8e, 0x0d, 0xa2};
    static constexpr QColor WHITE{0xff, 0xff, 0xff};
    static constexpr QColor YELLOW{0xff, 0xff, 0x00};
    static constexpr QColor YELLOW_2{0xff, 0xd7, 0x00};

    // Colours of the profile drawings.
    static constexpr QColor COLOR_ARC_AUX{0x4d, 0x9d, 0xcf};
    static constexpr QColor COLOR_ARC_BACKGROUND{0x96, 0xc8, 0xe6, 50};
    static constexpr QColor COLOR_ARC_BEND{0x01, 0x9a, 0xbc};
    static constexpr QColor COLOR_ARC_LABEL{0x1b, 0x6b, 0x9d};
    static constexpr QColor COLOR_ARC_POINT_SELECTED{0x7f, 0x1e, 0x00};
    static constexpr QColor COLOR_ARC_RUNOUT{0x54, 0xbd, 0xe3};
    static constexpr QColor COLOR_CROSS_START{0x8f, 0x8f, 0x8f};
    static constexpr QColor COLOR_CROSS_END{0x00, 0xc8, 0x00};
    static constexpr QColor COLOR_BEND{0x8c, 0x00, 0x50};
    static constexpr QColor COLOR_BEND_AUX{0x8c, 0x00, 0x50, 127};
    static constexpr QColor COLOR_BEND_LABEL{0x8c, 0x00, 0x50};
    static constexpr QColor COLOR_BEND_TANSPARENT{0x9d, 0x9d, 0x93, 100};
    static constexpr QColor COLOR_HEM_BEND{0xb3, 0xb3, 0xb3};
    static constexpr QColor COLOR_LINE{0x00, 0x00, 0x00};
    static constexpr QColor COLOR_LINE_AUX{0x9d, 0x9d, 0x93};
    static constexpr QColor COLOR_LINE_LABEL{0x57, 0x57, 0x57};
    static constexpr QColor COLOR_OFFSET{0x51, 0x02, 0xc9};
    static constexpr QColor COLOR_OFFSET_LIGHT{0x96, 0x50, 0xff};
    static constexpr QColor COLOR_POINT{0x00, 0xc8, 0x00};
    static constexpr QColor COLOR_POINT_PINNED{0x00, 0xff, 0xff};
    static constexpr QColor COLOR_POINT_SELECTED{0xff, 0x00, 0x00};
    static constexpr QColor COLOR_PRECUT{0x00, 0x64, 0x00};
    static constexpr QColor COLOR_SELECTION{0xff, 0x00, 0x00};
    static constexpr QColor COLOR_SELECTION_BACKGROUND{0xc8, 0x00, 0x00, 50};
    static constexpr QColor COLOR_DISCOLORED{0x57, 0x57, 0x57};
    static constexpr QColor COLOR_DISCOLORED_BACKGROUND{0x9d, 0x9d, 0x93};
    static constexpr QColor COLOR_PLUG_PREVIOUS_PIECE{0xff, 0x99, 0x00};
    static constexpr QColor COLOR_PLUG_NEXT_PIECE{0x00, 0x8c, 0x00};

    // Divider rows of the touch item views.
    static constexpr QColor DIVIDER_COLOR{0xc0, 0xc0, 0xc0};
    static constexpr int DIVIDER_DELEGATE_HEIGHT = 16;
    static constexpr int DIVIDER_HEIGHT = 2;

    // Room around texts, in pixels: the gap between a caption, its unit and
    // its field, so a unit reads as belonging to its value and not as the
    // caption's last word; and the margin between a text and the edge of the
    // face or frame it stands on.
    static constexpr int TEXT_GAP = 8;
    static constexpr int TEXT_MARGIN = 8;

    // Font sizes in pixels.
    static constexpr int FONTSIZE_16 = 16;
    static constexpr int FONTSIZE_18 = 18;
    static constexpr int FONTSIZE_20 = 20;
    static constexpr int FONTSIZE_21 = 21;
    static constexpr int FONTSIZE_22 = 22;
    static constexpr int FONTSIZE_24 = 24;
    static constexpr int FONTSIZE_25 = 25;
    static constexpr int FONTSIZE_26 = 26;
    static constexpr int FONTSIZE_28 = 28;
    static constexpr int FONTSIZE_30 = 30;
    static constexpr int FONTSIZE_32 = 32;
    static constexpr int FONTSIZE_35 = 35;
    static constexpr int FONTSIZE_36 = 36;
    static constexpr int FONTSIZE_42 = 42;
    static constexpr int FONTSIZE_44 = 44;
    static constexpr int FONTSIZE_50 = 50;
    static constexpr int FONTSIZE_56 = 56;

    // Row heights in pixels.
    static constexpr int ROW_HEIGHT_MATERIALTABLE = 60;
    static constexpr int ROW_HEIGHT_PARAMSTABLE = 60;
    static constexpr int ROW_HEIGHT_PROCESSTABLE = 80;
    static constexpr int ROW_HEIGHT_PROCESSTABLE_HEADER = 60;
    static constexpr int ROW_HEIGHT_JOBTABLE = 60;
    static constexpr int ROW_HEIGHT_EXPORTLIST = 60;

    // Fixed button sizes.
    static constexpr QSize BUTTON_SIZE_DIGITBUTTON{85, 85};
    static constexpr QSize BUTTON_SIZE_Material{200, 70};
    static constexpr QSize BUTTON_SIZE_PARAMETER_BIG{300, 90};
    static constexpr QSize BUTTON_SIZE_PARAMETER_SMALL{140, 70};
    static constexpr QSize BUTTON_SIZE_HOMEMODE{200, 200};
    static constexpr QSize BUTTON_SIZE_BOTTOMBAR{150, 100};
    // The large side-menu buttons; a quantity edit is as high as they are.
    static constexpr QSize BUTTON_SIZE_SIDEMENU_LARGE{185, 90};

    // Icon sizes.
    static constexpr QSize ICON_SIZE_40{40, 40};
    static constexpr QSize ICON_SIZE_45{45, 45};
    static constexpr QSize ICON_SIZE_50{50, 50};
    static constexpr QSize ICON_SIZE_60{60, 60};
    static constexpr QSize ICON_SIZE_70{70, 70};
    static constexpr QSize ICON_SIZE_80{80, 80};
    static constexpr QSize ICON_SIZE_100{100, 100};
    static constexpr QSize ICON_SIZE_180{180, 180};

    // Timings in milliseconds.
    static constexpr std::uint16_t ANIMATION_TIME = 150;
    static constexpr std::uint16_t CLICK_INTERVAL = 300;
    static constexpr int SCROLLSPEED = 100;

    // Style sheets, in the order they are built.
    static const QString CSS_PROCESSTABLE;
    static const QString CSS_PROCESSTABLE_EDITOR;
    static const QString CSS_PROCESSTABLESELECTOR;
    static const QString CSS_BENDTABLE;
    static const QString CSS_BENDTABLEDELEGATE;
    static const QString CSS_MATERIALPROPERTIES;
    static const QString CSS_BUTTON_BLUE;
    static const QString CSS_BUTTON_TRANSPARENT;
    static const QString CSS_MESSAGEDIALOG;
    static const QString CSS_UPDATEDIALOG;
    static const QString CSS_PROFILEINFODIALOG;
    static const QString CSS_FULL_SCREEN_DIALOG;
    static const QString CSS_FULL_SCREEN_DIALOG_BLUE;
    static const QString CSS_COMBOBOX;
    static const QString CSS_CHECKBOX;
    static const QString CSS_LINEEDIT;
    static const QString CSS_LINEEDIT_ERROR;
    static const QString CSS_SCROLLBAR;
    static const QString CSS_PAVRIKEXPLORER;
    static const QString CSS_SMALL_SEQUENCE_VIEW;
    static const QString CSS_TREEVIEW;
    static const QString CSS_BUTTON_BAR;
    static const QString CSS_TABLEVIEW;
    static const QString CSS_LISTVIEW;
    static const QString CSS_GRAPHICS_VIEW;
    static const QString CSS_TILEDVIEWWIDGET;
    static const QString CSS_HOMEMODE;
    static const QString CSS_LEGALMODE;
    static const QString CSS_CONFIGURATIONMODE;
    static const QString CSS_HANDMODE;
    static const QString CSS_REFERENCINGMODE;
    static const QString CSS_REFERENCEGENERAL;
    static const QString CSS_REFERENCINGADJUSTMENT;
    static const QString CSS_SERVICEMODE_BASE;
    static const QString CSS_SERVICEMODE_REMOTECONTROL;
    static const QString CSS_SERVICEMODE_BROWSER;
    static const QString CSS_SERVICEMODE_SETTINGS;
    static const QString CSS_PARAMETER;
    static const QString CSS_PARAMETER_PROGRAM;
    static const QString CSS_PARAMETER_LIST;
    static const QString CSS_PARAMETER_TOOLS;
    static const QString CSS_PARAMETER_UPDATE;
    static const QString CSS_PARAMETER_EXPORT;
    static const QString CSS_PARAMETER_DIAGNOSE;
    static const QString CSS_PARAMETER_STATISTICS;
    static const QString CSS_PARAMETER_MANUAL;
    static const QString CSS_PARAMETER_UPGRADEKITS;
    static const QString CSS_PARAMETER_SIDEMENU;
    static const QString CSS_MATERIALMODE;
    static const QString CSS_MATERIALEDITOR;
    static const QString CSS_LABEL;
    static const QString CSS_LABEL_RED;
    static const QString CSS_LABEL_ORANGE;
    static const QString CSS_PROFILEBASEDATAEDITOR;
    static const QString CSS_PROFILETYPESELECTION;
    static const QString CSS_PRECUTDIALOG;
    static const QString CSS_VIEWSETTINGS;
    static const QString CSS_KEYBOARD;
    static const QString CSS_KEYBOARD_CE;
    static const QString CSS_PAVRIKLETTERBUTTON;
    static const QString CSS_PAVRIKLETTERBUTTON_PRESSED;
    static const QString CSS_PAVRIKLETTERBUTTON_CE;
    static const QString CSS_PAVRIKLETTERBUTTON_CE_PRESSED;
    static const QString CSS_PAVRIKDIGITBUTTON;
    static const QString CSS_PAVRIKDIGITBUTTON_PRESSED;
    static const QString CSS_PAVRIKDIGITBUTTON_CE;
    static const QString CSS_PAVRIKDIGITBUTTON_CE_PRESSED;
    static const QString CSS_NAVIGATION;
    static const QString CSS_INPUTDIALOG;
    static const QString CSS_SIDETABBUTTON;
    static const QString CSS_APPLICATION;

    // The sheet of one push button. `background` and `textColor` are colour
    // names as QColor::name() gives them. While pressed the label moves 4 px
    // right and down inside the unchanged button.
    static QString createPushButtonStyle(QString background, const QString &textColor, int padding,
                                         bool pressed, int fontSize);

    // The sheet of one tool button; it ends with the side-tab rules, which
    // take effect only on the side tab buttons of the measuring screen.
    static QString createToolButtonStyle(const QString &background, const QString &textColor, int fontSize,
                                         QMargins padding, bool pressed, const QString &checkedColor,
                                         const QString &disabledColor);

    // The sheet of one tile of the profile-type choice; pressing wins over
    // selection.
    static QString profileTypeWidgetStyle(bool selected, bool pressed);

    // The pixmap at half opacity, for the picture that follows a dragged item.
    static QPixmap makeTransparent(const QPixmap &pixmap);
};
