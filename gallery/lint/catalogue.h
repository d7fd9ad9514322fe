#pragma once

#include <QList>
#include <QString>

namespace gallery {

// One current message of a Qt Linguist catalogue (obsolete and vanished ones
// left out): its context, source text and translation as the file holds them.
struct CatalogueMessage
{
    QString context;
    QString source;
    QString translation; // empty where it is unfinished
};

// Reads the catalogue's current messages; false (and nothing read) when the
// file cannot be opened or is no well-formed catalogue.
[[nodiscard]] bool readCatalogue(const QString &fileName, QList<CatalogueMessage> *messages);

} // namespace gallery
