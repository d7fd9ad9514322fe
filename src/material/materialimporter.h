#pragma once

#include "material/material.h"

#include <QDomElement>
#include <QList>
#include <QString>

// Reads materials: the older material list layout (Materials/Material) and
// the MATERIAL element that material and profile exchange files carry.
class MaterialImporter
{
public:
    MaterialImporter() = default;
    ~MaterialImporter() = default;

    static QList<Material> readMaterials(QString path);
    static void readFromResource(QString path, QList<Material> &materials);

    // The material of a MATERIAL element, with a null id: the caller decides
    // which id it gets when it keeps it.
    static Material readMaterialElement(const QDomElement &element);
};
