/*
 * Declares a drive page whose own part is its titles and tags; the base class does the filling and
 * tap handling.
 */
#pragma once

#include "datasheet/datasheeteditor.h"

// The clamping-beam drives and their adjustment motors.
class DataSheetDrivesCbEditor : public DataSheetEditor
{
public:
    DataSheetDrivesCbEditor(const QSize &panel, QWidget *parent);
    ~DataSheetDrivesCbEditor() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void updateUi() override;

private:
    void createUi();
    void installEventFilterOnEditors();
};
