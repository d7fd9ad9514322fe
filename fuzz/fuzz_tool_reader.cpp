// A tool exchange file (root DXF).
#include "fuzzsupport.h"

#include "tool/toolimporter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The reader takes a path, not bytes, so each input is first written over the last one's file.
    const QString path = fuzz::writeInput(data, size, QStringLiteral("TOOL.xml"));
    const tool::ToolDescriptor tool = tool::ToolImporter::readFromResource(path);
    (void)tool.getPointCount();
    return 0;
}
