#pragma once

#include "core/datetimemanager.h"
#include "diagnose/messagebox.h"
#include "machine/machinenodebase.h"
#include "process/processcontainer.h"
#include "profile/profileenums.h"

#include <QPixmap>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class SettingsService;

class Ui_Status;

/**
 * The header strip of the work screens: on one of three pages the current
 * profile or job, the running job's instruction for the operator, or the
 * controller's errors on red; beside that the controller's online state, the
 * clock, the button that switches profile and job page, and the logo.
 *
 * The screens connect the machine node, job node and job view to its slots;
 * it connects only its own button and its own clock source.
 */
class Status : public QWidget
{
    Q_OBJECT

public:
    // The clock's format is kept in the settings.
    Status(SettingsService &settings, bool withProfileInfo, bool withDetails, QWidget *parent = nullptr);
    ~Status() override;

    void setJobRunning(bool running);
    void setLanguageResources();
    void updateStatusInfo(const process::ProcessContainer &job);

    static QString coatingMsg(Coating coating);
    static QString instructionMsg(Instruction instruction);
    static QString profileTypeString(ProfileType type);
    static QPixmap profileTypePixmap(ProfileType type);

public slots:
    void setMachineOnlineStatus(machine::MachineNodeBase::MACHINE_STATUS status);
    void onCoatingUpdated(Coating coating);
    void onInstructionUpdated(Instruction instruction);
    void onDefaultStatusUpdated();
    void onPieceUpdated(int piece, int step);
    void slot_jobChanged(const process::ProcessContainer &job);
    void slot_jobPreview(const process::ProcessContainer &job);
    void slot_jobMessage(bool messageAvailable, const std::vector<int> &messages);
    void updateTime(const DateTimeManager::DateTime &dateTime);
    void updateTimeFormat(DateTimeManager::TimeFormat format);
    void createCutInfoUI();
    // The thickness and the cut lengths shown anew in the display unit, as
    // at each show; for a change of the unit while the header is on view
    // (the settings' change calls it).
    void setUnitResources();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitProfileTypeText();
    void updateDisplay();
    void updateMessageTexts();
    bool isCompact() const;
    void loadLogo();

    std::unique_ptr<Ui_Status> _ui;
    process::ProcessContainer _currentJob;
    bool _withDetails;
    bool _withProfileInfo;
    const SettingsService &_settings;
    // The profile type as one line; the field may show it on two.
    QString _profileType;
    QString _statusMessage;
    QString _infoMessages;
    QString _errorMessages;
    diagnose::MessageBox _messageBox;
    // The controller's last reports, kept to word them again in a new
    // language.
    std::optional<machine::MachineNodeBase::MACHINE_STATUS> _machineStatus;
    bool _messagesAvailable = false;
    std::vector<int> _messageWords;
    DateTimeManager _dateTimeManager;
    QWidget *_pageBeforeMessages = nullptr;
};
