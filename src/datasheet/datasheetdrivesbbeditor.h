/*
 * Declares a drive page that adds just its titles and tags; filling and taps are forwarded to the
 * base class.
 */
#pragma once

#include "datasheet/datasheeteditor.h"

// The bending-beam drives and their adjustment motors.
class DataSheetDrivesBbEditor : public DataSheetEditor
{
public:
    DataSheetDrivesBbEditor(const QSize &panel, QWidget *parent);
    ~DataSheetDrivesBbEditor() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void updateUi() override;

private:
    void createUi();
    void installEventFilterOnEditors();
};
