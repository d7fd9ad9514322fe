#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace testsupport {

// What a folder holds by the bytes of its names, as the file system keeps
// them. Qt reads a name that is no valid UTF-8 as other characters, and its
// own listings then miss what lies below it or cannot tell it is there.

// Every entry below the folder, files, folders, links and anything else,
// relative to it and sorted; a folder's entries follow it, a link is not
// followed.
QList<QByteArray> rawTree(const QString &folder);
// Makes a file under exactly these bytes below the folder, with the folders
// on its way.
bool plantRawFile(const QString &folder, const QByteArray &relative, const QByteArray &content);

} // namespace testsupport
