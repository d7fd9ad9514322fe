// A material file: the MATERIAL element that material and profile exchange
// files carry, and the older material list.
#include "fuzzsupport.h"

#include "core/xmlreadguard.h"
#include "material/materialimporter.h"

#include <QDomDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(data, size, QStringLiteral("material.xml"));
    (void)MaterialImporter::readMaterials(path);

    QByteArray bytes;
    if (!utils::XmlReadGuard::readFile(path, bytes).accepted())
        return 0;
    QDomDocument document;
    if (document.setContent(bytes))
        (void)MaterialImporter::readMaterialElement(document.documentElement());
    return 0;
}
