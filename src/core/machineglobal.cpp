/*
 * Translates type numbers and lengths both ways and an element's bits to a position. In the text
 * lists an entry's position is its number, so inserting or reordering entries renumbers others.
 * Unknown texts give -1 and unknown numbers UNDEFINED, while lengths beyond the table pass through
 * unchanged.
 */
#include "core/machineglobal.h"

#include <QStringList>
#include <QtAlgorithms>

#include <array>
#include <utility>

namespace machine {

namespace {

// Index = model number; 0 (unset) shares the text of KOR.
const QStringList &machineTypeTexts()
{
    static const QStringList texts = {
        QStringLiteral("KOR"),  QStringLiteral("KEL"), QStringLiteral("KUT"),
        QStringLiteral("KIP"),  QStringLiteral("KORU"), QStringLiteral("KED"),
        QStringLiteral("KLN"),  QStringLiteral("KOS"), QStringLiteral("KOR"),
        QStringLiteral("KORS"), QStringLiteral("KEL34"),
    };
    return texts;
}

const QStringList &bgTypeTexts()
{
    static const QStringList texts = {QStringLiteral("STANDARD"), QStringLiteral("STEP"),
                                      QStringLiteral("MULTI"), QStringLiteral("SINK")};
    return texts;
}

const QString &undefined()
{
    static const QString text = QStringLiteral("UNDEFINED");
    return text;
}

// (real length up to, nominal length), first match wins. The 3100 machine has
// the same nominal and real length.
constexpr std::array<std::pair<int, int>, 7> LENGTHS = {{
    {1040, 1000},
    {1290, 1250},
    {1540, 1500},
    {2040, 2000},
    {2540, 2500},
    {3100, 3100},
    {4040, 4000},
}};

} // namespace

// "KOR" gives 8, although machineTypeToString returns that text for 0 as well.
int MachineGlobal::machineTypeToInt(const QString &type)
{
    // Search from 1: the unset 0 is never the answer for "KOR".
    const int index = machineTypeTexts().indexOf(type, 1);
    return index > 0 ? index : -1;
}

QString MachineGlobal::machineTypeToString(TYPE type)
{
    return machineTypeToString(int(type));
}

QString MachineGlobal::machineTypeToString(int type)
{
    return type >= 0 && type < machineTypeTexts().size() ? machineTypeTexts().at(type) : undefined();
}

int MachineGlobal::bgTypeToInt(const QString &type)
{
    return bgTypeTexts().indexOf(type);
}

QString MachineGlobal::bgTypeToString(int type)
{
    return type >= 0 && type < bgTypeTexts().size() ? bgTypeTexts().at(type) : undefined();
}

// Rounds up to the next table step: 1040 gives 1000, but 1041 already gives 1250. This relies on
// LENGTHS being in ascending order.
int MachineGlobal::machineLengthInName(int realLength)
{
    for (const auto &[real, nominal] : LENGTHS) {
        if (realLength <= real)
            return nominal;
    }
    return realLength;
}

// Expects a nominal length: 1000 gives 1040, but passing the real 1040 in again gives 1290.
int MachineGlobal::machineLengthInReal(int nominalLength)
{
    for (const auto &[real, nominal] : LENGTHS) {
        if (nominalLength <= nominal)
            return real;
    }
    return nominalLength;
}

// Position of the lowest set bit, so 8 gives 3 and 12 gives 2. Zero is caught first because its
// trailing zero count would be 32, not a valid position.
int MachineGlobal::bitIndex(ELEMENT element)
{
    const quint32 bits = element;
    return bits == 0 ? -1 : int(qCountTrailingZeroBits(bits));
}

} // namespace machine
