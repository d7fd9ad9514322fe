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
    // without the store's table, of a schema version the store refuses), whose
    // failure lines are appended to report, with the reason where the store
    // would refuse the version.
    static QList<QString> usablePaths(const QList<QString> &paths, QString &report);
    // The file the live database was copied to before its last replacement;
    // copied back when the store cannot open the replacement.
    static QString previousPath(const QString &livePath);
    [[nodiscard]] static bool restorePrevious(const QString &livePath);

private:
    struct Impl;
    std::unique_ptr<Impl> _d;
};
