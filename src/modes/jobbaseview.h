#pragma once

#include "core/globals.h"
#include "modes/processtable.h"
#include "profile/profileenums.h"
#include "job/jobprocess.h"
#include "process/bendingstep.h"
#include "process/processelement.h"

#include <QAbstractItemDelegate>
#include <QItemSelection>
#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QScroller>
#include <QVector>
#include <QWidget>

#include <memory>

class Pipeline;
class ProgressSideMenu;
class QLabel;
class QStackedWidget;
class QTableView;
class ScreenContext;

namespace navigation {
class EasySideMenu;
}

namespace process {
class ProcessDelegate;
class ProcessHeaderView;
class ProcessModel;
}

/**
 * The working area of the table screens: the process table on the left, one
 * row per step of the screen's Pipeline, and on the right the easy side menu
 * while the operator edits or the progress side menu while a job runs.
 *
 * The table is written from the Pipeline's steps; an edited cell, an inserted
 * or a removed row goes back into the Pipeline through its step operations,
 * never into the profile itself. The table is then rewritten from the
 * Pipeline (resetProfile, by the screen when the Pipeline reports the change
 * and by the view after its own write-back), once the model's change is
 * over: what the table shows is what the Pipeline holds and the machine
 * receives. A row operation never writes the step that stood in a row
 * before into another step.
 *
 * The view runs its jobs through its own JobProcess: it starts the job at
 * the first row, follows the step the controller reports, makes a row the
 * operator taps the machine's current task, and pauses at the end of the
 * job, when it is hidden and when the screen asks. A row selected because
 * the controller reported it never restarts the task, so the job ends when
 * the controller reports its end.
 *
 * The derived views choose the columns, their widths, limits and the way a
 * step becomes a row and an edit becomes a Pipeline operation.
 */
class JobBaseView : public QWidget
{
    Q_OBJECT

public:
    // A release within this many ms of its press on the same cell is a click.
    static constexpr quint64 c_maxClickDuration = 300;

    JobBaseView(ScreenContext &context, const std::shared_ptr<Pipeline> &pipeline, QWidget *parent = nullptr);
    ~JobBaseView() override;

    // True when the job was sent and started at the first row; a refused
    // start has told the operator and left the table as it was.
    [[nodiscard]] virtual bool startJob() = 0;
    virtual void pauseJob() = 0;

    void setProgressVisible(bool visible);
    void setSaveButtonsEnabled(bool save, bool saveAs);
    virtual void setLanguageResources() {}

    QTableView *tableView() const { return _tableView; }
    process::ProcessModel *model() const { return _model; }
    process::ProcessDelegate *delegate() const { return _delegate; }
    process::ProcessHeaderView *header() const { return _header; }
    navigation::EasySideMenu *easySideMenu() const { return _easySideMenu; }
    ProgressSideMenu *progressSideMenu() const { return _progressSideMenu; }
    QStackedWidget *sideMenuStack() const { return _sideMenus; }
    job::JobProcess &jobProcess() { return _jobProcess; }
    bool isJobRunning() const { return _jobProcess.getState() == job::JobProcess::RUNNING; }

signals:
    void signal_PauseJob();
    void createProfileRequested();
    void deleteProfileRequested();
    void saveProfileRequested();
    void saveProfileAsRequested();
    void precutChangeRequested(double precut);
    void lengthChangeRequested(double length);
    void coatingChangeRequested(Coating coating);
    void correctionChangeRequested(double correction);
    void instructionUpdated(Instruction instruction);
    void coatingUpdated(Coating coating);
    void defaultStatusUpdated();
    void profileModified();
    void controlTypeChanged();

public slots:
    // Rewrites the whole table without writing anything back.
    void resetProfile(const QVector<BendingStep> &steps);
    void changePrecut(double precut);
    void slot_processChanged(int next);
    void slot_jobFinished();
    virtual void slot_TableDelegate_returnPressed(double value) = 0;
    void slot_TableDelegate_editorClosed(QWidget *editor, QAbstractItemDelegate::EndEditHint hint);
    void slot_TableDelegate_currentRowChanged(int row);
    virtual void slot_TableModel_dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                             const QVector<int> &roles) = 0;
    void slot_TableView_selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    virtual void slot_TableModel_rowInserted(int row) = 0;
    void slot_TableModel_rowRemoved(int row);
    void precutChanged(double precut);

protected:
    [[nodiscard]] bool startJob(Globals::JOB_MODE mode);
    void pauseJob(process::ProcessTable::PROCESS_IDX lastColumn);
    void updateTableView();
    virtual void updateLimits();
    virtual void writeValuesToTableView(const QVector<BendingStep> &steps) = 0;
    virtual void tableViewEditableFlags(bool editable) = 0;
    virtual void tableViewResize() = 0;
    virtual void tableViewDistributeColumnWidths() = 0;
    virtual void tableViewHideColumns() = 0;

    // The value of a machine parameter; 0 when the store does not know it.
    double parameter(double number) const;
    double parameterMinimum(double number) const;
    double parameterMaximum(double number) const;
    double materialThickness() const;
    bool hemInOneLine() const;
    int headerWidth() const;
    // The step an edit of the row addresses: the step written into it, the
    // next step's number in the first row below the program (the Pipeline
    // appends it), 0 for a row of an unsequenced step and for the rows
    // further below, which are not written back: a step there would bring
    // steps into the rows between.
    int stepNumberOfRow(int row) const;
    bool holdsStep(int row) const;
    // Whether a row a row operation inserted becomes a step: inside the
    // program and in the first row below it, unless it is an empty row
    // there, which ends the program as the rows below it do. A row further
    // below is none, or the rows between would become steps.
    bool insertedRowIsStep(int row) const;
    // A row operation inserted a row: the rows below it name the next steps
    // until the table is rewritten from the Pipeline.
    void rowInsertedAt(int row);
    // The table is rewritten from the Pipeline once the model's change and
    // the write-back in progress are over, so that it shows what the
    // Pipeline made of the edit (and what the machine will receive).
    void requestRewrite();

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    ScreenContext &_context;
    std::shared_ptr<Pipeline> _pipeline;
    job::JobProcess _jobProcess;
    process::ProcessModel *_model = nullptr;
    process::ProcessDelegate *_delegate = nullptr;
    process::ProcessHeaderView *_header = nullptr;
    QTableView *_tableView = nullptr;

private:
    void setupUi();
    void setupScroller();
    void scrollStateChanged(QScroller::State state);
    void adjustView();
    void refuseStart(const QString &message);
    int sideMenuWidth() const;
    void connectDataChanged();
    void disconnectDataChanged();
    // The model's signals reach the derived views' write-back through
    // these, which hold the table's rewrites until the write-back is over.
    void onCellChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void onRowInserted(int row);
    void onRowRemoved(int row);
    void rewriteIfRequested();
    // A row pushed out of a full table takes its step along.
    void dropStepsBelowTheTable();

    navigation::EasySideMenu *_easySideMenu = nullptr;
    ProgressSideMenu *_progressSideMenu = nullptr;
    QStackedWidget *_sideMenus = nullptr;
    QLabel *_leftStripe = nullptr;
    QLabel *_rightStripe = nullptr;
    QList<QMetaObject::Connection> _jobConnections;
    QMetaObject::Connection _dataChangedConnection;
    // The step number of each row written from the Pipeline.
    QVector<int> _rowSteps;
    bool _rewriteRequested = false;
    int _writingBack = 0;
    QPoint _pressPosition;
    quint64 _pressTimestamp = 0;
    // Set while a row is selected because the controller reported it, so
    // that the selection does not send the task back to the machine.
    bool _followingController = false;
};
