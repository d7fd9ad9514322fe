// A profile exchange file from a USB stick or a network share.
#include "fuzzsupport.h"

#include "profile/profileimporter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeInput(data, size, QStringLiteral("profile.xml"));
    ProfileImporter importer(path, QUuid(), true);
    const ProfileImporter::ImportResult result = importer.doImport();
    if (result.error.isEmpty() != bool(result.profile))
        fuzz::fail("an import without error must hold a profile, and one with an error none");
    if (result.profile)
        (void)result.profile->getPointCount(TaperedPointSet::BOTH);
    return 0;
}
