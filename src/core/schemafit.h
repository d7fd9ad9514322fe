#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// How a store takes a database file by the schema version the file carries
// (SQLite's schema cookie): it opens the file as it is or migrates it, or
// refuses it as written by a newer program, or as older than any version it
// migrates. Asked before an imported file may replace a store's file.
enum class SchemaFit { Opens, Newer, Older };

// One table a store reads from a file of a given schema version, with every
// column it reads or writes there.
struct SchemaTable
{
    QString name;
    QStringList columns;
};

// A store's tables in a file of one schema version: what an imported file of
// that version must hold before it may replace the store's file.
using SchemaTables = QList<SchemaTable>;
