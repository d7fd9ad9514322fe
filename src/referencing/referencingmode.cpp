#include "referencing/referencingmode.h"

ReferencingMode::ReferencingMode(ScreenContext &context, QWidget *parent)
    : AxesScreen(ScreenId::Referencing, context, parent)
{
    setObjectName(QStringLiteral("ReferencingMode"));
    retranslate();
}

ReferencingMode::~ReferencingMode() = default;

QString ReferencingMode::title() const
{
    return tr("Reference");
}
