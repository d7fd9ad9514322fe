/*
 * Supplies the clamping-beam titles and tags to the drive page layout of the base class; refills
 * and taps are passed on to it as well.
 */
#include "datasheet/datasheetdrivescbeditor.h"

DataSheetDrivesCbEditor::DataSheetDrivesCbEditor(const QSize &panel, QWidget *parent)
    : DataSheetEditor(panel, parent)
{
    // Order matters: the filter goes onto the values recorded while the rows are built.
    createUi();
    installEventFilterOnEditors();
}

DataSheetDrivesCbEditor::~DataSheetDrivesCbEditor() = default;

bool DataSheetDrivesCbEditor::eventFilter(QObject *watched, QEvent *event)
{
    return tapValue(watched, event);
}

void DataSheetDrivesCbEditor::updateUi()
{
    fillValues();
}

void DataSheetDrivesCbEditor::createUi()
{
    // The tags are starting points; with false a drive group covers nine consecutive tags, an
    // adjustment group four.
    createDrivesUi({{"OBERWANGE LINKS",
                     "OBERWANGE RECHTS",
                     "OBERWANGENVERSTELLUNG LINKS",
                     "OBERWANGENVERSTELLUNG RECHTS"},
                    {TorvanekData::CB_LEFT_ENGINE_TYPE,
                     TorvanekData::CB_RIGHT_ENGINE_TYPE,
                     TorvanekData::CB_ADJ_LEFT_ENGINE_TYPE,
                     TorvanekData::CB_ADJ_RIGHT_ENGINE_TYPE},
                    false});
}

void DataSheetDrivesCbEditor::installEventFilterOnEditors()
{
    installEventFilterOnValues();
}
