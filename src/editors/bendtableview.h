#pragma once

#include "editors/bendmodel.h"

#include <QMetaObject>
#include <QSharedPointer>
#include <QTableView>

#include <memory>

class BendingStep;
class Pipeline;
class ProfileState;

namespace bend {

class BendDelegate;

// The bend table of the sequence tab: one column per sequenced bending step
// of the piece the profile state shows, the machine values of that step in
// rows. It follows every change of the Pipeline, selects the column of the
// tab's step, reports the operator's choice of a column as a step index,
// and hands the operator's corrections to the Pipeline. What the Pipeline
// then reports back is written into the table without being sent again.
class BendTableView : public QTableView
{
    Q_OBJECT

public:
    BendTableView(std::shared_ptr<Pipeline> pipeline, const QSharedPointer<ProfileState> &profileState,
                  QWidget *parent = nullptr);
    ~BendTableView() override;

    BendModel *bendModel() const { return _model; }
    int currentStepIndex() const { return _currentStepIndex; }
    bool isJobRunning() const { return _jobRunning; }

    // While a job runs no cell can be edited and the operator's selection is
    // not reported; the tab still moves the selected column.
    void updateJobRunning(bool jobRunning);
    void setLimitValues(BendModel::BEND_IDX row, double a, double b);
    // The first column showing the step number; -1 when there is none.
    int bendIdToIndex(int stepNr) const;

signals:
    void stepSelected(int stepIndex);

public slots:
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void setMaterialSpringback(double springback);
    void setMaterialThickness(double thickness);
    void updateVisibleRows();
    void selectColumnForStepIndex(int stepIndex);
    void resetModel();
    void removeBend(int stepNr);
    void resizeAllColumns();
    void centerSelectedColumn();
    void updateBackgaugeCorrection(int stepNr);
    void updateUpperBeam(int stepNr);
    void updateUpperCorrection(int stepNr);
    void updateBendingBeamCorrection(int stepNr);
    void updateBendingBeamDrop(int stepNr);
    void updateHemGap(int stepNr);
    // The cells drawn anew in the display unit, after it changed. A value
    // being typed is dropped: its text and limits are in the old unit, and
    // read in the new one its number would be 25.4 times off.
    void setUnitResources();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    int pieceIndex() const;
    // Writes a value the Pipeline changed, read from the step's first
    // record in the shown piece, into its cell without sending it back.
    void writeBack(int stepNr, BendModel::BEND_IDX row, double (*value)(const BendingStep &));
    void connectEdits();

    BendModel *_model = nullptr;
    BendDelegate *_delegate = nullptr;
    int _columnWidth = 0;
    std::shared_ptr<Pipeline> _pipeline;
    QSharedPointer<ProfileState> _profileState;
    int _currentStepIndex = -1;
    bool _reportSelection = true;
    bool _jobRunning = false;
    QMetaObject::Connection _editConnection;
};

} // namespace bend
