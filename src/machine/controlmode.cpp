/*
 * Checks whether a number is a control mode and gives modes their names as text.
 */
#include "machine/controlmode.h"

#include <QMap>

namespace machine {

bool isControlMode(int mode)
{
    // The range test relies on the enumerators running without gaps; a mode added after
    // CONFIGURATION needs this bound moved.
    return mode >= IDLE && mode <= CONFIGURATION;
}

QString fromControlMode(ControlMode mode)
{
    static const QMap<int, QString> modeStr = {
        {IDLE, QStringLiteral("IDLE")},
        {INPUT, QStringLiteral("INPUT")},
        {REFERENCE, QStringLiteral("REFERENCE")},
        {HAND, QStringLiteral("HAND")},
        {PROCESS, QStringLiteral("PROCESS")},
        {DIAGNOSE, QStringLiteral("DIAGNOSE")},
        {CONFIGURATION, QStringLiteral("CONFIGURATION")},
    };
    return modeStr.value(mode, QStringLiteral("UNKOWN"));
}

} // namespace machine
