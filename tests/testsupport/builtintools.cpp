#include "testsupport/builtintools.h"

#include "core/pavriksettings.h"

namespace testsupport {

void chooseBuiltInKorTools(PavrikSettings &settings)
{
    settings.setCurrentClampBeam(QStringLiteral("OW-KOR-Standard-1"));
    settings.setCurrentClampBeamTool(builtInKorClampBeamTool());
    settings.setCurrentLowerBeam(QStringLiteral("UW-KOR-Standard"));
    settings.setCurrentLowerBeamTool(QStringLiteral("UWZ-STANDARD-40-KOR"));
    settings.setCurrentBendingBeam(QStringLiteral("BW-KOR-Standard"));
    settings.setCurrentBendingBeamTool(QStringLiteral("BWZ-STANDARD-10"));
}

QString builtInKorClampBeamTool()
{
    return QStringLiteral("OWZ-S-30-180-R05");
}

} // namespace testsupport
