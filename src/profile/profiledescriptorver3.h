#pragma once

#include "profile/bendpointver3.h"
#include "profile/profiledescriptor.h"
#include "profile/profilepointver3.h"

#include <QMap>
#include <QString>
#include <QUuid>

namespace profile {

// The reduced record written to version-3 exchange files: the main outline
// and the bends of the first piece, with hems, arcs, the first instruction
// and unsequenced bends brought into the meaning that format gives them.
class ProfileDescriptorVer3
{
public:
    explicit ProfileDescriptorVer3(const ProfileDescriptor &profile);

    QString name;
    double precut = 0.0;
    double length = 0.0;
    QUuid material;
    double thickness = 0.0;
    Coating coating = Coating::NO_COATING;
    ProfileDescriptor::CREATOR creator = ProfileDescriptor::UNDEFINED;
    QString info;
    QString appVersion;
    QString xmlVersion = QStringLiteral("1.1.0.0");
    QMap<int, ProfilePointVer3> points;
    QMap<int, BendPointVer3> bends;

private:
    void fixupHems(const ProfileDescriptor &profile);
    void fixupArcs();
    void fixupInstructionFirstBend();
    void fixupUnsequenced();
};

} // namespace profile
