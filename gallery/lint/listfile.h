#pragma once

#include <QList>
#include <QString>

namespace gallery {

// The lines of a list the lint reads (its allow list, its list of shared
// words): blank lines and lines starting with # are comments.
struct ListLine
{
    int number = 0; // from 1
    QString text;   // trimmed
};

QList<ListLine> listLines(const QString &contents);

// Reads a list file as UTF-8; false when it cannot be read.
[[nodiscard]] bool readListFile(const QString &fileName, QString *contents);

} // namespace gallery
