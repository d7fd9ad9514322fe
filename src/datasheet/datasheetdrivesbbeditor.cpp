/*
 * Supplies the bending-beam titles and tags to the drive page layout of the base class, which also
 * does the filling and the tap handling.
 */
#include "datasheet/datasheetdrivesbbeditor.h"

DataSheetDrivesBbEditor::DataSheetDrivesBbEditor(const QSize &panel, QWidget *parent)
    : DataSheetEditor(panel, parent)
{
    // The rows must exist first: the filter is installed on the values that createUi() has
    // recorded.
    createUi();
    installEventFilterOnEditors();
}

DataSheetDrivesBbEditor::~DataSheetDrivesBbEditor() = default;

bool DataSheetDrivesBbEditor::eventFilter(QObject *watched, QEvent *event)
{
    return tapValue(watched, event);
}

void DataSheetDrivesBbEditor::updateUi()
{
    fillValues();
}

void DataSheetDrivesBbEditor::createUi()
{
    // Each tag starts a consecutive run: nine for a drive group with encoder rows, four for an
    // adjustment group.
    createDrivesUi({{"BIEGEWANGE LINKS",
                     "BIEGEWANGE RECHTS",
                     "BIEGEWANGENVERSTELLUNG LINKS",
                     "BIEGEWANGENVERSTELLUNG RECHTS"},
                    {TorvanekData::BB_LEFT_ENGINE_TYPE,
                     TorvanekData::BB_RIGHT_ENGINE_TYPE,
                     TorvanekData::BB_ADJ_LEFT_ENGINE_TYPE,
                     TorvanekData::BB_ADJ_RIGHT_ENGINE_TYPE},
                    false});
}

void DataSheetDrivesBbEditor::installEventFilterOnEditors()
{
    installEventFilterOnValues();
}
