#pragma once

#include "machine/machinenodebase.h"
#include "parameter/parametercontainer.h"

namespace machine {

// A node with settable answers for what the start-up checks and the parameter
// consistency check ask of a machine: versions, availability, the
// controller's configuration folder and the parameter set. Reports ONLINE
// and REFERENCED from its first tick on. Nothing in the program makes one;
// tests install it with machine::installControl().
class MachineNodeTester : public MachineNodeBase
{
    Q_OBJECT

public:
    explicit MachineNodeTester(QObject *parent = nullptr);
    ~MachineNodeTester() override;

    void setTestValues(int fw1, int fw2, int fw3, int os1, int os2, int os3, bool available, bool configsExist);

    bool machineAvailable() override;
    bool configsDirectoryExists() override;
    // False while no parameter was stored.
    bool getParameters(ParameterContainer &parameters) override;
    bool setParameters(const ParameterContainer &parameters) override;
    bool getFirmwareVersion(int &major, int &minor, int &patch) override;
    bool getLasalOsVersion(int &major, int &minor, int &patch) override;

public slots:
    void handleMachineUpdates() override;

private:
    int _firmware[3] = {0, 0, 0};
    int _lasalOs[3] = {0, 0, 0};
    bool _configsExist = false;
    bool _available = false;
    int _status = ONLINE;
    int _referencingStatus = REFERENCED;
    ParameterContainer _parameters;
};

} // namespace machine
