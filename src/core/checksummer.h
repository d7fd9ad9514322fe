#pragma once

#include <QDomDocument>
#include <QString>
#include <QStringList>

namespace utils {

// MD5 checksum of an XML exchange document, kept in its CHECKSUM element.
// The document is shared with the caller (QDomDocument is a handle), so
// updateChecksum() changes the caller's document.
//
// The checksum covers, per element in document order, the tag name and, when
// the element starts with text, its text and the values of the listed
// attributes. Formatting, comments and unlisted attributes do not count, so a
// file survives being re-indented by hand.
class Checksummer
{
public:
    static const QString CHECKSUM_TAG;

    Checksummer(const QDomDocument &document, const QStringList &attributeNames);

    QString actualChecksum() const;
    QString expectedChecksum() const;
    void updateChecksum();

private:
    QByteArray checksumBytes() const;
    QDomElement firstChecksumElement() const;

    QDomDocument _document;
    QStringList _attributeNames;
};

} // namespace utils
