#pragma once

#include "testsupport/goldenstep.h"

#include <QMap>
#include <QString>
#include <QVector>

#include <optional>

namespace testsupport {

// One golden case of the bending calculation: a folder holding the profile
// as exchange file (the folder's one "*.xml"), its expected steps
// ("steps.txt", see readGoldenSteps) and, where the case needs them, its
// settings ("settings.txt"). Settings are "key = value" lines, '#' starting
// a comment line:
//   clearanceHemAdditional = 12   the additional hem clearance, set after loading
//   parameter.910 = 5             a machine parameter over the test's machine
class GoldenCase
{
public:
    // Empty on success, else the failure, naming the file and line.
    [[nodiscard]] QString read(const QString &folder);

    QString folder() const { return _folder; }
    QString profilePath() const { return _profilePath; }
    QString stepsPath() const;
    const QVector<GoldenStep> &steps() const { return _steps; }
    // The machine parameters: the given ones with the case's own over them.
    QMap<double, double> parameters(QMap<double, double> machine) const;
    std::optional<double> clearanceHemAdditional() const { return _clearanceHemAdditional; }

private:
    QString readSettings(const QString &path);

    QString _folder;
    QString _profilePath;
    QVector<GoldenStep> _steps;
    QMap<double, double> _parameters;
    std::optional<double> _clearanceHemAdditional;
};

} // namespace testsupport
