#pragma once

#include "tool/tooldescriptor.h"

#include <QDomDocument>
#include <QString>

namespace tool {

// Writes one tool record as a tool exchange file (root DXF). The file carries
// no unique id: its name does.
class ToolExporter
{
public:
    ToolExporter() = default;
    ~ToolExporter() = default;

    // With emptyDocument set, an empty file is written.
    static void writeToResource(QString path, ToolDescriptor tool, bool emptyDocument);
    static void generateResource(QDomDocument &document, ToolDescriptor tool);
};

} // namespace tool
