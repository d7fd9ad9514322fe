/*
 * Makes an Easy mode profile in memory, with a fresh id on each call although the name stays the
 * same.
 */
#include "testsupport/manualprofile.h"

#include <QUuid>

namespace testsupport {

QSharedPointer<profile::ProfileDescriptor> manualProfile(int pieces)
{
    auto descriptor = QSharedPointer<profile::ProfileDescriptor>::create();
    descriptor->setId(QUuid::createUuid());
    descriptor->setName(QStringLiteral("manual"));
    descriptor->setCreator(profile::ProfileDescriptor::EASY_MODE);
    descriptor->setLength(1000.0);
    descriptor->setPrecut(600.0);
    // For one piece or fewer, type and piece count keep the descriptor's defaults.
    if (pieces > 1) {
        descriptor->setType(ProfileType::NOT_TAPERED_PLUGGABLE);
        descriptor->setPieces(pieces);
    }
    return descriptor;
}

} // namespace testsupport
