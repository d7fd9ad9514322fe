#include "material/materialimporter.h"

#include "core/boolvalue.h"
#include "core/pavriklogging.h"
#include "core/uuidtext.h"
#include "core/xmlreadguard.h"

#include <QDomDocument>

Material MaterialImporter::readMaterialElement(const QDomElement &element)
{
    Material material;
    material.setId(QUuid());
    material.setName(element.attribute(QStringLiteral("name")));
    material.setThickness(element.attribute(QStringLiteral("thickness")).toDouble());
    material.setColor(Material::intToColor(element.attribute(QStringLiteral("color")).toInt()));
    material.setEModule(element.attribute(QStringLiteral("emodule"), QStringLiteral("1.0")).toDouble());

    const QDomElement type = element.firstChildElement(QStringLiteral("MATERIAL-TYPE"));
    material.setType(dx_core::uuidFromText(type.attribute(QStringLiteral("type-id"))),
                     type.attribute(QStringLiteral("name")),
                     type.attribute(QStringLiteral("springback-base")).toDouble());

    const QDomElement values = element.firstChildElement(QStringLiteral("SPRINGBACK-VALUES"));
    for (QDomElement value = values.firstChildElement(); !value.isNull(); value = value.nextSiblingElement()) {
        material.setSpringBackRange(value.attribute(QStringLiteral("index")).toInt(),
                                    value.attribute(QStringLiteral("value")).toDouble());
    }
    return material;
}

QList<Material> MaterialImporter::readMaterials(QString path)
{
    QList<Material> materials;
    QByteArray data;
    const utils::XmlReadGuard::Result guard = utils::XmlReadGuard::readFile(path, data);
    if (!guard.accepted()) {
        if (guard.verdict != utils::XmlReadGuard::Verdict::Unreadable)
            qCWarning(pavrik).noquote() << guard.message;
        return materials;
    }
    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(data, &error, &line, &column)) {
        qCWarning(pavrik).noquote() << path + QStringLiteral(":%1:%2: ").arg(line).arg(column) + error;
        return materials;
    }

    const QDomElement list = document.elementsByTagName(QStringLiteral("Materials")).item(0).toElement();
    if (list.isNull())
        return materials;
    const QDomNodeList elements = list.elementsByTagName(QStringLiteral("Material"));
    for (int i = 0; i < elements.size(); ++i) {
        const QDomElement element = elements.item(i).toElement();
        Material material;
        material.setName(element.attribute(QStringLiteral("Name")));
        material.setType(dx_core::uuidFromText(element.attribute(QStringLiteral("Id"))),
                         element.attribute(QStringLiteral("MaterialType")), 0.0);
        material.setThickness(element.attribute(QStringLiteral("Thickness")).toDouble());
        material.setEModule(element.attribute(QStringLiteral("EModul")).toDouble());
        // The older layout keeps the colour number as it is, even outside 0..6.
        material.setColor(static_cast<Material::Color>(element.attribute(QStringLiteral("Color")).toInt()));
        material.setFavorite(utils::BoolValue::asBool(element.attribute(QStringLiteral("IsFavorit"))));
        static const char *const rangeTags[] = {"SpringBackRange01", "SpringBackRange12", "SpringBackRange23",
                                                "SpringBackRange34", "SpringBackRange45", "SpringBackRange56",
                                                "SpringBackRange67"};
        for (int r = 0; r < Material::RANGE_COUNT; ++r) {
            const QDomElement range =
                element.elementsByTagName(QLatin1String(rangeTags[r])).item(0).toElement();
            material.setSpringBackRange(r, range.text().toDouble());
        }
        materials.append(material);
    }
    return materials;
}

void MaterialImporter::readFromResource(QString path, QList<Material> &materials)
{
    materials = readMaterials(path);
}
