#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// Builds a ZIP archive with exactly the given entry names, including the
// hostile ones that zip itself would never write. "link:name=target" makes a
// symbolic link entry; "vmslink:name=target" the same as made on VMS, which
// unzip -Z lists as "RWED,RWED,RWED" and unzip still creates as a link.
// "bomb:N:name" holds N bytes of zeros, packed, while the archive's headers
// claim one byte, as a hostile archive's listing may lie. Any other entry
// holds the text "x". Needs python3 (see zipPython()).
bool makeZip(const QString &archive, const QStringList &entries);
// The python3 that makeZip runs; empty when there is none.
QString zipPython();
// The entry names of an archive as "unzip -Z1" lists them, in archive order;
// empty when it cannot be read.
QStringList zipEntries(const QString &archive);
// Makes the archive's headers (local and central) claim that the entry
// unpacks to `size` bytes, whatever its data inflate to, as a hostile
// archive's listing may lie. False when the entry is not found.
bool declareZipEntrySize(const QString &archive, const QString &entry, quint32 size);
// Replaces the bytes `from` by `to`, of the same length, wherever they stand
// in an entry name of the archive's headers (local and central): entry names
// that are no valid text, which neither zip nor python write. False when no
// name held them.
bool replaceInZipNames(const QString &archive, const QByteArray &from, const QByteArray &to);

} // namespace testsupport
