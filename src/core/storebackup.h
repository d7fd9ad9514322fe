#pragma once

#include <QString>
#include <QStringList>

/**
 * The copy a factory reset keeps of the operator's data: before a reset
 * replaces the stores, every listed file that holds data is copied into a
 * dated folder of its own ("backup-yyyyMMdd-HHmmss") inside a parent folder.
 * Either every such file is copied or none: a copy that fails removes the
 * folder again, and the caller must not reset. The folder takes its name
 * only once it is whole; until then it grows under that name + ".part".
 */
class StoreBackup
{
public:
    // Copies the listed files that exist and are not empty. Returns whether
    // the reset may go on; folder receives the new folder (empty when no file
    // held data), error the reason of a failure.
    [[nodiscard]] static bool keep(const QString &parentFolder, const QStringList &files, QString *folder,
                                   QString *error);
    // Removes the folders that copies killed half-way left in the parent
    // folder (and only those): for the start, and before the next copy.
    static void removeUnfinished(const QString &parentFolder);
};
