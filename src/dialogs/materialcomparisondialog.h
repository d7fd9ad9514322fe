#pragma once

#include "material/material.h"

#include <QDialog>
#include <QSharedPointer>

class MaterialProperties;
class PavrikPushButton;

/**
 * Settles a name clash of a profile import: the imported and the stored
 * material of the same name side by side. "Rename Imported Material" accepts,
 * "Assign Existing Material" (or any other way out) rejects; each button is
 * usable only while its side shows a material. The dialog changes and stores
 * nothing itself.
 */
class MaterialComparisonDialog : public QDialog
{
    Q_OBJECT

public:
    // A small panel (1024 x 768) gets the panels' closer spacing.
    explicit MaterialComparisonDialog(bool small, QWidget *parent = nullptr);
    ~MaterialComparisonDialog() override;

    void setImportedMaterial(QSharedPointer<Material> material);
    void setExistingMaterial(QSharedPointer<Material> material);

private:
    MaterialProperties *_importedPanel = nullptr;
    MaterialProperties *_existingPanel = nullptr;
    PavrikPushButton *_renameButton = nullptr;
    PavrikPushButton *_assignButton = nullptr;
};
