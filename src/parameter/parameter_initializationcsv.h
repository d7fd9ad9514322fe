#pragma once

#include "core/machineglobal.h"
#include "parameter/parametercontainer.h"

#include <QByteArray>
#include <QList>
#include <QVariant>
#include <QVector>

class QIODevice;

/**
 * Builds the complete initial parameter set of one machine from the built-in
 * tables: the standard values, minimums and maximums of its model, back-gauge
 * arrester and back-gauge type, the machine catalogue for the automatic power
 * mode, the machine's identity and the bit parameters below 903 and 930.
 * One builder serves one build.
 */
class ParameterInitializationCsv
{
public:
    ParameterInitializationCsv(machine::MachineGlobal::TYPE machineType, double machineLength,
                               int voltage, machine::MachineGlobal::ARRESTER arrester,
                               machine::MachineGlobal::BG bgType, bool shearInstalled,
                               bool taperedBackgauge, bool lightBarrierInstalled,
                               int electricAxisConfiguration, int machineNumber,
                               int yearOfManufacture, bool retrofitKitUpgrade,
                               bool olderControlUpgrade);

    // False at the first failing step; the set is then as far as it was built
    // (empty when the tables could not be read).
    [[nodiscard]] bool initializeParameter();
    ParameterContainer getParameters() const;

    static ParameterType unitType(double number);

    static const QString resourceFolder;

private:
    using Row = QVector<QVariant>; // number, name, standard, minimum, maximum
    using Cells = QList<QByteArray>;

    bool importCsv();
    bool importAutoPowermode();
    void setupConfigParameter();
    void initializeP903(int switchSum);
    void initializeP930();
    void writeParameterToContainer();

    int machineType(const Cells &header) const;
    int bgArresterType(const Cells &header) const;
    int bgType(const Cells &header) const;
    int csvColumn(double number) const;
    bool takesLine(const Cells &cells, double *number) const;
    QList<QByteArray> selectedCells(QIODevice &table) const;
    int rowIndex(double number) const;

    const machine::MachineGlobal::TYPE _machineType;
    const double _machineLength; // real length in mm
    const int _voltage;
    const machine::MachineGlobal::ARRESTER _arrester;
    const machine::MachineGlobal::BG _bgType;
    const bool _shearInstalled;
    const bool _taperedBackgauge;
    const bool _lightBarrierInstalled;
    const int _electricAxisConfiguration;
    const int _machineNumber;
    const int _yearOfManufacture;
    const bool _retrofitKitUpgrade;
    const bool _olderControlUpgrade;

    int _modelColumn = -1;
    int _arresterColumn = -1;
    int _bgTypeColumn = -1;
    double _standardP542 = 0.0;
    QList<Row> _rows;
    ParameterContainer _parameters;
};
