#pragma once

#include "material/material.h"

#include <QList>
#include <QString>
#include <QUuid>

// The persistent side of the materials: read by id or name, list, write and
// delete. MaterialProvider is its only caller.
class IMaterialPersistentStorage
{
public:
    virtual ~IMaterialPersistentStorage() = default;

    virtual void factoryReset() = 0;
    virtual void closeConnection() = 0;
    virtual void openConnection() = 0;
    [[nodiscard]] virtual bool material(const QString &name, Material &out) const = 0;
    [[nodiscard]] virtual bool material(const QUuid &id, Material &out) const = 0;
    virtual QList<Material> materials() const = 0;
    [[nodiscard]] virtual bool setMaterial(const Material &material) = 0;
    virtual void removeMaterial(const QUuid &id) = 0;
};
