#pragma once

#include <QString>

// The files the program itself writes beside a store's database while it
// replaces that database (an import, a factory reset, the put-back of the
// data in use), and what the next start makes of those that a run cut short
// left behind. A store settles its file this way before it opens it.
namespace storefiles {

// The live database as it was before its last replacement.
QString previousPath(const QString &livePath);
// Stands beside the previous file while a run has reset the store and not
// yet put the replacement or the previous data in place: the next start
// moves the previous file back.
QString pendingPath(const QString &livePath);
// Where a copy of a file grows before it is renamed into place.
QString partPath(const QString &path);

// Whether fileName, in the folder of the store's database storeName, is a
// temporary the program writes there only while it replaces that database:
// an import's or an installation's staged copy, a copy aside still growing,
// and the journal and write-ahead files SQLite keeps beside such copies.
bool isLeftover(const QString &storeName, const QString &fileName);

// For the start, before the store opens livePath: the previous data go back
// in place when a run was cut short while it stood in for them, and the
// program's own temporaries beside the database are removed; nothing else
// is touched. False when the previous data could not be moved back: the
// pending mark then stays, so that no later run replaces them.
bool settle(const QString &livePath);
// Whether previous data that a cut-short run left still wait to go back in
// place of the live file: after settle(), that it could not move them.
bool previousWaits(const QString &livePath);

} // namespace storefiles
