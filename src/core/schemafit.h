#pragma once

// How a store takes a database file by the schema version the file carries
// (SQLite's schema cookie): it opens the file as it is or migrates it, or
// refuses it as written by a newer program, or as older than any version it
// migrates. Asked before an imported file may replace a store's file.
enum class SchemaFit { Opens, Newer, Older };
