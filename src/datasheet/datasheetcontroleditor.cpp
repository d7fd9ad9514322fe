#include "datasheet/datasheetcontroleditor.h"

#include <QGridLayout>
#include <QLabel>

DataSheetControlEditor::DataSheetControlEditor(const QSize &panel, QWidget *parent)
    : DataSheetEditor(panel, parent)
{
    createUi();
    installEventFilterOnEditors();
}

DataSheetControlEditor::~DataSheetControlEditor() = default;

bool DataSheetControlEditor::eventFilter(QObject *watched, QEvent *event)
{
    return tapValue(watched, event);
}

void DataSheetControlEditor::updateUi()
{
    fillValues();
}

void DataSheetControlEditor::createUi()
{
    QGridLayout *grid = createPageGrid();
    grid->addWidget(createGroup(QStringLiteral("HMI"),
                                {{"HMI Typ:", TorvanekData::HMI_TYPE, true},
                                 {"HMI Serien-Nr:", TorvanekData::HMI_SERIAL_NO, true},
                                 {"HMI Software:", TorvanekData::HMI_SOFTWARE, true}}),
                    0, 0);
    grid->addWidget(createGroup(QStringLiteral("STEUERUNG"),
                                {{"Steuerungs-Typ:", TorvanekData::CONTROLLER_TYPE, true},
                                 {"Steuerungs-Nr:", TorvanekData::CONTROLLER_NO, false},
                                 {"Steuerungs-Software:", TorvanekData::CONTROLLER_SOFTWARE, false}}),
                    1, 0);
    grid->addWidget(
        createGroup(QStringLiteral("SICHERHEITS-STEUERUNG"),
                    {{"Sich.-Steuerungs-Typ:", TorvanekData::SAFETY_CONTROLLER_TYPE, true},
                     {"Sich.-Steuerungs-Nr:", TorvanekData::SAFETY_CONTROLLER_NO, false},
                     {"Sich.-Steuerungs-Software:", TorvanekData::SAFETY_CONTROLLER_SOFTWARE, false}}),
        1, 1);
    grid->addWidget(createGroup(QStringLiteral("STEUERUNGS-MODULE"),
                                {{"Modul1-Typ:", TorvanekData::MODULE_1_TYPE, true},
                                 {"Modul1-Nr:", TorvanekData::MODULE_1_NO, false},
                                 {"Modul2-Typ:", TorvanekData::MODULE_2_TYPE, true},
                                 {"Modul2-Nr:", TorvanekData::MODULE_2_NO, false},
                                 {"Modul3-Typ:", TorvanekData::MODULE_3_TYPE, true},
                                 {"Modul3-Nr:", TorvanekData::MODULE_3_NO, false},
                                 {"Modul4-Typ:", TorvanekData::MODULE_4_TYPE, true},
                                 {"Modul4-Nr:", TorvanekData::MODULE_4_NO, false}}),
                    2, 0);
    // Untitled, and two rows short: empty rows keep it level with the first
    // module group.
    QWidget *moreModules = createGroup(QString(),
                                       {{"Modul5-Typ:", TorvanekData::MODULE_5_TYPE, true},
                                        {"Modul5-Nr:", TorvanekData::MODULE_5_NO, false},
                                        {"Modul6-Typ:", TorvanekData::MODULE_6_TYPE, true},
                                        {"Modul6-Nr:", TorvanekData::MODULE_6_NO, false},
                                        {"Modul7-Typ:", TorvanekData::MODULE_7_TYPE, true},
                                        {"Modul7-Nr:", TorvanekData::MODULE_7_NO, false}});
    auto *moreGrid = static_cast<QGridLayout *>(moreModules->layout());
    moreGrid->addWidget(new QLabel(moreModules), 7, 0);
    moreGrid->addWidget(new QLabel(moreModules), 8, 0);
    grid->addWidget(moreModules, 2, 1);
    addBottomSpacer(grid, 3, 2);
    setLayout(grid);
}

void DataSheetControlEditor::installEventFilterOnEditors()
{
    installEventFilterOnValues();
}
