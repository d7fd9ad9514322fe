/*
 * Turns tool exchange XML into ToolDescriptor records, one file at a time or for a whole folder. A
 * file passes XmlReadGuard first, then the DOM parser; only then are the header attributes and the
 * contour copied into the record. The small helpers rest on Qt's null DOM elements, so a missing
 * element or attribute reads as empty text or 0 instead of stopping the read. The folder reader
 * calls the single-file reader for each name it lists.
 */
#include "tool/toolimporter.h"

#include "core/pavriklogging.h"
#include "core/xmlreadguard.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>

namespace tool {

namespace {

QDomElement firstElement(const QDomNode &parent, const QString &name)
{
    // A document node is no element, so toElement() would give null here. elementsByTagName
    // searches all levels below, and no match gives a null element.
    if (parent.isDocument())
        return parent.toDocument().elementsByTagName(name).item(0).toElement();
    return parent.toElement().elementsByTagName(name).item(0).toElement();
}

double number(const QDomElement &element, const QString &attribute)
{
    // C locale; text that is no number gives 0.
    return element.attribute(attribute).toDouble();
}

QPointF point(const QDomElement &parent, const QString &name)
{
    const QDomElement element = firstElement(parent, name);
    return QPointF(number(element, QStringLiteral("x")), number(element, QStringLiteral("y")));
}

} // namespace

ToolDescriptor ToolImporter::readFromResource(const QString &path)
{
    ToolDescriptor tool;
    QByteArray data;
    const utils::XmlReadGuard::Result guard = utils::XmlReadGuard::readFile(path, data);
    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    // setContent runs only on accepted data, so line, column and error mean something only when
    // the guard has accepted.
    if (!guard.accepted() || !document.setContent(data, &error, &line, &column)) {
        qCWarning(pavrik) << "Could not open tool file for reading!";
        if (guard.verdict != utils::XmlReadGuard::Verdict::Unreadable) {
            qCWarning(pavrik).noquote() << (guard.accepted()
                                                ? path + QStringLiteral(":%1:%2: ").arg(line).arg(column) + error
                                                : guard.message);
        }
        return tool;
    }

    const QDomElement dxf = firstElement(document, QStringLiteral("DXF"));
    const QDomElement header = firstElement(dxf, QStringLiteral("HEADER"));
    // The id stops at the first dot: punch.v2.xml gives punch.
    tool.setHeader(QFileInfo(path).baseName(),
                   header.attribute(QStringLiteral("ID")),
                   header.attribute(QStringLiteral("Type")),
                   header.attribute(QStringLiteral("System")),
                   header.attribute(QStringLiteral("Model")),
                   header.attribute(QStringLiteral("Adjustment")),
                   header.attribute(QStringLiteral("Kinematics")),
                   number(header, QStringLiteral("Width")),
                   number(header, QStringLiteral("Height")),
                   number(header, QStringLiteral("Angle")),
                   number(header, QStringLiteral("Radius")),
                   number(header, QStringLiteral("X-Offset")),
                   number(header, QStringLiteral("Y-Offset")));

    const QDomElement collection = firstElement(dxf, QStringLiteral("DXF-POLYGON-POINT-COLLECTION"));
    const QDomElement points = firstElement(collection, QStringLiteral("POINTS"));
    // Only direct children are walked, in document order, so the STARTPOINT, ENDPOINT and
    // CENTERPOINT inside an ARC are not taken for contour elements themselves.
    for (QDomNode node = points.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QDomElement element = node.toElement();
        if (element.tagName() == QLatin1String("POINT")) {
            tool.appendPoint(ToolPoint(number(element, QStringLiteral("x")), number(element, QStringLiteral("y"))));
        } else if (element.tagName() == QLatin1String("ARC")) {
            const QPointF start = point(element, QStringLiteral("STARTPOINT"));
            const QPointF end = point(element, QStringLiteral("ENDPOINT"));
            const QPointF center = point(element, QStringLiteral("CENTERPOINT"));
            // The constructor wants start, centre, end; the sweep is passed on unconverted, in
            // radians.
            tool.appendPoint(ToolPoint(start.x(), start.y(), center.x(), center.y(), end.x(), end.y(),
                                       number(element, QStringLiteral("sweep-angle"))));
        }
    }
    return tool;
}

QVector<ToolDescriptor> ToolImporter::readFromResourceDirectory(const QString &folder)
{
    QVector<ToolDescriptor> tools;
    const QDir dir(folder);
    // QDir takes an empty path as the current directory, which exists, so the empty name needs its
    // own test.
    if (folder.isEmpty() || !dir.exists()) {
        qCWarning(pavrik) << "Tool directory does not exist!";
        return tools;
    }
    QDir filesDir(dir);
    filesDir.setNameFilters({QStringLiteral("*.xml")});
    filesDir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    filesDir.setSorting(QDir::Name | QDir::IgnoreCase);
    const QStringList names = filesDir.entryList();
    // An unreadable file still adds its empty record, so callers have to look at the unique id.
    for (const QString &name : names)
        tools.append(readFromResource(folder + QLatin1Char('/') + name));
    return tools;
}

} // namespace tool
