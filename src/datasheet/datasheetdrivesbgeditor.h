#pragma once

#include "datasheet/datasheeteditor.h"

// The back-gauge drives and the pivot adjustment; the drive numbers come
// from the controller and the pivot adjustment from the catalogue, so both
// are only shown.
class DataSheetDrivesBgEditor : public DataSheetEditor
{
public:
    DataSheetDrivesBgEditor(const QSize &panel, QWidget *parent);
    ~DataSheetDrivesBgEditor() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void updateUi() override;

private:
    void createUi();
    void installEventFilterOnEditors();
};
