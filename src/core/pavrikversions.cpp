/*
 * Joins the application's version texts from three constants and turns dotted version texts into
 * numbers that sort in order. Each longer text builds on the shorter one, so a changed constant
 * reaches them all. The XML and format versions are separate literals that do not follow the
 * constants.
 */
#include "core/pavrikversions.h"

#include <QStringList>

namespace {
constexpr int MAJOR = 4;
constexpr int MINOR = 3;
constexpr int PATCH = 11;
constexpr quint32 MAX_PART = 255;
} // namespace

const QString PavrikVersions::c_Version_1 = QStringLiteral("VOLP Exchange");
const QString PavrikVersions::c_Version_2_4 = QStringLiteral("2.4");
const QString PavrikVersions::c_Version_3 = QStringLiteral("3");
const QString PavrikVersions::c_Version_4 = QStringLiteral("4");
const QString PavrikVersions::c_Version_4_1 = QStringLiteral("4.1");
const QString PavrikVersions::c_Version_4_2 = QStringLiteral("4.2");
const QString PavrikVersions::c_Version_4_3 = QStringLiteral("4.3");

QString PavrikVersions::appVersion()
{
    return shortAppVersion() + QLatin1Char('.') + QString::number(PATCH);
}

QString PavrikVersions::shortAppVersion()
{
    return QString::number(MAJOR) + QLatin1Char('.') + QString::number(MINOR);
}

QString PavrikVersions::longAppVersion()
{
    return appVersion() + QStringLiteral("-latest");
}

QString PavrikVersions::currentXmlVersion()
{
    return QStringLiteral("2.2.0.0");
}

quint32 PavrikVersions::versionAsNumber(const QString &version)
{
    // The oldest exchange format names itself instead of a number.
    if (version.startsWith(QLatin1String("VOLP Exchange")))
        return 1u << 16;

    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() > 3)
        return 0;

    quint32 number = 0;
    for (int i = 0; i < 3; ++i) {
        if (i < parts.size()) {
            bool ok = false;
            const uint part = parts.at(i).toUInt(&ok, 10);
            // An empty part fails the conversion too, so "4." gives 0.
            if (!ok || part > MAX_PART)
                return 0;
            number += part;
        }
        // Missing parts are shifted as zeros, so "4.3" and "4.3.0" both give 262912.
        number <<= 8;
    }
    // Takes back the third round's extra shift; before it, 255.255.255 stands at 0xFFFFFF00, which
    // still fits 32 bits.
    return number >> 8;
}

QString PavrikVersions::profileVersionToString(ProfileVersion version)
{
    switch (version) {
    case Version_4:
        return c_Version_4;
    case Version_3:
        return c_Version_3;
    case Version_4_3:
        return c_Version_4_3;
    }
    // Combined flags end here: Version_4 with Version_3 is 3, which matches no case.
    return QStringLiteral("unknown");
}
