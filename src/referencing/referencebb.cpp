/*
 * Configures the shared adjustment page for the bending beam, with its masks, parameters and
 * texts.
 */
#include "referencing/referencebb.h"

ReferenceBb::ReferenceBb(ScreenContext &context, QWidget *parent)
    : ReferenceBase({QStringLiteral("BBA"), 0x40, 0x80, 201, 202, 203, 204, QStringLiteral("BB"), QStringLiteral("bb")}, context,
                    parent)
{
    setObjectName(QStringLiteral("ReferenceBb"));
    // Called here because virtual calls in the base constructor cannot reach this class's
    // overrides.
    setLanguageResources();
}

ReferenceBb::~ReferenceBb() = default;

QString ReferenceBb::groupTitle() const
{
    return tr("Bending beam adjustment");
}

QString ReferenceBb::sideName(bool left) const
{
    return left ? tr("left bending beam") : tr("right bending beam");
}
