#pragma once

#include <QList>
#include <QMetaType>
#include <QMultiMap>
#include <QPair>

#include <vector>

namespace diagnose {

// Version, serial-number and error values of the controller's modules, as the
// controller delivers them in one integer vector. A value type.
class DiagnosticInfo
{
public:
    // The module a value belongs to.
    enum DIAGNOSTIC_INFO_IDX : int {
        CP = 0,
        DI = 1,
        NC = 2,
        DC1 = 3,
        DC2 = 4,
        SCP = 5,
        SDI1 = 6,
        SDI2 = 7,
        STO = 8,
        SRO = 9,
        SNC = 10,
    };

    // The kind of a value.
    enum DIAGNOSTIC_INFO_TYPE : int {
        FW = 0,
        FPGA = 1,
        HW = 2,
        SERIAL = 3,
        ERRORCODE = 4,
        REASONCODE_0 = 5,
        REASONCODE_1 = 6,
    };

    using Entry = QPair<DIAGNOSTIC_INFO_TYPE, int>;

    DiagnosticInfo();

    // Adds the module values of a controller vector to those present; a
    // vector of fewer than getNrOfInfos() values adds nothing.
    void set(const std::vector<int> &values);
    // All values of a module, the most recently added first.
    QList<Entry> getInfo(DIAGNOSTIC_INFO_IDX index) const;
    // The value of that kind (the one added first when there are several);
    // -1 when the module has none.
    int getInfo(DIAGNOSTIC_INFO_IDX index, DIAGNOSTIC_INFO_TYPE type) const;
    // The length of the integer vector the controller delivers.
    int getNrOfInfos() const { return _nrOfInfos; }

private:
    int _nrOfInfos;
    QMultiMap<DIAGNOSTIC_INFO_IDX, Entry> _infos;
};

} // namespace diagnose

Q_DECLARE_METATYPE(diagnose::DiagnosticInfo)
