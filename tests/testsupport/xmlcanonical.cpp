#include "testsupport/xmlcanonical.h"

#include <QDomDocument>
#include <QFile>
#include <QStringList>

namespace testsupport {

namespace {

QString canonical(const QDomElement &element, int depth)
{
    QString text = QString(depth, QLatin1Char(' ')) + element.tagName();
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList pairs;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        pairs.append(attribute.name() + QStringLiteral("=\"") + attribute.value() + QLatin1Char('"'));
    }
    pairs.sort();
    text += QLatin1Char(' ') + pairs.join(QLatin1Char(' ')) + QLatin1Char('\n');
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        text += canonical(child, depth + 1);
    return text;
}

} // namespace

QString canonicalXml(const QDomElement &element)
{
    return canonical(element, 0);
}

QString canonicalXmlFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<unreadable>");
    QDomDocument document;
    if (!document.setContent(&file))
        return QStringLiteral("<malformed>");
    return canonical(document.documentElement(), 0);
}

} // namespace testsupport
