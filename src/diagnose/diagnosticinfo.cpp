#include "diagnose/diagnosticinfo.h"

#include "core/globals.h"

namespace diagnose {

namespace {

struct InfoRow
{
    std::size_t position;
    DiagnosticInfo::DIAGNOSTIC_INFO_IDX module;
    DiagnosticInfo::DIAGNOSTIC_INFO_TYPE type;
};

// Where the controller puts each module value; positions 21 and 25 to 49 are
// unused.
const InfoRow infoTable[] = {
    {0, DiagnosticInfo::CP, DiagnosticInfo::FW},
    {1, DiagnosticInfo::CP, DiagnosticInfo::SERIAL},
    {2, DiagnosticInfo::DI, DiagnosticInfo::FPGA},
    {3, DiagnosticInfo::DI, DiagnosticInfo::HW},
    {4, DiagnosticInfo::DI, DiagnosticInfo::SERIAL},
    {5, DiagnosticInfo::NC, DiagnosticInfo::FPGA},
    {6, DiagnosticInfo::NC, DiagnosticInfo::HW},
    {7, DiagnosticInfo::NC, DiagnosticInfo::SERIAL},
    {8, DiagnosticInfo::DC1, DiagnosticInfo::FW},
    {9, DiagnosticInfo::DC1, DiagnosticInfo::HW},
    {10, DiagnosticInfo::DC1, DiagnosticInfo::SERIAL},
    {11, DiagnosticInfo::DC2, DiagnosticInfo::FW},
    {12, DiagnosticInfo::DC2, DiagnosticInfo::HW},
    {13, DiagnosticInfo::DC2, DiagnosticInfo::SERIAL},
    {14, DiagnosticInfo::SCP, DiagnosticInfo::FPGA},
    {15, DiagnosticInfo::SCP, DiagnosticInfo::SERIAL},
    {16, DiagnosticInfo::SDI1, DiagnosticInfo::SERIAL},
    {17, DiagnosticInfo::SDI2, DiagnosticInfo::SERIAL},
    {18, DiagnosticInfo::STO, DiagnosticInfo::SERIAL},
    {19, DiagnosticInfo::SRO, DiagnosticInfo::SERIAL},
    {20, DiagnosticInfo::SNC, DiagnosticInfo::SERIAL},
    {22, DiagnosticInfo::SCP, DiagnosticInfo::ERRORCODE},
    {23, DiagnosticInfo::SCP, DiagnosticInfo::REASONCODE_0},
    {24, DiagnosticInfo::SCP, DiagnosticInfo::REASONCODE_1},
};

} // namespace

DiagnosticInfo::DiagnosticInfo()
    : _nrOfInfos(Globals::NR_OF_INFOS)
{}

void DiagnosticInfo::set(const std::vector<int> &values)
{
    if (values.size() < static_cast<std::size_t>(_nrOfInfos))
        return;
    for (const InfoRow &row : infoTable)
        _infos.insert(row.module, Entry(row.type, values[row.position]));
}

QList<DiagnosticInfo::Entry> DiagnosticInfo::getInfo(DIAGNOSTIC_INFO_IDX index) const
{
    return _infos.values(index);
}

int DiagnosticInfo::getInfo(DIAGNOSTIC_INFO_IDX index, DIAGNOSTIC_INFO_TYPE type) const
{
    int value = -1;
    // values() lists the most recent first, so the last match is the oldest.
    const QList<Entry> entries = _infos.values(index);
    for (const Entry &entry : entries) {
        if (entry.first == type)
            value = entry.second;
    }
    return value;
}

} // namespace diagnose
