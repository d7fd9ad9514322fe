#pragma once

#include <QFlags>
#include <QString>

// The application's version texts, the known profile exchange format versions
// and their comparison.
class PavrikVersions
{
public:
    // Profile exchange format versions an export can write.
    enum ProfileVersion {
        Version_4 = 1,
        Version_3 = 2,
        Version_4_3 = 4,
    };
    Q_DECLARE_FLAGS(ProfileVersions, ProfileVersion)

    static const QString c_Version_1;
    static const QString c_Version_2_4;
    static const QString c_Version_3;
    static const QString c_Version_4;
    static const QString c_Version_4_1;
    static const QString c_Version_4_2;
    static const QString c_Version_4_3;

    PavrikVersions() = delete;

    // "4.3.11"
    static QString appVersion();
    // "4.3", the format version of new profiles
    static QString shortAppVersion();
    // "4.3.11-latest"
    static QString longAppVersion();
    static QString currentXmlVersion();

    // a.b.c as a * 65536 + b * 256 + c, for ordering versions; 0 for a text
    // that is no such version (a part above 255, four or more parts).
    static quint32 versionAsNumber(const QString &version);

    // "unknown" for anything but a single known version.
    static QString profileVersionToString(ProfileVersion version);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PavrikVersions::ProfileVersions)
