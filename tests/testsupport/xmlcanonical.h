#pragma once

#include <QDomElement>
#include <QString>

namespace testsupport {

// An XML element as text for exact comparison of exchange files: element
// names, every attribute with its exact text (sorted by name, since attribute
// order carries no meaning) and the child elements in order, one per line.
QString canonicalXml(const QDomElement &element);

// The same for the root element of a file; "<unreadable>" or "<malformed>"
// when the file cannot be read or parsed.
QString canonicalXmlFile(const QString &path);

} // namespace testsupport
