#pragma once

#include <QDialog>

#include <array>

class PavrikPushButton;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QTimer;
class QVBoxLayout;

namespace machine {
class MachineNodeBase;
}

/**
 * Follows a system update in six steps: the controller's operating system
 * (1), its configuration (2, 3), its project index and library files (4, 5)
 * and the panel software (6). A step that belongs to the update has a bar
 * that advances once a second while the step runs and turns full and green
 * when it ends. Steps 1 to 5 follow the process-wide machine node's update
 * signals, which arrive from the update thread; step 6 and the end of the
 * whole update are driven by the caller.
 *
 * A step that was running when the update ended (or when the software step
 * began) never reported its end: it is marked failed in red, never green,
 * and the heading then says that the update failed. A caller that learns of
 * a failure the steps cannot show calls markFailed() before stopStep6().
 */
class UpdateProgressDialog : public QDialog
{
    Q_OBJECT

public:
    // Steps 1 to 5 follow the update signals of the given node.
    UpdateProgressDialog(machine::MachineNodeBase &node, bool osUpdate, bool configUpdate, bool firmwareUpdate,
                         bool softwareUpdate, QWidget *parent = nullptr);
    ~UpdateProgressDialog() override;

    // The outcome below the steps.
    void setText(const QString &text);

    // Whether the update ended with a failure, as far as the dialog knows.
    bool failed() const;

public slots:
    void startStep6();
    void stopStep6();
    void startStep1();
    void stopStep1();
    void startStep2();
    void stopStep2();
    void startStep3();
    void stopStep3();
    void startStep4();
    void stopStep4();
    void startStep5();
    void stopStep5();
    // Marks every running step failed; after stopStep6() the heading says
    // "Update failed" instead of "Update finished".
    void markFailed();

private:
    enum class StepState { Waiting, Running, Done, Failed };
    struct Step
    {
        QVBoxLayout *row = nullptr;
        QLabel *label = nullptr;
        QProgressBar *bar = nullptr; // only for a step that is part of this update
        QFrame *line = nullptr;
        QTimer *timer = nullptr;
        StepState state = StepState::Waiting;
    };
    static constexpr int StepCount = 6;

    void addStep(int index, const QString &text, bool withBar, int maximum);
    void startStep(int index);
    void stopStep(int index);
    void failStep(int index);
    void updateProgress(QProgressBar *bar);
    void updateTopLabel();
    QFrame *setupLine();
    void connectMachineNode(machine::MachineNodeBase &node);

    QVBoxLayout *_mainLayout = nullptr;
    QVBoxLayout *_headingLayout = nullptr;
    QLabel *_heading = nullptr;
    QVBoxLayout *_stepsLayout = nullptr;
    QGroupBox *_groupBox = nullptr;
    QVBoxLayout *_groupLayout = nullptr;
    std::array<Step, StepCount> _steps;
    QVBoxLayout *_bottomLayout = nullptr;
    QVBoxLayout *_textLayout = nullptr;
    QLabel *_textLabel = nullptr;
    PavrikPushButton *_okButton = nullptr;
    bool _failed = false;
    bool _finished = false;
};
