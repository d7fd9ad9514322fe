#pragma once

#include "core/pavrikversions.h"
#include "material/material.h"
#include "profile/profiledescriptor.h"

#include <QDomDocument>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Writes one profile with its material as exchange files into a folder, one
// file per requested format version. Each export task creates its own
// exporter, calls doExport once and drops it.
class ProfileExporter
{
    Q_DECLARE_TR_FUNCTIONS(ProfileExporter)

public:
    ProfileExporter(const profile::ProfileDescriptor &profile, const Material &material, const QString &folder,
                    int versions);
    ~ProfileExporter();

    // The failure messages of the requested versions; empty when all were written.
    [[nodiscard]] QStringList doExport();
    // Empty on success, else the failure message.
    [[nodiscard]] QString exportVersion(PavrikVersions::ProfileVersion version);

    void generateXmlVersion_4_3();
    void generateXmlVersion4();
    void generateXmlVersion3();

    // The profile name without any "_VersionN" or "_VersionN_M" suffix.
    static QString baseName(const QString &profileName);

private:
    profile::ProfileDescriptor _profile;
    Material _material;
    QString _folder;
    int _versions = 0;
    QDomDocument _document;
};
