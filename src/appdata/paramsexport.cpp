/*
 * Builds the page from four sub-pages in a tab widget whose own bar is hidden, and steers it by a
 * row of checkable buttons. A click leaves the button group as the button's id and becomes the tab
 * index unchanged, so buttons and pages must be added in the same order. The constructor lays out
 * the frame first, then fills the tabs, and sets icons and texts last because these need the
 * finished widgets. Signals of the import sub-pages are passed on as the page's own.
 */
#include "appdata/paramsexport.h"

#include "appdata/paramsassetimport.h"
#include "appdata/paramsdataexport.h"
#include "appdata/paramsdataimport.h"
#include "appdata/paramsdatasheetexport.h"
#include "screens/screencontext.h"
#include "widgets/iconprovider.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

// Providers and context are kept by reference, so both must outlive the page.
ParamsExport::ParamsExport(const DataProviders &providers, machine::MachineNodeBase &node, const ScreenContext &context,
                           QWidget *parent)
    : ParamsPage(parent)
    , _providers(providers)
    , _context(context)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ParamsExport"));
    // Has to come before setupUi(), which copies this policy to the frame.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setStyleSheet(Style::CSS_PARAMETER_EXPORT);
    setupUi();

    _dataExport = new ParamsDataExport(_providers, context, this);
    _dataImport = new ParamsDataImport(_providers, context, this);
    _assetImport = new ParamsAssetImport(_providers, context, this);
    _dataSheet = new ParamsDatasheetExport(_providers, node, context, this);
    // The order here fixes the tab indexes 0 to 3 and must match the ids given in setupUi(). The
    // casts give the braced list one common element type, which the loop needs to compile.
    for (QWidget *page : {static_cast<QWidget *>(_dataExport), static_cast<QWidget *>(_dataImport),
                          static_cast<QWidget *>(_assetImport), static_cast<QWidget *>(_dataSheet)}) {
        page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        _tabs->addTab(page, QString());
    }

    connect(_dataImport, &ParamsDataImport::databaseImported, this, &ParamsExport::databaseImported);
    connect(_tabButtons, &QButtonGroup::idClicked, this, &ParamsExport::changeCurrentTab);

    IconProvider icons;
    const auto setIcon = [&icons](PavrikToolButton *button, Icon::Name name) {
        button->setIcon(icons.checkableIcon(name, Style::GREEN, Style::BLACK, Style::ICON_SIZE_60));
        button->setIconSize(Style::ICON_SIZE_60);
    };
    setIcon(_userExportButton, Icon::FileExport);
    setIcon(_userImportButton, Icon::FileImport);
    setIcon(_assetsImportButton, Icon::AssetImport);
    applyToolButtonStyle();
    retranslate();
    connect(_assetImport, &ParamsAssetImport::assetsImported, this, &ParamsExport::assetsImported);
}

ParamsExport::~ParamsExport() = default;

void ParamsExport::setupUi()
{
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setSizePolicy(sizePolicy());

    _tabButtons = new QButtonGroup(frame);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("HL_ImportExport"));
    const auto tabButton = [this, frame, buttonRow](const char *name, int id) {
        auto *button = new PavrikToolButton(Style::GREY.name(), Style::BLACK.name(), Style::GREEN.name(),
                                            Style::GREEN.name(), frame);
        button->setObjectName(QLatin1String(name));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        button->setCheckable(true);
        // The id doubles as the tab index: a click on the button with id 2 ends in
        // changeCurrentTab(2), which shows the 3D model import. The group is exclusive by default,
        // so checking one button unchecks the previous one.
        _tabButtons->addButton(button, id);
        buttonRow->addWidget(button);
        return button;
    };
    _userExportButton = tabButton("BTN_GoTo_UserExport", 0);
    _userImportButton = tabButton("BTN_GoTo_UserImport", 1);
    _assetsImportButton = tabButton("BTN_GoTo_3DAssetsImport", 2);
    _dataSheetButton = tabButton("BTN_GoTo_DataSheetExport", 3);
    _dataSheetButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Agrees with the tab widget, which makes the first page added, index 0, the current one.
    _userExportButton->setChecked(true);

    auto *line = new QFrame(frame);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(1);

    _tabs = new QTabWidget(frame);
    _tabs->setObjectName(QStringLiteral("TABW_ImportExport"));
    _tabs->tabBar()->hide();

    auto *frameLayout = new QGridLayout(frame);
    frameLayout->setObjectName(QStringLiteral("mainFrameGridLayout"));
    frameLayout->addLayout(buttonRow, 0, 0);
    frameLayout->addWidget(line, 1, 0);
    frameLayout->addWidget(_tabs, 3, 0);
    frameLayout->setRowStretch(3, 1);

    // The frame takes the room the page keeps for its content.
    for (int item = pageLayout()->count() - 1; item >= 0; --item) {
        // Counting down keeps the indexes still to be visited valid: with spacers at 1 and 3,
        // taking 3 leaves 1 in its place. takeAt() hands the item over, so it is deleted here;
        // widgets and nested layouts have no spacerItem() and stay.
        if (pageLayout()->itemAt(item)->spacerItem())
            delete pageLayout()->takeAt(item);
    }
    pageLayout()->setContentsMargins(0, 0, 0, 0);
    pageLayout()->addWidget(frame, 1);
}

QString ParamsExport::pageTitle() const
{
    return tr("Export and import");
}

void ParamsExport::retranslate()
{
    ParamsPage::retranslate();
    // The tab widget is created after the buttons, so this one test covers them all.
    if (!_tabs)
        return;
    _userExportButton->setText(tr("User Export"));
    _userImportButton->setText(tr("User Import"));
    _assetsImportButton->setText(tr("3D Model Import"));
    _dataSheetButton->setText(QStringLiteral("TORVANEK"));
    // Titles stand in tab order. The loop runs to the tab count, so a fifth page needs a fifth
    // entry here, or it would read past the array.
    const QString titles[] = {tr("User Export"), tr("User Import"), tr("3D Model Import"), tr("Torvanek Export")};
    for (int index = 0; index < _tabs->count(); ++index)
        _tabs->setTabText(index, titles[index]);
}

void ParamsExport::showEvent(QShowEvent *event)
{
    ParamsPage::showEvent(event);
    _dataSheet->initTorvanekData();
}

void ParamsExport::changeCurrentTab(int index)
{
    _tabs->setCurrentIndex(index);
}

void ParamsExport::applyToolButtonStyle()
{
    const bool small = _context.isSmallPanel();
    // The data sheet button is left out: it gets no icon and was set to text only in setupUi().
    for (PavrikToolButton *button : {_userExportButton, _userImportButton, _assetsImportButton}) {
        // Centred, an icon-only button also leaves out its caption, which
        // would otherwise be drawn across the icon.
        if (small)
            button->centerIcon(true);
        else
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
}

void ParamsExport::resizeEvent(QResizeEvent *event)
{
    applyToolButtonStyle();
    ParamsPage::resizeEvent(event);
}
