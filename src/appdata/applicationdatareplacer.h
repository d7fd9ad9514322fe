#pragma once

#include "profile/dataproviders.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

/**
 * Brings exported files back into the live system: replaces the parameter,
 * tool, material and profile databases and the settings file, and installs
 * the archive of 3D machine models. What a file is follows from the end of
 * its path. Meant for a worker thread; it touches only files: the caller
 * closes the stores whose databases are replaced before, and reopens them
 * after.
 */
class ApplicationDataReplacer : public QObject
{
    Q_OBJECT

public:
    enum class Target { None, ParameterDb, Settings, ToolDb, MaterialDb, ProfileDb, Assets };

    ApplicationDataReplacer(const DataProviders &providers, const QList<QString> &paths);
    ~ApplicationDataReplacer() override;

    // Imports every path in list order and returns the whole report text so
    // far, one translated line per recognised path ("\n" after each, two
    // after the 3D assets). Nothing is imported unless the role read now is
    // SUPERVISOR or DEVELOPER.
    [[nodiscard]] QString startImport();

    // By the end of the path: "ParameterDb", "pavrik.ini", "ToolDb",
    // "MaterialDb", "ProfileDb" exactly, "machine_3d_assets.zip" in any case.
    static Target targetOf(const QString &path);
    // Whether the role in the settings may replace application data.
    static bool roleAllowsImport();
    // For the caller before it closes or resets any store: the paths without
    // the database files that cannot replace their store's (not SQLite, damaged,
    // without the store's table, of a schema version the store refuses,
    // lacking a table or column the store reads in that version, holding
    // triggers or views), whose failure lines are appended to report, with
    // the reason where the operator can act on it. Each file is judged with
    // its write-ahead log, as the import takes it.
    static QList<QString> usablePaths(const QList<QString> &paths, QString &report);
    // For the caller before it resets a store whose database the path
    // replaces: copies the live database aside to its previous path, whole
    // and consistent while the store is open, so that a failed replacement
    // loses nothing (setKept), and marks the copy pending, so that a start
    // after a run cut short puts it back (storefiles::settle). False, with
    // the target's failure line and why appended to report, when no whole
    // copy could be made or a cut-short run's copy still waits there: that
    // store must then stay as it is.
    [[nodiscard]] static bool keepPrevious(const QString &path, QString &report);
    // The databases the caller copied aside with keepPrevious and then reset:
    // the next startImport moves each one back unless its replacement
    // succeeds, and says so below the failure line.
    void setKept(const QList<Target> &kept);

    // Removes the folders beside the assets folder that 3D asset imports
    // cut short by the program's end left, with all they had unpacked;
    // for the start and before each import.
    static void removeLeftAssetFolders();

    // The live database as it was before its last replacement.
    static QString previousPath(const QString &livePath);
    // Moves the previous file back over the live one and clears its pending
    // mark; a rename, so that it also works on a full disk.
    [[nodiscard]] static bool restorePrevious(const QString &livePath);

private:
    // The list's paths in order; a kept target it replaces leaves pending.
    void importPaths(QList<Target> &pending);

    struct Impl;
    std::unique_ptr<Impl> _d;
};
