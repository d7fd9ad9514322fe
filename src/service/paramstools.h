#pragma once

#include "widgets/paramspage.h"

class DataProviders;

/**
 * The tools page of the Parameter screen: the beams and tools mounted, out
 * of those of the machine type. Stands at its least so far.
 */
class ParamsTools : public ParamsPage
{
    Q_OBJECT

public:
    explicit ParamsTools(const DataProviders &providers, QWidget *parent = nullptr);
    ~ParamsTools() override;

    // Fills the tool lists for the current machine type (parameter 904);
    // the operator's choice stays.
    void setTools();
    // The machine type the lists were last filled for.
    int machineType() const { return _machineType; }

signals:
    // The mounted tools changed: the page was left or tools were imported.
    void machinePartsChanged();
    void referencingModeRequested();

protected:
    QString pageTitle() const override;
    void hideEvent(QHideEvent *event) override;

private:
    const DataProviders &_providers;
    int _machineType = 0;
};
