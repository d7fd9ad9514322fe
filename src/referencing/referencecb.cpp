/*
 * Configures the shared adjustment page for the clamping beam, with its masks, parameters and
 * texts.
 */
#include "referencing/referencecb.h"

ReferenceCb::ReferenceCb(ScreenContext &context, QWidget *parent)
    : ReferenceBase({QStringLiteral("CBA"), 0x4, 0x8, 401, 402, 403, 404, QStringLiteral("CB"), QStringLiteral("cb")}, context,
                    parent)
{
    setObjectName(QStringLiteral("ReferenceCb"));
    // Called here because virtual calls in the base constructor cannot reach this class's
    // overrides.
    setLanguageResources();
}

ReferenceCb::~ReferenceCb() = default;

QString ReferenceCb::groupTitle() const
{
    return tr("Clamping beam adjustment");
}

QString ReferenceCb::sideName(bool left) const
{
    return left ? tr("left clamping beam") : tr("right clamping beam");
}
