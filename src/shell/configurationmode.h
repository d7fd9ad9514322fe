#pragma once

#include "appdata/applicationdataimporter.h"
#include "profile/dataproviders.h"
#include "screens/screen.h"
#include "shell/parameterconsistencychecker.h"

#include <QDialog>
#include <QLocale>
#include <QSize>

#include <memory>

class Ui_ConfigurationMode;

/**
 * The first-run configuration screen: the operator picks the language, the
 * machine model, its nominal length, the unit system and the accessories;
 * Submit builds the machine's initial parameter set, writes the parameter
 * file and the start settings, saves the set into the store, marks the
 * configuration done, compares with the controller and asks for Home.
 *
 * It also serves the parameter store's schema-update handshake: it rebuilds
 * the default set of the configured machine and merges it into the store.
 *
 * The form is made at the screen's first show: at once on a first run,
 * which opens on it, and only when the operator is sent there on a later
 * start. The reset notice told before then is kept for the form.
 */
class ConfigurationMode : public Screen
{
    Q_OBJECT

public:
    explicit ConfigurationMode(ScreenContext &context, QWidget *parent = nullptr);
    ~ConfigurationMode() override;

    QString title() const override;
    bool enableSubmit() const;
    void resetInput();
    void setLanguageResources();

    // What the factory reset before this screen did with the stored data,
    // shown on the screen, in red when the copy failed (empty: nothing to
    // say).
    void setResetNotice(const QString &text, bool failed);
    QString resetNotice() const;

    // The message of the step that stopped the last submission; empty after
    // a completed one.
    QString lastFailure() const { return _lastFailure; }

signals:
    void controlTypeChanged();
    void machineTypeChanged();
    void parameterInitialized();
    void homeModeRequested();

public slots:
    void reinitiliazeParameter();
    void slot_RB_Language_pressed(const QLocale::Language &language);
    void slot_RB_KOR_toggled(bool checked);
    void slot_RB_KEL_toggled(bool checked);
    void slot_RB_KUT_toggled(bool checked);
    void slot_RB_KIP_toggled(bool checked);
    void slot_RB_KORU_toggled(bool checked);
    void slot_RB_KED_toggled(bool checked);
    void slot_RB_KLN_toggled(bool checked);
    void slot_RB_KOS_toggled(bool checked);
    void slot_RB_KORS_toggled(bool checked);
    void slot_RB_KEL34_toggled(bool checked);
    void slot_MachineLengthChanged(const QString &text);
    void slot_RB_MetricUnitsystemToggled(bool metric);
    void slot_RB_ImperialUnitsystemToggled(bool imperial);
    void slot_CB_Shear_toggled(bool checked);
    void submitData();
    void shutDownSystem();
    // The update page in a full-screen container of its own, with Cancel.
    void openUpdateDialog();
    // That container, a new page in it, over the parent at the full-screen
    // size given; Cancel rejects it.
    static std::unique_ptr<QDialog> createUpdateContainer(ScreenContext &context,
                                                          const QSize &fullScreenSize, QWidget *parent);
    void slot_AppDataImportFinished();

protected:
    void createContent() override;
    // The controller polls fast while the screen is current.
    void activated() override;
    void deactivated() override;
    void showEvent(QShowEvent *event) override;
    void retranslate() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // What Submit hands to the default tables; fields without a widget keep
    // their reset values.
    struct Record
    {
        int controlType = 0;
        int machineType = -1;
        double machineLength = 0.0;
        int voltage = 0;
        int machineNumber = 0;
        int yearOfConstruction = 0;
        int arrester = 3;
        int backgaugeType = 0;
        bool shear = false;
        bool taperedBackgauge = false;
        bool lightBarrier = false;
        int unitSystem = -1;
        int electricAxes = 0;
        bool kt52 = false;
        bool zem30 = false;
    };

    void machineTypeToggled(bool checked, int machineType);
    void stopSubmission(const QString &step);
    // While the parameter set is saved: Submit greyed at once and the wait
    // cursor, so the operator sees the program at work and cannot submit
    // twice.
    void setBusy(bool busy);
    void showResetNotice();

    std::unique_ptr<Ui_ConfigurationMode> _ui;
    ApplicationDataImporter _importer;
    ParameterConsistencyChecker _checker;
    QString _parameterFilePath;
    QSize _fullScreenSize{1920, 1080};
    Record _record;
    QString _lastFailure;
    // Kept for the notice line, which may be made after it was told.
    QString _resetNotice;
    bool _resetNoticeFailed = false;
    bool _busy = false;
};
