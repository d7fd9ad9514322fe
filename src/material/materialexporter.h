#pragma once

#include "material/material.h"

#include <QString>

// Writes one material as a material exchange file (root MATERIAL) named after
// the material's shown name.
class MaterialExporter
{
public:
    MaterialExporter() = default;
    ~MaterialExporter() = default;

    // True when the file was written. A name that another file in the folder
    // already carries gets " (2)", " (3)" ... so that no material overwrites
    // another's file.
    [[nodiscard]] static bool writeToResource(QString folder, Material material);
};
