#pragma once

#include "profile/dataproviders.h"
#include "profile/profiledescriptor.h"
#include "testsupport/testenvironment.h"

#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QUuid>

#include <memory>

namespace testsupport {

// The seeded machine (testsupport::machine) with a dynamic bending-beam
// drop: supported (930.07 = 1), dynamic (209 = 1), pivot 5 (910), limits
// -10 .. 10 (203, 204). With the store's material and clamping-beam tool
// the drop is 0.0 at 0 degrees, 3.5 at 90 and 5.0 at 135.
QMap<double, double> dropMachine();

// A real profile store (the ProfileDb schema in a per-case temporary
// folder) with seeded machine parameters, one material and one
// clamping-beam tool, bundled as the Pipeline's data providers. The tool is
// made the selected clamping-beam tool in the settings.
class PipelineStore
{
public:
    static constexpr double MaterialThickness = 1.5;
    static constexpr double ClampBeamRadius = 1.0;

    // One clamping-beam tool made up for the calculation, or the built-in
    // tool store (a copy in the case's folder) with a KOR machine's beams
    // and tools selected in the settings, for the pictures of the machine.
    enum class Tools { OneClampingBeamTool, BuiltIn };

    explicit PipelineStore(const QMap<double, double> &parameters, Tools tools = Tools::OneClampingBeamTool);
    ~PipelineStore();

    bool isValid() const { return _valid; }
    const DataProviders &providers() const { return _providers; }
    // Providers over the same database file, with a cold cache.
    DataProviders reopen(const QMap<double, double> &parameters) const;

    QUuid materialId() const;
    QString toolId() const;
    QUuid myProfilesFolder() const;
    QUuid standardFolder() const;

    // Stores the profile in My Profiles under its own name; its id.
    QUuid store(const QSharedPointer<profile::ProfileDescriptor> &profile) const;

private:
    DataProviders build(const QMap<double, double> &parameters) const;

    std::unique_ptr<CaseDir> _dir;
    QString _path;
    Tools _tools = Tools::OneClampingBeamTool;
    DataProviders _providers;
    bool _valid = false;
};

} // namespace testsupport
