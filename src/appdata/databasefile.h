#pragma once

#include <QString>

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

} // namespace databasefile
