/*
 * Supplies the titles and tags of the back gauge and pivot adjustment to the base class, which
 * lays out, fills and edits the rows.
 */
#include "datasheet/datasheetdrivesbgeditor.h"

DataSheetDrivesBgEditor::DataSheetDrivesBgEditor(const QSize &panel, QWidget *parent)
    : DataSheetEditor(panel, parent)
{
    // Creates the values before the filter is installed, since the installation walks the recorded
    // values.
    createUi();
    installEventFilterOnEditors();
}

DataSheetDrivesBgEditor::~DataSheetDrivesBgEditor() = default;

bool DataSheetDrivesBgEditor::eventFilter(QObject *watched, QEvent *event)
{
    return tapValue(watched, event);
}

void DataSheetDrivesBgEditor::updateUi()
{
    fillValues();
}

void DataSheetDrivesBgEditor::createUi()
{
    // With true the drive groups have no encoder rows, so a run is seven tags long instead of
    // nine; adjustment runs stay at four.
    createDrivesUi({{"TIEFENANSCHLAG LINKS",
                     "TIEFENANSCHLAG RECHTS",
                     "DREHPUNKTVERSTELLUNG LINKS",
                     "DREHPUNKTVERSTELLUNG RECHTS"},
                    {TorvanekData::BG_LEFT_ENGINE_TYPE,
                     TorvanekData::BG_RIGHT_ENGINE_TYPE,
                     TorvanekData::PIVOT_ADJ_LEFT_ENGINE_TYPE,
                     TorvanekData::PIVOT_ADJ_RIGHT_ENGINE_TYPE},
                    true});
}

void DataSheetDrivesBgEditor::installEventFilterOnEditors()
{
    installEventFilterOnValues();
}
