#pragma once

#include "profile/dataproviders.h"
#include "profile/profilebasedata.h"

#include <QDialog>

class PavrikPushButton;
class ProfileBaseDataEditor;
class ProfileTypeSelection;
class SettingsService;

/**
 * The modal dialog in which the operator chooses the kind of a new profile
 * and enters its base data, or changes the base data of the current one. It
 * frames two pages: the profile-type page, offered only where the caller
 * allows it and the machine has the option (parameter 914), and the base-data
 * editor. With the type page, the editor and OK appear once the choice of
 * type is complete. Only editing has a Cancel button.
 *
 * baseData() is the editor's record whatever exec returned.
 */
class ProfileBaseDataWizard : public QDialog
{
    Q_OBJECT

public:
    // A `small` wizard has the compact pages of the small panel.
    ProfileBaseDataWizard(const profile::ProfileBaseData &data, const DataProviders &providers, SettingsService &settings,
                          bool edit, bool allowTypeSelection, bool small, QWidget *parent = nullptr);
    ~ProfileBaseDataWizard() override;

    // Lengths in mm.
    profile::ProfileBaseData baseData() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createUi(bool edit);
    void updateType(bool show);
    void typeSelected(bool complete);

    const DataProviders &_providers;
    SettingsService &_settings;
    PavrikPushButton *_okButton = nullptr;
    ProfileTypeSelection *_typePage = nullptr;
    ProfileBaseDataEditor *_editorPage = nullptr;
    QWidget *_buttonBar = nullptr;
    bool _typePageShown = false;
    profile::ProfileBaseData _baseData;
    bool _newProfile = false;
    const bool _small;
};
