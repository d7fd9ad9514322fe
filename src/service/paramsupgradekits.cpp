#include "service/paramsupgradekits.h"

ParamsUpgradekits::ParamsUpgradekits(QWidget *parent)
    : ParamsPage(parent)
{
    setObjectName(QStringLiteral("ParamsUpgradekits"));
    retranslate();
}

ParamsUpgradekits::~ParamsUpgradekits() = default;

QString ParamsUpgradekits::pageTitle() const
{
    return tr("Upgrade kits");
}
