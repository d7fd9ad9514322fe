#pragma once

#include "material/material.h"
#include "process/processdescriptor.h"
#include "profile/profiledescriptor.h"
#include "profile/profileenums.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

namespace process {

// One bending job: a header read by the status header and the operating
// screens, and numbered process lines. Made from a profile, the lines follow
// the rules of the program generation that stored that profile, and
// asProfile() turns the job back into a profile of that generation.
// A value type; copies share the material.
class ProcessContainer
{
public:
    ProcessContainer() = default;
    explicit ProcessContainer(const profile::ProfileDescriptor &profile);

    void setProcessName(const QString &name);
    void setInfo(const QString &info);
    void setCoating(Coating coating);
    void setPrecut(double precut);
    void setPrecutRemaining(double precut);
    void setLength(double length);
    // Only a valid material reaches the record; otherwise the record holds no
    // material (null id, thickness 0) while the pointer is kept.
    void setMaterial(const QSharedPointer<Material> &material);
    void setCorrectionAngleProfile(double angle);
    void setType(ProfileType type);
    void setImportVersion(const QString &version);
    void setProcessHeader(const QString &name, const QString &info, const QSharedPointer<Material> &material,
                          double precut, double length, Coating coating, double correctionAngle,
                          const QString &importVersion);
    void setProcessHeader(const QString &name, const QString &info);

    QString getProcessName() const;
    QString getProcessInfo() const;
    QSharedPointer<Material> getMaterial() const { return _material; }
    QString getMaterialName() const;
    double getMaterialThickness() const;
    Material::Color getMaterialColor() const;
    double getPrecut() const;
    double getPrecutRemaining() const { return _precutRemaining; }
    double getLength() const;
    Coating getCoating() const;
    ProfileType getType() const;
    double getCorrectionAngleProfile() const;
    // Springback of the material for the job's length; 0 without material.
    double getCorrectionAngleMaterial() const;
    QString getImportVersion() const { return _importVersion; }

    // One back-gauge value for both sides; replaces a line of that number.
    void addProcessLine(int number, Instruction instruction, PowerMode powerMode, bool swap, Stamping stamping,
                        int stampRepetitions, bool teachIn, double backgauge, double bendingBeam, double upperBeam,
                        double closeAngle, BackgaugeUnderTable backgaugeUnderTable);
    void clearProcessLines();
    int getNumProcessLines() const;
    // A default line (process number -1) when there is none of that number.
    ProcessDescriptor getProcessLine(int number) const;
    QList<ProcessDescriptor> getProcessLines() const;

    // Empties the header, the lines and the import version; the material and
    // the remaining precut belong to the job and stay.
    void clear();

    // The job as a profile in the form of the generation it came from; a
    // default profile for a job of no known generation.
    profile::ProfileDescriptor asProfile() const;

private:
    static void editHemsForEasyMode(QList<profile::BendPoint> &bends);

    void linesFromVersion4(const profile::ProfileDescriptor &profile);
    void linesFromVersion3(const profile::ProfileDescriptor &profile, bool version2);
    void writeHeader(profile::ProfileDescriptor &profile) const;
    profile::ProfileDescriptor asVersion3Profile() const;
    profile::ProfileDescriptor asVersion4Profile() const;

    profile::ProfileDescriptor _record;
    QSharedPointer<Material> _material;
    double _precutRemaining = 0.0;
    QMap<int, ProcessDescriptor> _lines;
    QString _importVersion;
};

} // namespace process

Q_DECLARE_METATYPE(process::ProcessContainer)
