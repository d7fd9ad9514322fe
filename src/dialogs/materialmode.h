#pragma once

#include "material/material.h"
#include "widgets/icon.h"

#include <QItemSelection>
#include <QSharedPointer>
#include <QUuid>
#include <QVector>
#include <QWidget>

#include <memory>

class MaterialProvider;
class PavrikToolButton;
class SettingsService;

/**
 * The material browser: the materials of the store, narrowed by category
 * (or the favourites) and by thickness, the read-only properties of the
 * highlighted one, and buttons to add, edit and remove materials. Every edit
 * is stored at once; removing a material and changing a category's
 * springback base are asked first.
 *
 * The selection it remembers (saveSelection) is the last selection of the
 * material dialog, which a new browser restores. On the small panel the
 * filter lists are folded away behind a button.
 */
class MaterialMode : public QWidget
{
    Q_OBJECT

public:
    // The selection is kept in the settings, written through the service.
    MaterialMode(QSharedPointer<MaterialProvider> provider, SettingsService &settings, QWidget *parent = nullptr);
    ~MaterialMode() override;

    // The selected material: a new, invalid one while none is selected, null
    // when the store no longer holds the selected id.
    QSharedPointer<Material> material() const;

signals:
    void selectedMaterialChanged(const QUuid &id);

public slots:
    void saveSelection();
    void restoreSelection();
    void handleCategorySelection(const QItemSelection &selected, const QItemSelection &deselected);
    void handleThicknessSelection(const QItemSelection &selected, const QItemSelection &deselected);
    void handleMaterialSelection(const QItemSelection &selected, const QItemSelection &deselected);
    void addMaterial();
    void changeExistingMaterial();
    void removeMaterial();
    void repopulateModels();

private:
    struct Impl;

    void createModels();
    void createUi();
    void createConnections();
    PavrikToolButton *createToolButton(Icon::Name name) const;
    int checkIfMaterialTypeChanged(const Material &material);
    void editMaterial(QSharedPointer<Material> material, const QVector<Material::Type> &types);
    void setMaterialTypeSelected(const QUuid &id);
    void setFavouritesSelected();
    void setMaterialSelected(const QUuid &id);
    QUuid selectedMaterialId() const;
    QUuid selectedMaterialCategoryId() const;
    int selectedCategoryRow() const;
    void collapseFilter();
    // On the small panel with the filters shown: each list as wide as its
    // entries need, again after every change of what a list holds.
    void fitShownFilters();
    void handleFilterSelection();

    std::unique_ptr<Impl> _d;
    SettingsService &_settings;
};
