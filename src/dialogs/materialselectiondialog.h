#pragma once

#include "material/material.h"

#include <QDialog>
#include <QSharedPointer>

class MaterialMode;
class MaterialProvider;
class PavrikPushButton;
class SettingsService;

/**
 * The full-screen choice of a sheet material: the material browser above OK
 * and Cancel. OK is enabled only while the browser's material is valid; it
 * stores the browser's selection as the last one and accepts, after which
 * material() is the choice. What the browser stored (added, edited, removed
 * materials) stays stored however the dialog ends.
 */
class MaterialSelectionDialog : public QDialog
{
    Q_OBJECT

public:
    MaterialSelectionDialog(QSharedPointer<MaterialProvider> provider, SettingsService &settings,
                            QWidget *parent = nullptr);
    ~MaterialSelectionDialog() override;

    QSharedPointer<Material> material() const;

private:
    void updateAcceptButton();

    MaterialMode *_browser = nullptr;
    PavrikPushButton *_okButton = nullptr;
};
