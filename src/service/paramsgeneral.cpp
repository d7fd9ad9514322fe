#include "service/paramsgeneral.h"

ParamsGeneral::ParamsGeneral(QSharedPointer<ParameterProvider> parameters, QWidget *parent)
    : ParamsDisplayBase(std::move(parameters), parent)
{
    setObjectName(QStringLiteral("ParamsGeneral"));
    retranslate();
}

ParamsGeneral::~ParamsGeneral() = default;

QString ParamsGeneral::pageTitle() const
{
    return tr("General");
}
