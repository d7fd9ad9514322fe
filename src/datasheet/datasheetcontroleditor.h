#pragma once

#include "datasheet/datasheeteditor.h"

// The control equipment: HMI, controller, safety controller and the seven
// controller modules. Types can be corrected; numbers and software versions
// come from the controller and are only shown.
class DataSheetControlEditor : public DataSheetEditor
{
public:
    DataSheetControlEditor(const QSize &panel, QWidget *parent);
    ~DataSheetControlEditor() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void updateUi() override;

private:
    void createUi();
    void installEventFilterOnEditors();
};
