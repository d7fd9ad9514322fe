#include "modes/parametermode.h"

#include "profile/dataproviders.h"

ParameterMode::ParameterMode(DataProviders &providers, QWidget *parent)
    : QWidget(parent)
    , _providers(providers)
{}

ParameterMode::~ParameterMode() = default;
