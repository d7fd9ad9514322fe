#include "service/paramsdisplaybase.h"

#include "parameter/parameterprovider.h"

ParamsDisplayBase::ParamsDisplayBase(QSharedPointer<ParameterProvider> parameters, QWidget *parent)
    : ParamsPage(parent)
    , _parameters(std::move(parameters))
{
    connect(this, &ParamsDisplayBase::repopulateModel, this, [this]() { ++_reloads; });
}

ParamsDisplayBase::~ParamsDisplayBase() = default;
