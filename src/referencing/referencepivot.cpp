/*
 * Adapts ReferenceBase to the pivots with a fixed set of parameters and translated names.
 */
#include "referencing/referencepivot.h"

ReferencePivot::ReferencePivot(ScreenContext &context, QWidget *parent)
    : ReferenceBase({QStringLiteral("PivotA"), 0x400, 0x800, 0, 0, 0, 0, QStringLiteral("Pivot"), QStringLiteral("pivot")}, context,
                    parent)
{
    setObjectName(QStringLiteral("ReferencePivot"));
    // Virtual calls reach this class's overrides only from here on, not in the base constructor.
    setLanguageResources();
}

ReferencePivot::~ReferencePivot() = default;

QString ReferencePivot::groupTitle() const
{
    return tr("Pivot adjustment");
}

QString ReferencePivot::sideName(bool left) const
{
    return left ? tr("left pivot") : tr("right pivot");
}
