#include "material/materialexporter.h"

#include "core/logfilelogger.h"
#include "core/plainfile.h"
#include "core/xmlformatter.h"
#include "material/exchangefilename.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QTextStream>

namespace {

QString shownName(const Material &material)
{
    if (!material.name().isEmpty())
        return material.name();
    return Material::createName(material.type().name, material.thickness());
}

QDomDocument document(const Material &material)
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("MATERIAL"));
    root.setAttribute(QStringLiteral("name"), material.name());
    root.setAttribute(QStringLiteral("thickness"), utils::XmlFormatter::out(material.thickness()));
    root.setAttribute(QStringLiteral("color"), Material::colorToInt(material.color()));
    root.setAttribute(QStringLiteral("emodule"), utils::XmlFormatter::out(material.eModule()));

    const Material::Type type = material.type();
    QDomElement typeElement = doc.createElement(QStringLiteral("MATERIAL-TYPE"));
    typeElement.setAttribute(QStringLiteral("type-id"), type.id.toString(QUuid::WithBraces));
    typeElement.setAttribute(QStringLiteral("name"), type.name);
    typeElement.setAttribute(QStringLiteral("springback-base"), utils::XmlFormatter::out(type.springBackBase));
    root.appendChild(typeElement);

    QDomElement values = doc.createElement(QStringLiteral("SPRINGBACK-VALUES"));
    const QVector<double> ranges = material.springBackRanges();
    for (int i = 0; i < ranges.size(); ++i) {
        QDomElement value = doc.createElement(QStringLiteral("SPRINGBACK-VALUE"));
        value.setAttribute(QStringLiteral("index"), i);
        value.setAttribute(QStringLiteral("value"), utils::XmlFormatter::out(ranges.at(i)));
        values.appendChild(value);
    }
    root.appendChild(values);
    doc.appendChild(root);
    return doc;
}

// Anything at the path takes the name, also a link that leads nowhere yet.
bool isTaken(const QString &path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

// The first free file name: "name.xml", then "name (2).xml", ...
QString freePath(const QString &folder, const QString &name)
{
    QString path = ExchangeFileName::pathInFolder(folder, name, QStringLiteral(".xml"));
    for (int n = 2; !path.isEmpty() && isTaken(path); ++n)
        path = ExchangeFileName::pathInFolder(folder, name + QStringLiteral(" (%1)").arg(n), QStringLiteral(".xml"));
    return path;
}

} // namespace

bool MaterialExporter::writeToResource(QString folder, Material material)
{
    const QString name = shownName(material);
    const QString path = freePath(folder, name);
    if (path.isEmpty()) {
        logging::LogfileLogger::log(QStringLiteral("Material '") + name
                                        + QStringLiteral("' not exported: its name gives no file name."),
                                    logging::LogLevel::WARNING, true);
        return false;
    }
    logging::LogfileLogger::log(QStringLiteral("Exporting ") + name + QStringLiteral(" to ") + path,
                                logging::LogLevel::INFO, true);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QTextStream stream(&buffer);
        stream.setCodec("UTF-8");
        document(material).save(stream, 1);
    }
    // The folder may be a stick's: a link put under the name after it was
    // found free is refused, and one put there while writing is replaced,
    // never followed to the file it points to.
    const utils::PlainFile::WriteResult result = utils::PlainFile::write(path, bytes);
    if (result == utils::PlainFile::WriteResult::IsLink) {
        logging::LogfileLogger::log(QStringLiteral("Material file ") + path
                                        + QStringLiteral(" is a link and was not overwritten."),
                                    logging::LogLevel::WARNING, true);
    } else if (result == utils::PlainFile::WriteResult::LinkInPath) {
        logging::LogfileLogger::log(QStringLiteral("Material file ") + path
                                        + QStringLiteral(" not written: a folder of its path is a link."),
                                    logging::LogLevel::WARNING, true);
    }
    const bool written = result == utils::PlainFile::WriteResult::Written;
    logging::LogfileLogger::log(QStringLiteral("Export of ") + name + QStringLiteral(" finished"),
                                logging::LogLevel::INFO, true);
    return written;
}
