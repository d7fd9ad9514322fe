#pragma once

#include "datasheet/datasheeteditor.h"

// The general machine data: machine, electrical values, length, weight and
// bending capacity, in one grid of two label/value columns.
class DataSheetGeneralEditor : public DataSheetEditor
{
public:
    DataSheetGeneralEditor(const QSize &panel, QWidget *parent);
    ~DataSheetGeneralEditor() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void updateUi() override;

private:
    void createUi();
    void installEventFilterOnEditors();
};
