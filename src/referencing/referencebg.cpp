/*
 * Configures the shared page for the back gauge, which is only moved by hand: without parameter
 * numbers there is no position to set and no target to type.
 */
#include "referencing/referencebg.h"

#include "machine/controlmode.h"

ReferenceBg::ReferenceBg(ScreenContext &context, QWidget *parent)
    : ReferenceBase({QStringLiteral("BG"), 0x100, 0x200, 0, 0, 0, 0, QString(), QString()}, context, parent)
{
    setObjectName(QStringLiteral("ReferenceBg"));
    // Virtual calls reach this class's texts only once the base constructor has finished.
    setLanguageResources();
}

ReferenceBg::~ReferenceBg() = default;

QString ReferenceBg::groupTitle() const
{
    return tr("Backgauge");
}

// The back gauge's position is never declared, so no question names a side.
QString ReferenceBg::sideName(bool) const
{
    return QString();
}

QString ReferenceBg::upText() const
{
    return tr("Forward");
}

QString ReferenceBg::downText() const
{
    return tr("Backward");
}

int ReferenceBg::controlMode() const
{
    return machine::HAND;
}
