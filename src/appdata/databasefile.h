#pragma once

#include "core/schemafit.h"

#include <QString>
#include <QStringList>

// Whole-file operations on the SQLite databases behind the stores, through
// connections of their own, so that the stores' open connections may stay
// as they are.
namespace databasefile {

// Copies the database with SQLite's online backup: the copy is consistent
// even while a store writes to the source. A failed copy leaves no target
// file; the reason goes to the warning log.
[[nodiscard]] bool backup(const QString &source, const QString &target);

// Empty when the file opens as an SQLite database that passes the quick
// integrity check and holds the table; otherwise why not.
[[nodiscard]] QString check(const QString &path, const QString &table);

// The schema version (SQLite's schema cookie) of the database file, read
// without changing it; -1 when it cannot be read.
[[nodiscard]] int schemaVersion(const QString &path);

// Copies the database file with whatever SQLite keeps of its content beside
// it (the write-ahead log, a rollback journal) to target, and makes the copy
// one self-contained file in rollback-journal mode: the changes that stood
// only in the log are in it, an interrupted transaction is rolled back, and
// no side file of the copy remains. Empty on success; otherwise why not, and
// nothing of the copy is left.
[[nodiscard]] QString copyWhole(const QString &source, const QString &target);

// What the file lacks of the tables and columns given, compared without
// regard to case as SQLite does; both empty when it holds them all.
struct Missing
{
    QString table;
    QString column;
};
[[nodiscard]] Missing missingOf(const QString &path, const SchemaTables &tables);

// The triggers and views the file holds: code that would run inside the
// store, by itself, once the file replaced the store's.
[[nodiscard]] QStringList activeObjects(const QString &path);

} // namespace databasefile
