#include "modes/handmode.h"

HandMode::HandMode(ScreenContext &context, QWidget *parent)
    : AxesScreen(ScreenId::Hand, context, parent)
{
    setObjectName(QStringLiteral("HandMode"));
    retranslate();
}

HandMode::~HandMode() = default;

QString HandMode::title() const
{
    return tr("Manual Mode");
}
