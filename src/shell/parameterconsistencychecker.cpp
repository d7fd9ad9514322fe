#include "shell/parameterconsistencychecker.h"

#include "core/logfilelogger.h"
#include "parameter/parameterprovider.h"
#include "shell/parameterconsistencycheckerimpl.h"

#include <QWidget>

ParameterConsistencyChecker::ParameterConsistencyChecker(
    const QSharedPointer<ParameterProvider> &provider, QWidget *parent)
    : QObject(parent)
    , _provider(provider)
    , _impl(new ParameterConsistencyCheckerImpl(provider, this))
{
    connect(_impl, &ParameterConsistencyCheckerImpl::signal_ParameterUpdateFinished, this,
            &ParameterConsistencyChecker::parameterUpdateFinished);
}

ParameterConsistencyChecker::~ParameterConsistencyChecker() = default;

void ParameterConsistencyChecker::checkInitialization(ParameterContainer &parameters)
{
    ParameterContainer stored = _provider ? _provider->parameters() : ParameterContainer();
    if (!_impl->compareParameter(stored, parameters, QStringLiteral("Initialization"), true))
        _impl->updateParameter(parameters);
}

void ParameterConsistencyChecker::parameterUpdateFinished()
{
    logging::LogfileLogger::log(QStringLiteral("Finished to update parameters."),
                                logging::LogLevel::INFO, true);
    emit parameterUpdated();
}
