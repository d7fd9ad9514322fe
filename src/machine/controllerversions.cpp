/*
 * Reads three software versions from a machine node and turns each into display text. One helper
 * serves them all: it takes the node's getter as a member pointer, so a further version needs only
 * a getter of the same signature and a field.
 */
#include "machine/controllerversions.h"

#include "machine/machinenodebase.h"

#include <QCoreApplication>

namespace machine {

namespace {

using Reader = bool (MachineNodeBase::*)(int &, int &, int &);

QString readVersion(MachineNodeBase &node, Reader reader)
{
    int major = 0;
    int minor = 0;
    int patch = 0;
    const bool read = (node.*reader)(major, minor, patch);
    // A failed read still fills parts, from whatever came back.
    if (!read || (major == 0 && minor == 0 && patch == 0))
        return QCoreApplication::translate("machine::ControllerVersions", "not available");
    // Parts are not padded: 1, 2 and 10 give "1.2.10".
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
}

} // namespace

ControllerVersions ControllerVersions::read(MachineNodeBase &node)
{
    ControllerVersions versions;
    versions.firmware = readVersion(node, &MachineNodeBase::getFirmwareVersion);
    versions.safetyFirmware = readVersion(node, &MachineNodeBase::getFirmwareVersionSty);
    versions.lasalOs = readVersion(node, &MachineNodeBase::getLasalOsVersion);
    return versions;
}

} // namespace machine
