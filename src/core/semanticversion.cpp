/*
 * Splits a text into up to four numbers and compares versions by those numbers, most significant
 * first. Equality and less-than compare the tuples from asTuple(); the other four operators are
 * built on these two, so a field added to the tuple counts in all six.
 */
#include "core/semanticversion.h"

#include <QVector>

#include <tuple>

SemanticVersion::SemanticVersion(const QString &text, const QChar separator)
{
    // Skipping empty parts moves later ones up: "1..2" gives minor 2.
    const QVector<QStringRef> parts = text.splitRef(separator, Qt::SkipEmptyParts, Qt::CaseInsensitive);
    int *const fields[] = {&_major, &_minor, &_patch, &_build};
    const int count = qMin(parts.size(), 4);
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const int number = parts.at(i).toInt(&ok, 10);
        // A failed part still uses up its place: "1.x.3" becomes 1, 0, 3, 0.
        if (ok)
            *fields[i] = number;
    }
}

namespace {
auto asTuple(const SemanticVersion &v)
{
    return std::make_tuple(v.major(), v.minor(), v.patch(), v.build());
}
} // namespace

bool operator==(const SemanticVersion &a, const SemanticVersion &b) { return asTuple(a) == asTuple(b); }
bool operator!=(const SemanticVersion &a, const SemanticVersion &b) { return !(a == b); }
bool operator<(const SemanticVersion &a, const SemanticVersion &b) { return asTuple(a) < asTuple(b); }
bool operator>(const SemanticVersion &a, const SemanticVersion &b) { return b < a; }
bool operator<=(const SemanticVersion &a, const SemanticVersion &b) { return a < b || a == b; }
bool operator>=(const SemanticVersion &a, const SemanticVersion &b) { return a > b || a == b; }
