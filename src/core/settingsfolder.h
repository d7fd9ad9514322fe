#pragma once

#include <QString>

/**
 * The folder of the settings file, made ready at start before anything reads
 * the settings: it and the file are kept to the program's user (0700, 0600),
 * as they hold the role password hashes, and what a settings import cut short
 * left behind (its staging file "<file>.import-XXXXXX", a full copy of the
 * settings, and its lock) is removed.
 */
class SettingsFolder
{
public:
    // False when nothing can be written there.
    [[nodiscard]] static bool prepare(const QString &settingsFile);
};
