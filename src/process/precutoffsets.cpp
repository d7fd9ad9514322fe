#include "process/precutoffsets.h"

#include <QLineF>

#include <algorithm>

namespace process {

namespace {

double outlineLength(const QPolygonF &outline)
{
    double length = 0.0;
    for (int i = 1; i < outline.size(); ++i)
        length += QLineF(outline.at(i - 1), outline.at(i)).length();
    return length;
}

double endDistance(const QPolygonF &a, const QPolygonF &b, bool last)
{
    if (a.isEmpty() || b.isEmpty())
        return 0.0;
    return last ? QLineF(a.last(), b.last()).length() : QLineF(a.first(), b.first()).length();
}

} // namespace

PrecutOffsets PrecutOffsets::calculate(int precutType, bool taperedOrPluggable, double precut, bool fixedFromProfile,
                                       double fixedLength, int alignment, const QPolygonF &flatMain,
                                       const QPolygonF &flatTapered)
{
    PrecutOffsets offsets;
    if (precutType != 0 || !taperedOrPluggable)
        return offsets;

    const double l1 = outlineLength(flatMain);
    const double l2 = outlineLength(flatTapered);
    double p = qFuzzyIsNull(precut) ? std::max(l1, l2) : precut;
    if (fixedFromProfile)
        p = fixedLength;

    const bool atLast = alignment == 2;
    const double d = endDistance(flatMain, flatTapered, atLast);
    if (l1 > l2) {
        if (alignment == 0)
            offsets = {0.0, p - l1, d, p - l2 - d};
        else if (alignment == 2)
            offsets = {p - l1, 0.0, p - l2 - d, d};
        else {
            const double half = (p - l1) / 2.0;
            offsets = {half, half, d + half, p - l2 - d - half};
        }
    } else if (l2 > l1) {
        if (alignment == 0)
            offsets = {d, p - l1 - d, 0.0, p - l2};
        else if (alignment == 2)
            offsets = {p - l1 - d, d, p - l2, 0.0};
        else {
            const double half = (p - l2) / 2.0;
            offsets = {d + half, p - l1 - d - half, half, half};
        }
    }
    return offsets;
}

QPolygonF PrecutOffsets::addOffsets(const QPolygonF &outline, double beginOffset, double endOffset)
{
    if (outline.size() < 2)
        return outline;
    QPolygonF result = outline;
    QLineF begin(result.at(1), result.at(0));
    begin.setLength(begin.length() + beginOffset);
    result[0] = begin.p2();
    const int last = result.size() - 1;
    QLineF end(result.at(last - 1), result.at(last));
    end.setLength(end.length() + endOffset);
    result[last] = end.p2();
    return result;
}

} // namespace process
