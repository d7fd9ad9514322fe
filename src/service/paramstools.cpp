#include "service/paramstools.h"

#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "profile/dataproviders.h"

#include <cmath>

namespace {

constexpr int c_machineTypeParameter = 904;

} // namespace

ParamsTools::ParamsTools(const DataProviders &providers, QWidget *parent)
    : ParamsPage(parent)
    , _providers(providers)
{
    setObjectName(QStringLiteral("ParamsTools"));
    retranslate();
    setTools();
}

ParamsTools::~ParamsTools() = default;

QString ParamsTools::pageTitle() const
{
    return tr("Tools");
}

void ParamsTools::setTools()
{
    if (QSharedPointer<ParameterProvider> parameters = _providers.parameterProvider())
        _machineType = int(std::lround(parameters->parameter(c_machineTypeParameter)->getValueAsPrimitiveType()));
}

void ParamsTools::hideEvent(QHideEvent *event)
{
    ParamsPage::hideEvent(event);
    emit machinePartsChanged();
}
