#pragma once

#include <QString>

namespace testsupport {

// Gives a database file another schema version (SQLite's schema cookie), as
// a file of a newer or of a very old program carries; its tables stay.
bool setSchemaVersion(const QString &file, int version);

} // namespace testsupport
