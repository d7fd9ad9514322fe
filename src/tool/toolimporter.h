#pragma once

#include "tool/tooldescriptor.h"

#include <QString>
#include <QVector>

namespace tool {

// Reads tool exchange files (root DXF). The unique id of a record is the
// file's base name; an empty unique id means nothing could be read.
class ToolImporter
{
public:
    ToolImporter() = default;
    ~ToolImporter() = default;

    static ToolDescriptor readFromResource(const QString &path);
    static QVector<ToolDescriptor> readFromResourceDirectory(const QString &folder);
};

} // namespace tool
