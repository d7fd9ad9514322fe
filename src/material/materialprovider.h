#pragma once

#include "material/imaterialpersistentstorage.h"
#include "material/material.h"

#include <QSharedPointer>
#include <QUuid>
#include <QVector>

// The program-wide access to materials: a cache of shared Material objects in
// front of the store. Every caller asks the provider, never the store; an edit
// of a handed-out object is seen by every holder.
class MaterialProvider
{
public:
    explicit MaterialProvider(QSharedPointer<IMaterialPersistentStorage> storage);
    virtual ~MaterialProvider();

    // A null id gives a new, uncached material with a fresh id.
    QSharedPointer<Material> material(const QUuid &id) const;
    QVector<QSharedPointer<Material>> materials() const;
    QVector<QSharedPointer<Material>> favouriteMaterials() const;
    QVector<Material::Type> materialTypes() const;

    [[nodiscard]] bool save(QSharedPointer<Material> material);
    void remove(const QUuid &id);

    void factoryReset();
    void closeConnection();
    void openConnection();
    void setLanguageResources();

private:
    void populate();

    QSharedPointer<IMaterialPersistentStorage> _storage;
    QVector<QSharedPointer<Material>> _cache;
};
