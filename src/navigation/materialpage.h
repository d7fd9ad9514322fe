#pragma once

#include "navigation/quantityfield.h"
#include "profile/profileenums.h"

#include <QWidget>

class QuantityEdit;
class StateToolButton;

namespace job {
class JobNode;
}
namespace process {
class ProcessContainer;
}

namespace navigation {

// The entries of the easy side menu: precut, length, coating side and the
// angle correction of the whole profile. It shows the job that the job node
// announces and turns each commit into a signal; lengths leave in mm, the
// angle correction in degrees. A Return on an untouched entry emits nothing.
class MaterialPage : public QWidget
{
    Q_OBJECT

public:
    // Shows the jobs of the job node.
    MaterialPage(const job::JobNode &jobNode, bool small, QWidget *parent = nullptr);
    ~MaterialPage() override;

    // Ranges and units in the display unit system; the precut and length of
    // the job node's current job.
    void setUnitResources();
    void setLanguageResources();
    void setAngleCorrectionVisible(bool visible);

public slots:
    void on_LE_NB_Precut_returnPressed();
    void on_LE_NB_Length_returnPressed();
    void on_LE_NB_Correction_returnPressed();
    void on_BTN_Coating_pressed();
    void slot_JobChanged(const process::ProcessContainer &job);

signals:
    void precutChanged(double precut);
    void lengthChanged(double length);
    void correctionChanged(double correction);
    void coatingChanged(Coating coating = Coating::NO_COATING);
    void digitPadRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QuantityEdit *createEntry(const char *name);

    const job::JobNode &_jobNode;
    const bool _small;
    QuantityField _precut;
    QuantityField _length;
    QuantityField _correction;
    StateToolButton *_coatingButton;
};

} // namespace navigation
