#include "lint/catalogue.h"

#include <QFile>
#include <QXmlStreamReader>

namespace gallery {

bool readCatalogue(const QString &fileName, QList<CatalogueMessage> *messages)
{
    messages->clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueMessage message;
    bool current = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                message = CatalogueMessage{context, QString(), QString()};
                current = true;
            } else if (xml.name() == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QStringRef type = xml.attributes().value(QLatin1String("type"));
                current = type != QLatin1String("obsolete") && type != QLatin1String("vanished");
                message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && current) {
            messages->append(message);
        }
    }
    if (xml.hasError()) {
        messages->clear();
        return false;
    }
    return true;
}

} // namespace gallery
