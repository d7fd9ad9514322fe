#pragma once

#include "editors/jobprogress.h"
#include "editors/profilebase.h"

#include <QUuid>

#include <optional>
#include <utility>
#include <vector>

class GraphicDraw;
class GraphicMeasure;
class GraphicSequence;
class QButtonGroup;
class QGraphicsScene;
class QStackedWidget;

/**
 * The screen of drawn profiles: the operator sketches a profile, dimensions
 * it, sequences its bends and runs it as a job, all on the screen's one
 * Pipeline. Three tabs (drawing, measure, sequence) share the stack below
 * the status header; the bottom bar holds the main buttons, the job
 * controls and the tab buttons.
 *
 * Only drawn profiles (creator 0) are taken; one longer than the machine is
 * still loaded, and its base data are opened at once.
 *
 * The tabs, the header and the bar are made at the screen's first show,
 * and the last drawn profile is loaded with them; until then the screen
 * keeps the machine values in its Pipeline and notes what the machine told
 * the header, and hands that over when the header is made. What needs the profile or the widgets before (a profile opened from
 * another screen, a load, a tab asked for) makes them first.
 */
class GraphicMode : public ProfileBase
{
    Q_OBJECT

public:
    // The tab on view.
    enum State : int { Sketch = 0, Dimensioning = 1, Sequence = 2 };

    // The id a temporary profile of this screen takes.
    static const QUuid c_temporaryProfileId;

    explicit GraphicMode(ScreenContext &context, QWidget *parent = nullptr);
    ~GraphicMode() override;

    QString title() const override;
    QString startRefusal() const override;
    int state() const { return _state; }
    // The tabs; made first when the screen has not been shown yet.
    GraphicDraw *drawTab();
    GraphicMeasure *measureTab();
    GraphicSequence *sequenceTab();

signals:
    // The machine parts or the 3D assets changed.
    void machinePartsChanged();
    void graphicModeRequested();
    void gridlinesRequested(bool enabled);

public slots:
    // Any other value than a tab only disables the start button.
    void changeState(int newState);
    // Takes the profile when it is a drawn one, then asks to be shown.
    void openProfile(QSharedPointer<profile::ProfileDescriptor> profile) override;
    void loadProfile(const QUuid &profileId, bool importFromOtherMode) override;
    void saveProfileAs();
    void saveProfile() override;
    void showProfileEditor();
    // The start button toggled: on starts (or resumes) the job, off pauses.
    void startJob(bool running);
    void onProgressChanged(const JobProgress &progress);
    void parameterChanged(int id, double value) override;
    void switchToDrawNew();
    void switchToMeasureNew();
    void switchToSequence();
    void setCutLength(double cutLength);
    void emergencyStop();
    void setGuiJobStarted(bool started) override;
    void updateStatusInfo() override;
    void clearCurrentProfile() override;

protected:
    void createContent() override;
    void setLanguageResources() override;
    void updateSaveButtons() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setupUi();
    void setUpBottomBar();
    void compactBottomBar();
    void createDrawButtonGroup();
    void connectTabs();
    void connectWithStatusBar();
    void readMachineValues();
    void setDrawButtonsEnabled(bool enabled);
    void updateBendButtons(bool visible);
    void updateJob();
    void recalculatePieces();
    // The profile as handed over or loaded: the temporary one takes the
    // screen's id, and the id becomes the last bend job.
    void takeAsCurrent();
    PavrikToolButton *createJobControl(const char *name, Icon::Name icon);

    QGraphicsScene *_scene = nullptr;
    GraphicDraw *_draw = nullptr;
    GraphicMeasure *_measure = nullptr;
    GraphicSequence *_sequence = nullptr;
    PavrikToolButton *_sketchButton = nullptr;
    PavrikToolButton *_dimensioningButton = nullptr;
    PavrikToolButton *_sequenceButton = nullptr;
    QStackedWidget *_tabs = nullptr;
    PavrikToolButton *_previousBendButton = nullptr;
    PavrikToolButton *_previousPieceButton = nullptr;
    PavrikToolButton *_nextBendButton = nullptr;
    PavrikToolButton *_nextPieceButton = nullptr;
    bool _previousPieceEnabled = false;
    bool _previousBendEnabled = false;
    bool _nextBendEnabled = true;
    bool _nextPieceEnabled = false;
    bool _sequenced = false;
    int _state = Sketch;
    // The machine values last handed to the Pipeline that it recalculates
    // for whatever it is given.
    struct MachineValues
    {
        double backgaugeHeight;
        double clearance;
        double clearanceHem;
    };
    std::optional<MachineValues> _machineValues;
};
