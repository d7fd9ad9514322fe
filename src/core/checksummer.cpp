/*
 * Gathers the counted parts of an XML tree into one byte string, hashes it with MD5, and reads or
 * replaces the sum stored in the document. The element holding the sum is left out of the bytes,
 * so storing a new sum does not change the next result.
 */
#include "core/checksummer.h"

#include <QCryptographicHash>
#include <QVector>

namespace utils {

const QString Checksummer::CHECKSUM_TAG = QStringLiteral("CHECKSUM");

Checksummer::Checksummer(const QDomDocument &document, const QStringList &attributeNames)
    : _document(document)
    , _attributeNames(attributeNames)
{
}

QString Checksummer::actualChecksum() const
{
    return QString::fromLatin1(
        QCryptographicHash::hash(checksumBytes(), QCryptographicHash::Md5).toHex());
}

QString Checksummer::expectedChecksum() const
{
    return firstChecksumElement().firstChild().nodeValue();
}

void Checksummer::updateChecksum()
{
    QDomNode value = firstChecksumElement().firstChild();
    // Without a checksum element, or with an empty one, nothing is stored: the element needs some
    // content beforehand.
    if (value.isNull())
        return;
    value.setNodeValue(actualChecksum());
}

QByteArray Checksummer::checksumBytes() const
{
    QByteArray bytes;
    // Walked with an explicit stack so that a deeply nested file cannot
    // exhaust the call stack.
    QVector<QDomElement> pending;
    // Siblings are pushed last to first, so that takeLast() hands them out in document order.
    for (QDomElement e = _document.lastChildElement(); !e.isNull(); e = e.previousSiblingElement())
        pending.append(e);

    while (!pending.isEmpty()) {
        const QDomElement element = pending.takeLast();
        if (element.tagName() != CHECKSUM_TAG) {
            QString attributes;
            // Values are joined without names or separators, so the order of the name list affects
            // the sum; a missing attribute adds nothing.
            for (const QString &name : _attributeNames)
                attributes += element.attribute(name);
            bytes += element.tagName().toUtf8();
            // Only a text node counts; a CDATA section is a text node to
            // isText() but not to the checksum.
            if (element.firstChild().nodeType() == QDomNode::TextNode) {
                // text() also includes the text of nested elements, which is added again when
                // those are visited.
                bytes += element.text().toUtf8();
                bytes += attributes.toUtf8();
            }
        }
        for (QDomElement child = element.lastChildElement(); !child.isNull();
             child = child.previousSiblingElement())
            pending.append(child);
    }
    return bytes;
}

QDomElement Checksummer::firstChecksumElement() const
{
    return _document.elementsByTagName(CHECKSUM_TAG).item(0).toElement();
}

} // namespace utils
