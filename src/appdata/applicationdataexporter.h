#pragma once

#include "profile/dataproviders.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

/**
 * Writes the operator's data into one ZIP archive in a chosen folder: the
 * parameter, tool, material and profile databases, the settings without
 * their secrets, the operator log files, and one exchange file per material
 * and per profile. Meant for a worker thread: startExport() runs the whole
 * export on the calling thread while the stores stay open.
 */
class ApplicationDataExporter : public QObject
{
    Q_OBJECT

public:
    enum Category { Parameters = 0, Settings, Logfile, Tools, Materials, Profiles, CategoryCount };

    // The flags select the categories in the order of Category; the names
    // are the file names inside the archive (the log category takes every
    // log file whose name contains its name). The caller keeps the stores
    // alive for the whole export.
    ApplicationDataExporter(const DataProviders &providers, QString targetFolder, QList<bool> flags,
                            QList<QString> names);
    ~ApplicationDataExporter() override;

    // One translated report line per selected category, each ended by "\n",
    // and one more when the archive could not be made, followed by the
    // reason when a link stands under its name; or the single line saying
    // that no staging folder could be made below the target.
    [[nodiscard]] QString startExport();
    // The archive the last export wrote; empty when it wrote none.
    QString archivePath() const;

    // "TORVANEK-EXPORT-" + model code + "-" + machine length + "-" + machine
    // number + "-" + time stamp + ".zip"; whole numbers stand in full.
    static QString archiveName(int machineType, double machineLength, double machineNumber,
                               const QDateTime &time);

private:
    struct Impl;
    std::unique_ptr<Impl> _d;
};
