#include "service/paramsstatistics.h"

ParamsStatistics::ParamsStatistics(QWidget *parent)
    : ParamsPage(parent)
{
    setObjectName(QStringLiteral("ParamsStatistics"));
    retranslate();
}

ParamsStatistics::~ParamsStatistics() = default;

QString ParamsStatistics::pageTitle() const
{
    return tr("Statistics");
}
