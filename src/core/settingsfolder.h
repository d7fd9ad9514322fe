#pragma once

#include <QString>

/**
 * The folder of the settings file, made ready at start before anything reads
 * the settings: it and the file are kept to the program's user (0700, 0600),
 * as they hold the role password hashes, and what writes of the file cut
 * short left behind is removed: a settings import's staging file
 * "<file>.import-XXXXXX" (a full copy of the settings) and its lock, and
 * what QSettings leaves of a write killed in its middle: its temporary
 * "<file>.XXXXXX" and its lock file "<file>.lock" (with "<file>.lock.rmlock",
 * which guards the removal of a stale one). A lock that a running writer
 * holds, and whatever that writer has beside the file, is left as it is.
 */
class SettingsFolder
{
public:
    // False when nothing can be written there.
    [[nodiscard]] static bool prepare(const QString &settingsFile);
};
