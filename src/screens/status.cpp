/*
 * Builds and feeds the strip that heads a screen: an info button, a stack of three pages and a
 * logo. The slots store what the machine and the job report, and most then call updateDisplay(),
 * which picks the page from the stored texts and refills the labels from the current job. Error
 * messages take over the whole strip, and the page they displaced is remembered until they are
 * gone. Labels are made first and placed afterwards, by control type and the two constructor
 * flags. The clock runs while the strip is shown, and the profile type is fitted anew whenever its
 * page changes size.
 */
#include "screens/status.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/unittransformer.h"
#include "material/material.h"
#include "widgets/colorpatch.h"
#include "widgets/colorsvg.h"
#include "widgets/guiutilities.h"
#include "widgets/icon.h"
#include "widgets/iconprovider.h"
#include "widgets/style.h"
#include "widgets/unknownvalue.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmapCache>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>

namespace {

constexpr int c_messagesIndent = 24;
// The header's font and the smallest step of it a profile type is set in.
constexpr int c_headerFontSize = 16;
constexpr int c_smallestTypeFontSize = 12;

// The value goes in as metric whatever unit is on display, so callers pass stored millimetres and
// set the unit label beside the number themselves.
QString lengthText(double millimetres, int decimals)
{
    return UnitTransformer::trimDotZeros(UnitTransformer(millimetres, UnitTransformer::METRIC).valueToString(decimals));
}

// A sheet thickness keeps only the decimals it has: 1.5 mm reads 1.5, not 1.50.
QString thicknessText(double millimetres, int decimals)
{
    return UnitTransformer::trimDotZeros(
        UnitTransformer(millimetres, UnitTransformer::METRIC).valueToString(decimals), 0);
}

} // namespace

// Plain pointers to the strip's parts. The widgets belong to their Qt parents, so destroying this
// object deletes none of them. Without profile info materialGridLayout, HL_Thickness and
// GL_ProfileType are null after setupUi(); HL_Cut and HL_RemainingCut may stay without a parent,
// which the destructor of Status deals with.
class Ui_Status
{
public:
    QLabel *LB_Messages = nullptr;
    QWidget *W_ProfilePage = nullptr;
    QGridLayout *mainGridLayout = nullptr;
    QLabel *TL_Name = nullptr;
    QLabel *TL_Name_Fill = nullptr;
    QLabel *TL_Material = nullptr;
    QLabel *TL_Material_Fill = nullptr;
    ColorPatch *CP_Material = nullptr;
    QGridLayout *materialGridLayout = nullptr;
    QLabel *TL_Thickness = nullptr;
    QLabel *TL_Thickness_Fill = nullptr;
    QLabel *TL_Thickness_Fill_Unit = nullptr;
    QHBoxLayout *HL_Thickness = nullptr;
    QLabel *TL_Info = nullptr;
    QLabel *TL_Info_Fill = nullptr;
    QLabel *TL_ProfileType = nullptr;
    QLabel *TL_ProfileType_Fill = nullptr;
    QLabel *TL_ProfileType_Fill_Icon = nullptr;
    QGridLayout *GL_ProfileType = nullptr;
    QLabel *TL_Cut = nullptr;
    QLabel *TL_Cut_Fill = nullptr;
    QLabel *TL_Cut_Fill_Unit = nullptr;
    QHBoxLayout *HL_Cut = nullptr;
    QLabel *TL_RemainingCut = nullptr;
    QLabel *TL_RemainingCut_Fill = nullptr;
    QLabel *TL_RemainingCut_Fill_Unit = nullptr;
    QHBoxLayout *HL_RemainingCut = nullptr;
    QLabel *TL_Time = nullptr;
    QLabel *TL_Time_Fill = nullptr;
    QLabel *TL_Time_Fill2 = nullptr;
    QLabel *TL_Controller = nullptr;
    QLabel *TL_Controller_Fill = nullptr;
    QWidget *W_JobPage = nullptr;
    QLabel *TL_JobMessage = nullptr;
    QLabel *TL_Pieces = nullptr;
    QLabel *TL_Pieces_Fill = nullptr;
    QStackedWidget *SW_Pages = nullptr;
    QToolButton *TB_Info = nullptr;
    QLabel *TL_Logo = nullptr;

    void setupUi(QWidget *status, bool withProfileInfo);

private:
    static QLabel *label(QWidget *parent, const QString &name)
    {
        auto *result = new QLabel(parent);
        result->setObjectName(name);
        return result;
    }
};

// Makes every label whatever the flag says, so that the code that fills them needs no null checks;
// the flag decides only whether the profile fields get a place in the grid. The cut, clock and
// controller labels are left unplaced here for createCutInfoUI().
void Ui_Status::setupUi(QWidget *status, bool withProfileInfo)
{
    // The three-string arg() fills %1 to %3 in one pass, which leaves %4 for the font size. The
    // rule for LB_Messages names the object, so it wins over the general QWidget rule and turns
    // that one page red; renaming the label would lose the colour.
    status->setStyleSheet(QStringLiteral("QLabel {\tfont-size: %4px;   color: %1; }QWidget {\tborder: none;\t"
                                         "background-color: %2; }QLabel#LB_Messages {\tborder: none;\t"
                                         "background-color: %3;\tcolor: %1; }")
                              .arg(Style::WHITE.name(), Style::BLUE.name(), Style::RED_2.name())
                              .arg(c_headerFontSize));
    LB_Messages = label(status, QStringLiteral("LB_Messages"));
    LB_Messages->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The messages stand clear of the red page's edge.
    LB_Messages->setIndent(c_messagesIndent);

    W_ProfilePage = new QWidget(status);
    W_ProfilePage->setObjectName(QStringLiteral("W_ProfilePage"));
    mainGridLayout = new QGridLayout(W_ProfilePage);
    mainGridLayout->setSpacing(4);
    mainGridLayout->setContentsMargins(0, 0, 0, 0);

    TL_Name = label(W_ProfilePage, QStringLiteral("TL_Name"));
    TL_Name_Fill = label(W_ProfilePage, QStringLiteral("TL_Name_Fill"));
    TL_Material = label(W_ProfilePage, QStringLiteral("TL_Material"));
    TL_Material_Fill = label(W_ProfilePage, QStringLiteral("TL_Material_Fill"));
    TL_Material_Fill->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    CP_Material = new ColorPatch(30, 30, Style::GREY, W_ProfilePage);
    CP_Material->setObjectName(QStringLiteral("CP_Material"));
    CP_Material->setBorder(0, Style::GREY);
    materialGridLayout = new QGridLayout();
    materialGridLayout->setSpacing(4);
    materialGridLayout->setContentsMargins(0, 0, 0, 0);
    materialGridLayout->addWidget(TL_Material_Fill, 0, 0);
    materialGridLayout->addWidget(CP_Material, 0, 1);
    materialGridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 2);
    materialGridLayout->setColumnStretch(0, 0);
    materialGridLayout->setColumnStretch(1, 0);
    materialGridLayout->setColumnStretch(2, 10);
    TL_Thickness = label(W_ProfilePage, QStringLiteral("TL_Thickness"));
    TL_Thickness->setMinimumWidth(90);
    TL_Thickness_Fill = label(W_ProfilePage, QStringLiteral("TL_Thickness_Fill"));
    TL_Thickness_Fill->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    TL_Thickness_Fill->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TL_Thickness_Fill_Unit = label(W_ProfilePage, QStringLiteral("TL_Thickness_Fill_Unit"));
    HL_Thickness = new QHBoxLayout();
    HL_Thickness->setSpacing(6);
    HL_Thickness->addWidget(TL_Thickness_Fill);
    HL_Thickness->addWidget(TL_Thickness_Fill_Unit);
    HL_Thickness->addStretch(1);
    TL_Info = label(W_ProfilePage, QStringLiteral("TL_Info"));
    TL_Info_Fill = label(W_ProfilePage, QStringLiteral("TL_Info_Fill"));
    TL_ProfileType = label(W_ProfilePage, QStringLiteral("TL_ProfileType"));
    TL_ProfileType->setMinimumWidth(110);
    TL_ProfileType_Fill = label(W_ProfilePage, QStringLiteral("TL_ProfileType_Fill"));
    TL_ProfileType_Fill_Icon = label(W_ProfilePage, QStringLiteral("TL_ProfileType_Fill_Icon"));
    GL_ProfileType = new QGridLayout();
    GL_ProfileType->setContentsMargins(0, 0, 0, 0);
    GL_ProfileType->addWidget(TL_ProfileType_Fill, 0, 0);
    GL_ProfileType->addWidget(TL_ProfileType_Fill_Icon, 0, 1);

    TL_Cut = label(W_ProfilePage, QStringLiteral("TL_Cut"));
    TL_Cut_Fill = label(W_ProfilePage, QStringLiteral("TL_Cut_Fill"));
    TL_Cut_Fill->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    TL_Cut_Fill->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TL_Cut_Fill_Unit = label(W_ProfilePage, QStringLiteral("TL_Cut_Fill_Unit"));
    HL_Cut = new QHBoxLayout();
    TL_RemainingCut = label(W_ProfilePage, QStringLiteral("TL_RemainingCut"));
    TL_RemainingCut_Fill = label(W_ProfilePage, QStringLiteral("TL_RemainingCut_Fill"));
    TL_RemainingCut_Fill_Unit = label(W_ProfilePage, QStringLiteral("TL_RemainingCut_Fill_Unit"));
    HL_RemainingCut = new QHBoxLayout();
    HL_RemainingCut->setSpacing(6);
    HL_RemainingCut->addWidget(TL_RemainingCut_Fill);
    HL_RemainingCut->addWidget(TL_RemainingCut_Fill_Unit);
    TL_Time = label(W_ProfilePage, QStringLiteral("TL_Time"));
    TL_Time_Fill = label(W_ProfilePage, QStringLiteral("TL_Time_Fill"));
    TL_Time_Fill2 = label(W_ProfilePage, QStringLiteral("TL_Time_Fill2"));
    // Until the clock is first read.
    for (QLabel *time : {TL_Time_Fill, TL_Time_Fill2})
        time->setText(widgets::unknownValue());
    TL_Controller = label(W_ProfilePage, QStringLiteral("TL_Controller"));
    TL_Controller_Fill = label(W_ProfilePage, QStringLiteral("TL_Controller_Fill"));

    const QList<QWidget *> profileInfo = {TL_Name, TL_Name_Fill, TL_Material, TL_Material_Fill, CP_Material,
                                          TL_Thickness, TL_Thickness_Fill, TL_Thickness_Fill_Unit, TL_Info,
                                          TL_Info_Fill, TL_ProfileType, TL_ProfileType_Fill,
                                          TL_ProfileType_Fill_Icon};
    // The profile fields take the first columns of the grid; the cells left free here are the ones
    // createCutInfoUI() fills, so the two methods must be changed together.
    if (withProfileInfo) {
        mainGridLayout->addWidget(TL_Name, 0, 0);
        mainGridLayout->addWidget(TL_Name_Fill, 0, 1, Qt::AlignLeft);
        mainGridLayout->addWidget(TL_Material, 1, 0);
        mainGridLayout->addLayout(materialGridLayout, 1, 1, Qt::AlignLeft);
        mainGridLayout->addWidget(TL_Thickness, 2, 0);
        mainGridLayout->addLayout(HL_Thickness, 2, 1, Qt::AlignLeft);
        mainGridLayout->addWidget(TL_Info, 0, 2);
        mainGridLayout->addWidget(TL_Info_Fill, 0, 3, Qt::AlignLeft);
        // With control type 0 the type stands in row 0, columns 4 and 5, because row 1, columns 2
        // and 3 are needed for the cut. Otherwise it takes those cells, and column 4 is left to
        // the clock.
        if (PavrikSettings().controlType() == 0) {
            mainGridLayout->addWidget(TL_ProfileType, 0, 4);
            mainGridLayout->addLayout(GL_ProfileType, 0, 5, Qt::AlignLeft);
        } else {
            mainGridLayout->addWidget(TL_ProfileType, 1, 2);
            mainGridLayout->addLayout(GL_ProfileType, 1, 3, Qt::AlignLeft);
        }
    } else {
        // The fields are still children of the page and would be drawn at its corner if they were
        // merely left out of the grid.
        for (QWidget *widget : profileInfo)
            widget->hide();
        // Unplaced, the three layouts have no owner.
        delete materialGridLayout;
        delete HL_Thickness;
        delete GL_ProfileType;
        // fitProfileTypeText() tests this group's GL_ProfileType for null to learn that the type
        // has no cell. The labels themselves outlive their deleted layouts, since the page is
        // their parent.
        materialGridLayout = nullptr;
        HL_Thickness = nullptr;
        GL_ProfileType = nullptr;
    }
    // Equal stretch gives the three text rows an equal claim to the height, also where a row has
    // no visible field.
    for (int row = 0; row < 3; ++row)
        mainGridLayout->setRowStretch(row, 1);

    W_JobPage = new QWidget(status);
    W_JobPage->setObjectName(QStringLiteral("W_JobPage"));
    auto *jobLayout = new QGridLayout(W_JobPage);
    jobLayout->setSpacing(4);
    jobLayout->setContentsMargins(0, 0, 0, 0);
    TL_JobMessage = label(W_JobPage, QStringLiteral("TL_JobMessage"));
    TL_JobMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TL_JobMessage->setMargin(4);
    jobLayout->addWidget(TL_JobMessage, 0, 0);
    jobLayout->setColumnStretch(0, 1);
    TL_Pieces = label(W_JobPage, QStringLiteral("TL_Pieces"));
    TL_Pieces_Fill = label(W_JobPage, QStringLiteral("TL_Pieces_Fill"));
    TL_Pieces_Fill->setFixedWidth(80);
    TL_Pieces->hide();
    TL_Pieces_Fill->hide();

    SW_Pages = new QStackedWidget(status);
    SW_Pages->setObjectName(QStringLiteral("SW_Pages"));
    SW_Pages->setMinimumHeight(90);
    SW_Pages->addWidget(LB_Messages);
    SW_Pages->addWidget(W_ProfilePage);
    SW_Pages->addWidget(W_JobPage);

    TB_Info = new QToolButton(status);
    TB_Info->setObjectName(QStringLiteral("TB_Info"));
    TB_Info->setFixedSize(120, 90);
    TB_Info->setToolButtonStyle(Qt::ToolButtonIconOnly);
    TB_Info->setIconSize(QSize(65, 65));
    TL_Logo = label(status, QStringLiteral("TL_Logo"));
    TL_Logo->setAlignment(Qt::AlignCenter);

    auto *HL_Status = new QHBoxLayout(status);
    HL_Status->setObjectName(QStringLiteral("HL_Status"));
    HL_Status->setSpacing(0);
    HL_Status->setContentsMargins(0, 0, 0, 0);
    HL_Status->addWidget(TB_Info);
    HL_Status->addWidget(SW_Pages, 1);
    HL_Status->addWidget(TL_Logo);
}

// The flags are set in the initializer list because createCutInfoUI() reads them. The texts come
// last, once all labels exist.
Status::Status(SettingsService &settings, bool withProfileInfo, bool withDetails, QWidget *parent)
    : QWidget(parent)
    , _ui(std::make_unique<Ui_Status>())
    , _withDetails(withDetails)
    , _withProfileInfo(withProfileInfo)
    , _settings(settings)
    , _dateTimeManager(settings)
{
    setObjectName(QStringLiteral("Status"));
    // A plain QWidget subclass does not paint a style sheet's background by itself; without this
    // attribute the blue would be missing wherever no child covers the strip.
    setAttribute(Qt::WA_StyledBackground);
    _ui->setupUi(this, withProfileInfo);
    // Must follow setupUi(), whose labels and layouts it places and hides.
    createCutInfoUI();
    // A stack starts on the page added first, which is the red message page.
    _ui->SW_Pages->setCurrentWidget(_ui->W_ProfilePage);

    _ui->TB_Info->setIcon(IconProvider().icon(Icon::Info, Style::WHITE, Style::BLUE, Style::ICON_SIZE_60));
    _ui->TB_Info->setEnabled(true);
    loadLogo();

    // Switches between the profile page and the job page. On the message page neither comparison
    // holds, so a click could not leave the errors; updateDisplay() hides the button there as
    // well.
    connect(_ui->TB_Info, &QToolButton::clicked, this, [this]() {
        if (!_ui->TB_Info->isVisible())
            return;
        if (_ui->SW_Pages->currentWidget() == _ui->W_ProfilePage)
            _ui->SW_Pages->setCurrentWidget(_ui->W_JobPage);
        else if (_ui->SW_Pages->currentWidget() == _ui->W_JobPage)
            _ui->SW_Pages->setCurrentWidget(_ui->W_ProfilePage);
    });
    // The clock is read when the strip is shown (see showEvent); a reading
    // here would start a system command for every screen's strip at
    // start-up, for labels nobody sees yet.
    connect(&_dateTimeManager, &DateTimeManager::datetimeEvaluated, this, &Status::updateTime);
    // The stored job is in millimetres, so a change of unit needs no new data, just the same job
    // written out again.
    connect(&settings, &SettingsService::unitSystemChanged, this, &Status::setUnitResources);
    // The profile type is fitted to a cell of this page, so the page's own resize is the event
    // that makes an earlier fit out of date.
    _ui->W_ProfilePage->installEventFilter(this);
    setLanguageResources();
}

Status::~Status()
{
    // The cut boxes are placed only for some control types and flags; one
    // that was never placed belongs to no layout and is ours to free.
    for (QLayout *box : {static_cast<QLayout *>(_ui->HL_Cut), static_cast<QLayout *>(_ui->HL_RemainingCut)}) {
        // A placed box has the grid as its parent and goes with it. With control type 0 and
        // details off, for instance, HL_Cut has a parent and is left alone, while HL_RemainingCut
        // has none and is deleted.
        if (!box->parent())
            delete box;
    }
}

// The small panel's compact form, as the screen's settings have the panel.
bool Status::isCompact() const
{
    return Globals::isSmallPanel(_settings.values().fullScreenSize());
}

// Runs at construction and at each resize of the strip, and scales the picture to the size the
// logo label has at that moment.
void Status::loadLogo()
{
    const bool compact = isCompact();
    const QString file = compact ? QStringLiteral(":/Icons/resources/icons/Torvanek_Logo2020_white_small.png")
                                 : QStringLiteral(":/Icons/resources/icons/Torvanek_Logo2020_white.png");
    // Qt enlarges a widget at once when it is smaller than its new minimum, so the size read below
    // is usable even before the first layout. The full logo's label is then at least 372 x 90.
    _ui->TL_Logo->setMinimumSize(compact ? QSize(90, 90) : QSize(372, 90));
    // Every screen has a strip, and each scales the same picture to the same
    // size: the scaled logo is shared, and scaled once per size.
    const QSize size = _ui->TL_Logo->size();
    // File and size are both part of the key, so the compact and the full logo never share an
    // entry, nor do two sizes of one logo; a 372 x 90 label gives a key ending in /372x90.
    const QString key = QStringLiteral("Status/logo/%1/%2x%3").arg(file).arg(size.width()).arg(size.height());
    QPixmap scaled;
    // The cache may drop entries at any time, so a miss is normal and just means scaling again.
    if (!QPixmapCache::find(key, &scaled)) {
        const QPixmap logo(file);
        // A picture that cannot be loaded leaves the label empty and puts nothing in the cache, so
        // the next resize tries the file again.
        if (logo.isNull()) {
            _ui->TL_Logo->clear();
            return;
        }
        // The proportions are kept, so the result may be narrower or lower than the label, which
        // centres it.
        scaled = logo.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, scaled);
    }
    _ui->TL_Logo->setPixmap(scaled);
}

// Gives the cut, clock and controller fields their cells. The choice is made once, during
// construction. Control type 0 uses six columns, three pairs of caption and value; the other types
// use two pairs and a fifth column in which the clock's caption, date and time stand one below the
// other.
void Status::createCutInfoUI()
{
    Ui_Status &ui = *_ui;
    // Hidden first for every case; the branch for control type 0 alone may show them again.
    for (QWidget *cut : {ui.TL_Cut, ui.TL_Cut_Fill, ui.TL_Cut_Fill_Unit})
        cut->hide();
    // setupUi() places the type whenever there is profile info, but it is shown only if details
    // are wanted too.
    const bool typeVisible = _withDetails && _withProfileInfo;
    for (QWidget *type : {ui.TL_ProfileType, ui.TL_ProfileType_Fill, ui.TL_ProfileType_Fill_Icon})
        type->setVisible(typeVisible);
    // The type icons are drawn in black, which needs a light ground in place of the strip's blue.
    ui.TL_ProfileType_Fill_Icon->setStyleSheet(
        QStringLiteral("QWidget {   background-color: %1; }").arg(Style::WHITE.name()));

    for (QWidget *moved : {ui.TL_Cut, ui.TL_Cut_Fill, ui.TL_Cut_Fill_Unit, ui.TL_RemainingCut, ui.TL_Time,
                           ui.TL_Time_Fill, ui.TL_Time_Fill2, ui.TL_Controller, ui.TL_Controller_Fill})
        ui.mainGridLayout->removeWidget(moved);
    ui.mainGridLayout->removeItem(ui.HL_Cut);
    ui.mainGridLayout->removeItem(ui.HL_RemainingCut);
    for (int column = 0; column < 6; ++column)
        ui.mainGridLayout->setColumnStretch(column, 0);

    if (PavrikSettings().controlType() == 0) {
        ui.mainGridLayout->addWidget(ui.TL_Cut, 1, 2);
        ui.mainGridLayout->addLayout(ui.HL_Cut, 1, 3, Qt::AlignLeft);
        ui.HL_Cut->addWidget(ui.TL_Cut_Fill);
        ui.HL_Cut->addWidget(ui.TL_Cut_Fill_Unit);
        for (QWidget *cut : {ui.TL_Cut, ui.TL_Cut_Fill, ui.TL_Cut_Fill_Unit})
            cut->setVisible(_withProfileInfo);
        // Without details the remaining cut is hidden and its box never enters the grid, so the
        // box stays without an owner until the destructor.
        if (_withDetails) {
            ui.mainGridLayout->addWidget(ui.TL_RemainingCut, 2, 2);
            ui.mainGridLayout->addLayout(ui.HL_RemainingCut, 2, 3, Qt::AlignLeft);
            for (QWidget *remaining : {ui.TL_RemainingCut, ui.TL_RemainingCut_Fill, ui.TL_RemainingCut_Fill_Unit})
                remaining->setVisible(_withProfileInfo);
        } else {
            for (QWidget *remaining : {ui.TL_RemainingCut, ui.TL_RemainingCut_Fill, ui.TL_RemainingCut_Fill_Unit})
                remaining->hide();
        }
        ui.mainGridLayout->addWidget(ui.TL_Time, 1, 4);
        ui.mainGridLayout->addWidget(ui.TL_Time_Fill, 1, 5, Qt::AlignLeft);
        ui.mainGridLayout->addWidget(ui.TL_Controller, 2, 4);
        ui.mainGridLayout->addWidget(ui.TL_Controller_Fill, 2, 5, Qt::AlignLeft);
        // The time of day of the compact header has no cell of its own here;
        // it follows the date in the same cell.
        ui.TL_Time_Fill2->hide();
        // Captions in the even columns keep the width of their text, and the three value columns
        // share what is left equally. That share is the room fitProfileTypeText() has in column 5.
        const int stretches[] = {0, 1, 0, 1, 0, 1};
        for (int column = 0; column < 6; ++column)
            ui.mainGridLayout->setColumnStretch(column, stretches[column]);
    } else {
        // The three cut labels are already hidden from the top of the method; with these, nothing
        // about the cut is visible for the other control types.
        for (QWidget *remaining : {ui.TL_RemainingCut, ui.TL_RemainingCut_Fill, ui.TL_RemainingCut_Fill_Unit})
            remaining->hide();
        ui.mainGridLayout->addWidget(ui.TL_Time, 0, 4);
        ui.mainGridLayout->addWidget(ui.TL_Time_Fill, 1, 4, Qt::AlignLeft);
        ui.mainGridLayout->addWidget(ui.TL_Time_Fill2, 2, 4, Qt::AlignLeft);
        ui.mainGridLayout->addWidget(ui.TL_Controller, 2, 2);
        ui.mainGridLayout->addWidget(ui.TL_Controller_Fill, 2, 3, Qt::AlignLeft);
        // The stretches add up to 7, so as far as the contents allow, each value column gets two
        // sevenths of the width and the captions and the clock one seventh each. Column 5 keeps
        // the 0 set above.
        const int stretches[] = {1, 2, 1, 2, 1};
        for (int column = 0; column < 5; ++column)
            ui.mainGridLayout->setColumnStretch(column, stretches[column]);
    }
}

// Chooses the job page while a job runs and the profile page otherwise. While errors are on view
// the choice is only noted as the page to return to, so that starting or ending a job cannot push
// an error off the strip.
void Status::setJobRunning(bool running)
{
    QWidget *page = running ? _ui->W_JobPage : _ui->W_ProfilePage;
    if (_ui->SW_Pages->currentWidget() == _ui->LB_Messages)
        _pageBeforeMessages = page;
    else
        _ui->SW_Pages->setCurrentWidget(page);
    updateDisplay();
}

// Sets the captions only. Worded values, such as the controller's state and the messages, are
// renewed separately in changeEvent().
void Status::setLanguageResources()
{
    _ui->TL_Name->setText(tr("Name") + QLatin1Char(':'));
    _ui->TL_Material->setText(tr("Material") + QLatin1Char(':'));
    _ui->TL_Thickness->setText(tr("Thickness") + QLatin1Char(':'));
    _ui->TL_Info->setText(tr("Info") + QLatin1Char(':'));
    _ui->TL_Cut->setText(tr("Cut") + QLatin1Char(':'));
    _ui->TL_RemainingCut->setText(tr("Remaining cut") + QLatin1Char(':'));
    _ui->TL_Time->setText(tr("Time") + QLatin1Char(':'));
    _ui->TL_Controller->setText(tr("Controller") + QLatin1Char(':'));
    _ui->TL_ProfileType->setText(tr("Type") + QLatin1Char(':'));
    _ui->TL_Pieces->setText(tr("Pieces") + QLatin1Char(':'));
}

// Brings the strip in line with the stored state; the slots that change that state end here.
// Errors come first and return early, so the job's labels are not refreshed under the message
// page. They catch up from _currentJob in the first call after the errors are gone.
void Status::updateDisplay()
{
    if (!_errorMessages.isEmpty()) {
        // A second error report finds the message page already current. Storing that page would
        // leave nothing to return to, so the page noted at the first report, say the job page, is
        // kept.
        if (_ui->SW_Pages->currentWidget() != _ui->LB_Messages)
            _pageBeforeMessages = _ui->SW_Pages->currentWidget();
        _ui->LB_Messages->setText(_errorMessages);
        _ui->TB_Info->hide();
        _ui->SW_Pages->setCurrentWidget(_ui->LB_Messages);
        _ui->TL_Logo->hide();
        return;
    }
    // Set only when errors displaced a page. In all other calls the page stays as it is, so a
    // report does not undo what the user chose with the info button.
    if (_pageBeforeMessages) {
        _ui->SW_Pages->setCurrentWidget(_pageBeforeMessages);
        _pageBeforeMessages = nullptr;
    }
    // Info messages outrank the coating or instruction text. That text stays in _statusMessage and
    // appears again once the infos are gone.
    _ui->TL_JobMessage->setText(_infoMessages.isEmpty() ? _statusMessage : _infoMessages);
    // Writes the current job again, which also ends a preview shown by slot_jobPreview().
    updateStatusInfo(_currentJob);
    _ui->TB_Info->show();
    _ui->TL_Logo->show();
}

// Writes a job into the profile page without storing it, which lets a preview use it too. A job
// without a material leaves name, material, thickness and cut as they stand; the profile type is
// set in either case.
void Status::updateStatusInfo(const process::ProcessContainer &job)
{
    if (const QSharedPointer<Material> material = job.getMaterial()) {
        _ui->TL_Name_Fill->setText(job.getProcessName());
        _ui->TL_Material_Fill->setText(job.getMaterialName());
        _ui->CP_Material->setColor(Material::colorValue(material->color()));
        _ui->CP_Material->setBorder(2, Style::BLUE_2);
        _ui->TL_Info_Fill->setText(job.getProcessInfo());
        // An inch is 25.4 mm, so thin sheets need a third decimal: 1.5 mm is about 0.059 inch and
        // 1.6 mm about 0.063, and both would round to 0.06 with two.
        const int thicknessDecimals = UnitTransformer::getUnitSystem() == UnitTransformer::IMPERIAL ? 3 : 2;
        _ui->TL_Thickness_Fill->setText(thicknessText(material->thickness(), thicknessDecimals));
        _ui->TL_Thickness_Fill_Unit->setText(UnitTransformer::label());
        if (PavrikSettings().controlType() == 0) {
            // The job holds the whole precut and what remains of it; the part done is the
            // difference. A precut of 30 mm with 10 mm remaining counts as 20 mm cut.
            _ui->TL_Cut_Fill->setText(lengthText(job.getPrecut() - job.getPrecutRemaining(), -1));
            _ui->TL_RemainingCut_Fill->setText(lengthText(job.getPrecutRemaining(), -1));
            _ui->TL_Cut_Fill_Unit->setText(UnitTransformer::label());
            _ui->TL_RemainingCut_Fill_Unit->setText(UnitTransformer::label());
        }
    }
    // Kept in full because the label may hold it broken over two lines; a later resize fits it
    // again from here, without the job.
    _profileType = profileTypeString(job.getType());
    fitProfileTypeText();
    _ui->TL_ProfileType_Fill_Icon->setPixmap(profileTypePixmap(job.getType()));
    // The label has a white ground of its own, so it is hidden when there is no type to draw.
    _ui->TL_ProfileType_Fill_Icon->setVisible(job.getType() != ProfileType::UNDEFINED && _withDetails
                                              && _withProfileInfo);
}

// Any other coating gives an empty text, which onCoatingUpdated() stores like the rest and so
// takes an earlier message away.
QString Status::coatingMsg(Coating coating)
{
    switch (coating) {
    case Coating::TOP:
        return tr("Coated side up");
    case Coating::BOTTOM:
        return tr("Coated side down");
    default:
        return QString();
    }
}

QString Status::instructionMsg(Instruction instruction)
{
    switch (instruction) {
    case Instruction::TURN:
        return tr("Turn");
    case Instruction::ROTATE:
        return tr("Rotate");
    case Instruction::FLIP:
        return tr("Flip");
    default:
        return QString();
    }
}

// The numbers follow the same order as the icon table in profileTypePixmap(), so both must be
// changed together. The comma and space are more than wording: fitProfileTypeText() breaks a long
// type there, and a translation without them stays on one line.
QString Status::profileTypeString(ProfileType type)
{
    switch (int(type)) {
    case 1:
        return tr("Not tapered, Not pluggable");
    case 2:
        return tr("Tapered, Not pluggable");
    case 3:
        return tr("Not tapered, Pluggable");
    case 4:
        return tr("Tapered, Pluggable");
    case 5:
        return tr("Continuous");
    default:
        return QString();
    }
}

QPixmap Status::profileTypePixmap(ProfileType type)
{
    static const Icon::Name names[] = {Icon::nontapered_nonpluggable, Icon::tapered_nonpluggable, Icon::nontapered,
                                       Icon::tapered, Icon::continuous};
    // Types count from 1 and the table from 0: type 1 takes entry 0 and type 5 entry 4. Type 0
    // gives -1 and, like anything above 5, an empty pixmap.
    const int index = int(type) - 1;
    if (index < 0 || index >= 5)
        return QPixmap();
    return IconProvider()
        .icon(names[index], Style::BLACK, Style::ICON_SIZE_60)
        .pixmap(QSize(30, 30), QIcon::Normal, QIcon::Off);
}

void Status::setMachineOnlineStatus(machine::MachineNodeBase::MACHINE_STATUS status)
{
    // Remembered so that a language change can word the same state again; until the first report
    // there is nothing to repeat.
    _machineStatus = status;
    QString text;
    QColor colour = Style::WHITE;
    switch (status) {
    case machine::MachineNodeBase::ONLINE:
        text = tr("Online");
        colour = Style::GREEN;
        break;
    case machine::MachineNodeBase::OFFLINE:
        text = tr("Offline");
        colour = Style::RED;
        break;
    case machine::MachineNodeBase::ERROR:
        text = tr("Error");
        break;
    default:
        text = tr("Unknown");
        break;
    }
    _ui->TL_Controller_Fill->setText(text);
    // The label's own sheet overrides the strip's text colour and sets nothing else, so the font
    // size still comes from the strip. Error and unknown states stay white.
    _ui->TL_Controller_Fill->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colour.name()));
}

// Coating and instruction share one text, so the later of the two replaces the earlier, and
// onDefaultStatusUpdated() clears either.
void Status::onCoatingUpdated(Coating coating)
{
    _statusMessage = coatingMsg(coating);
    updateDisplay();
}

void Status::onInstructionUpdated(Instruction instruction)
{
    _statusMessage = instructionMsg(instruction);
    updateDisplay();
}

void Status::onDefaultStatusUpdated()
{
    _statusMessage.clear();
    updateDisplay();
}

void Status::onPieceUpdated(int piece, int)
{
    _ui->TL_Pieces_Fill->setText(QString::number(piece));
    updateDisplay();
}

// The job is stored before the display is updated, since updateDisplay() reads the stored one.
// While errors are on view the labels wait, but the job is not lost.
void Status::slot_jobChanged(const process::ProcessContainer &job)
{
    _currentJob = job;
    updateDisplay();
}

// The previewed job is shown but not stored, and the page is not switched. The next
// updateDisplay(), unit change or show event puts the current job back.
void Status::slot_jobPreview(const process::ProcessContainer &job)
{
    updateStatusInfo(job);
}

// A report without messages leaves the old words in the box; the flag alone makes
// updateMessageTexts() produce empty texts. The words are also kept here so that changeEvent() can
// have them worded in a new language.
void Status::slot_jobMessage(bool messageAvailable, const std::vector<int> &messages)
{
    _messagesAvailable = messageAvailable;
    if (messageAvailable) {
        _messageWords = messages;
        _messageBox.setMessages(messages, true);
    }
    // Must come before updateDisplay(), which decides by _errorMessages whether the message page
    // is shown.
    updateMessageTexts();
    updateDisplay();
}

// Both texts are emptied first, so that withdrawn messages end the error display instead of
// leaving the last text in place.
void Status::updateMessageTexts()
{
    _infoMessages.clear();
    _errorMessages.clear();
    if (!_messagesAvailable)
        return;
    _errorMessages = _messageBox.toString(diagnose::MessageBox::ERROR, machine::MachineGlobal::ELEMENT(0), true, 4);
    _infoMessages = _messageBox.toString(diagnose::MessageBox::INFO, machine::MachineGlobal::ELEMENT(0), true, 4);
}

// In the compact header the text is taken apart by position: ten characters of date, one separator
// at index 10, and the time from index 11 on. A date format of another length would break this
// split. Control type 0 joins the two again in one label; the others put the time in the label
// below the date.
void Status::updateTime(const DateTimeManager::DateTime &dateTime)
{
    const QString text = dateTime.datetimedata(true);
    if (isCompact()) {
        _ui->TL_Time_Fill->setText(text.left(10));
        const QString time = text.mid(11).trimmed();
        if (PavrikSettings().controlType() == 0)
            _ui->TL_Time_Fill->setText(text.left(10) + QLatin1Char(' ') + time);
        else
            _ui->TL_Time_Fill2->setText(time);
    } else {
        _ui->TL_Time_Fill->setText(text);
    }
}

// Passes the format on without storing it here; showEvent() sets the format from the settings
// again at each show.
void Status::updateTimeFormat(DateTimeManager::TimeFormat format)
{
    _dateTimeManager.changeTimeFormat(format);
}

// The cached picture makes this cheap when the logo label's size has not changed.
void Status::resizeEvent(QResizeEvent *event)
{
    loadLogo();
    QWidget::resizeEvent(event);
}

bool Status::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _ui->W_ProfilePage && event->type() == QEvent::Resize)
        fitProfileTypeText();
    // The resize is only observed. It is passed on to the base, so that the page still receives
    // it.
    return QWidget::eventFilter(watched, event);
}

// Some languages' profile types are longer than the room the small panel's
// header leaves them: they are set in a smaller step of the header's font
// rather than cut, and where even the smallest step is too wide for one
// line, the type's two halves stand on two lines of the field's row.
void Status::fitProfileTypeText()
{
    QLabel *type = _ui->TL_ProfileType_Fill;
    QGridLayout *grid = _ui->mainGridLayout;
    // Without profile info the layout was deleted and the index is -1; the text is then set as it
    // is, with nothing to measure against.
    const int at = _ui->GL_ProfileType ? grid->indexOf(_ui->GL_ProfileType) : -1;
    if (at < 0) {
        type->setText(_profileType);
        return;
    }
    // The field stands left-aligned in its cell, as wide as its text: the
    // room is the cell's, less the type's icon beside it.
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    // Finds the cell that setupUi() chose: row 0, column 5 for control type 0, otherwise row 1,
    // column 3.
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    QLabel *icon = _ui->TL_ProfileType_Fill_Icon;
    // For a cell of 250 pixels, an icon of 30 and a spacing of 6 this leaves 214. The last term
    // takes off the margin that an earlier call gave the label. isVisibleTo() is used because the
    // strip itself may not be on screen yet.
    const int room = grid->cellRect(row, column).width()
                     - (icon->isVisibleTo(this) ? icon->sizeHint().width() + _ui->GL_ProfileType->spacing() : 0)
                     - (type->width() - type->contentsRect().width());
    // A cell of no width or height, as before a first layout, gives nothing to fit into. The text
    // is set unfitted, and the page's next resize comes back here.
    if (!grid->cellRect(row, column).isValid()) {
        type->setText(_profileType);
        return;
    }
    const auto advance = [&type](int pixels, const QString &line) {
        QFont font = type->font();
        font.setPixelSize(pixels);
        return QFontMetricsF(font).horizontalAdvance(line);
    };
    QStringList lines = {_profileType};
    // First choice is a single line, in a size between 16 and 12 pixels.
    int size = GuiUtilities::fittingPixelSize(type->font(), lines, room, c_headerFontSize, c_smallestTypeFontSize);
    const int comma = _profileType.indexOf(QStringLiteral(", "));
    if (comma > 0 && advance(size, _profileType) > room) {
        // The comma stays with the first half and the space after it is dropped: in "Tapered,
        // Pluggable" the comma is at 7, so left(8) gives "Tapered," and mid(9) gives "Pluggable".
        const QStringList halves = {_profileType.left(comma + 1), _profileType.mid(comma + 2)};
        const int rowHeight = grid->cellRect(row, column).height();
        // Starts from 16 again, because two short lines may fit in a larger size than one long
        // line. The first step where both halves fit the width and two line spacings fit the row
        // wins; a row of 34 pixels allows a spacing of up to 17. If none does, the single line
        // stays.
        for (int step = c_headerFontSize; step >= c_smallestTypeFontSize; --step) {
            QFont candidate = type->font();
            candidate.setPixelSize(step);
            if (2 * QFontMetrics(candidate).lineSpacing() <= rowHeight && advance(step, halves.at(0)) <= room
                && advance(step, halves.at(1)) <= room) {
                lines = halves;
                size = step;
                break;
            }
        }
    }
    // The field is as wide as its text's advance; its right margin takes the
    // glyphs that reach past it.
    QFont shown = type->font();
    // Only the size is replaced in a copy of the label's font, so a smaller size left by an
    // earlier call does not affect the measuring.
    shown.setPixelSize(size);
    const QFontMetrics metrics(shown);
    int overhang = 0;
    // right() is the last pixel inside the rectangle, hence the 1: with right() at 101 and an
    // advance of 100 the overhang is 2. Starting from 0 keeps the margin from becoming negative.
    for (const QString &line : qAsConst(lines))
        overhang = qMax(overhang, metrics.tightBoundingRect(line).right() + 1 - metrics.horizontalAdvance(line));
    // Margins, sheet and text are set only where they differ. This runs inside the page's resize
    // handling, where a needless change would ask for restyling and another layout.
    if (type->contentsMargins() != QMargins(0, 0, overhang, 0))
        type->setContentsMargins(0, 0, overhang, 0);
    const QString text = lines.join(QLatin1Char('\n'));
    // The strip's sheet sets the font size and would override setFont(), so a smaller step needs a
    // sheet on the label itself. At 16 an empty sheet lets the strip's size apply again.
    const QString sheet =
        size == c_headerFontSize ? QString() : QStringLiteral("QLabel { font-size: %1px; }").arg(size);
    if (type->styleSheet() != sheet)
        type->setStyleSheet(sheet);
    if (type->text() != text)
        type->setText(text);
}

void Status::setUnitResources()
{
    updateStatusInfo(_currentJob);
}

void Status::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateStatusInfo(_currentJob);
    // Read anew at each show, so a changed clock setting or time format takes effect the next time
    // the strip appears.
    const PavrikSettings settings;
    const bool clock = settings.clock();
    _ui->TL_Time->setVisible(clock);
    _ui->TL_Time_Fill->setVisible(clock);
    // The second time label is filled only in the compact header of these control types, as
    // updateTime() shows.
    if (isCompact() && settings.controlType() != 0)
        _ui->TL_Time_Fill2->setVisible(clock);
    _dateTimeManager.setRunning(clock);
    _dateTimeManager.changeTimeFormat(DateTimeManager::TimeFormat(settings.timeFormat()));
}

void Status::hideEvent(QHideEvent *event)
{
    // Each strip has its own clock reader; stopping it here keeps strips on hidden screens from
    // reading the time for nobody.
    _dateTimeManager.setRunning(false);
    QWidget::hideEvent(event);
}

void Status::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setLanguageResources();
        // What the controller reported is worded anew, not only the captions.
        if (_machineStatus)
            setMachineOnlineStatus(*_machineStatus);
        if (_messagesAvailable) {
            // The stored words go into the box again so that their texts are made in the new
            // language. After that the order is the same as in slot_jobMessage(): texts first,
            // then the display.
            _messageBox.setMessages(_messageWords, false);
            updateMessageTexts();
            updateDisplay();
        }
    } else {
        QWidget::changeEvent(event);
    }
}
