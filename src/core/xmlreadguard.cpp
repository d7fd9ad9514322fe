#include "core/xmlreadguard.h"

#include "core/plainfile.h"

#include <QFile>
#include <QIODevice>
#include <QXmlStreamReader>

namespace utils {

XmlReadGuard::Result XmlReadGuard::read(QIODevice &device, const QString &fileName, QByteArray &data,
                                        const Limits &limits)
{
    data.clear();
    auto tooLarge = [&]() {
        return Result{Verdict::TooLarge,
                      tr("File '%1' is larger than %2 bytes.").arg(fileName).arg(limits.maxBytes)};
    };
    if (!device.isSequential() && device.size() > limits.maxBytes)
        return tooLarge();
    // One byte more than allowed tells a file that grew meanwhile.
    data = device.read(limits.maxBytes + 1);
    if (data.size() > limits.maxBytes) {
        data.clear();
        return tooLarge();
    }
    return check(data, fileName, limits);
}

XmlReadGuard::Result XmlReadGuard::readFile(const QString &path, QByteArray &data, const Limits &limits)
{
    // Exchange files come from sticks and network folders: a FIFO or a
    // device named like one would block the reader for good.
    const std::unique_ptr<QFile> file = PlainFile::openForReading(path);
    if (!file) {
        data.clear();
        return {Verdict::Unreadable, tr("File '%1' is not readable.").arg(path)};
    }
    return read(*file, path, data, limits);
}

XmlReadGuard::Result XmlReadGuard::check(const QByteArray &data, const QString &fileName, const Limits &limits)
{
    if (data.size() > limits.maxBytes)
        return {Verdict::TooLarge, tr("File '%1' is larger than %2 bytes.").arg(fileName).arg(limits.maxBytes)};

    QXmlStreamReader reader(data);
    int depth = 0;
    qint64 nodes = 0;
    auto where = [&reader]() {
        return tr("line %1, column %2").arg(reader.lineNumber()).arg(reader.columnNumber());
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (++depth > limits.maxDepth) {
                return {Verdict::TooDeep, tr("File '%1' nests elements deeper than %2 levels at %3.")
                                              .arg(fileName)
                                              .arg(limits.maxDepth)
                                              .arg(where())};
            }
            const int attributes = reader.attributes().size();
            if (attributes > limits.maxAttributesPerElement) {
                return {Verdict::TooManyAttributes, tr("File '%1' holds an element with more than %2 attributes at %3.")
                                                        .arg(fileName)
                                                        .arg(limits.maxAttributesPerElement)
                                                        .arg(where())};
            }
            nodes += 1 + attributes;
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            ++nodes;
            break;
        default:
            break;
        }
        if (nodes > limits.maxNodes) {
            return {Verdict::TooManyNodes,
                    tr("File '%1' holds more than %2 XML nodes at %3.").arg(fileName).arg(limits.maxNodes).arg(where())};
        }
    }
    if (reader.hasError()) {
        // The parser's own words, in the form the readers log parse errors.
        return {Verdict::NotWellFormed, QStringLiteral("%1:%2:%3: %4")
                                            .arg(fileName)
                                            .arg(reader.lineNumber())
                                            .arg(reader.columnNumber())
                                            .arg(reader.errorString())};
    }
    return {};
}

} // namespace utils
