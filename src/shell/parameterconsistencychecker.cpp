#include "shell/parameterconsistencychecker.h"

#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "dialogs/confirmationdialog.h"
#include "machine/machinenodebase.h"
#include "parameter/parameterprovider.h"
#include "shell/parameterconsistencycheckerimpl.h"

#include <QWidget>

ParameterConsistencyChecker::ParameterConsistencyChecker(const QSharedPointer<ParameterProvider> &provider,
                                                         machine::MachineNodeBase &node, QWidget *parent)
    : QObject(parent)
    , _provider(provider)
    , _node(node)
    , _impl(new ParameterConsistencyCheckerImpl(provider, this))
{
    connect(_impl, &ParameterConsistencyCheckerImpl::signal_ParameterUpdateFinished, this,
            &ParameterConsistencyChecker::parameterUpdateFinished);
}

ParameterConsistencyChecker::~ParameterConsistencyChecker() = default;

void ParameterConsistencyChecker::check()
{
    if (!_provider)
        return;
    ParameterContainer software = _provider->parameters();
    ParameterContainer machineSet;
    machine::MachineNodeBase *node = &_node;
    if (!node->getParameters(machineSet)) {
        logging::LogfileLogger::log(
            QStringLiteral("Parameter check aborted. Getting of parameters at machine failed."),
            logging::LogLevel::WARNING, true);
        return;
    }
    machineSet.toSoftware(software.getTypes());

    const PavrikSettings settings;
    const bool excludeTools = settings.currentBendingBeamTool().isEmpty();
    if (_impl->compareParameter(software, machineSet, QStringLiteral("machine"), excludeTools))
        return;
    if (!settings.isParameterMismatchDialogEnabled())
        return;

    const int answer = ConfirmationDialog::question(
        tr("Mismatch between machine parameters and terminal parameters! Use parameters from:"), tr("Software"),
        tr("Machine"), tr("Cancel"));
    switch (answer) {
    case ConfirmationDialog::FirstAccept:
        logging::LogfileLogger::log(QStringLiteral("Parameter values from 'Software' are set at 'Machine'."),
                                    logging::LogLevel::INFO, true);
        if (!node->setParameters(software)) {
            logging::LogfileLogger::log(QStringLiteral("The machine did not take the parameters of the software."),
                                        logging::LogLevel::WARNING, true);
            ConfirmationDialog::message(tr("The machine did not take the parameters. Nothing was changed."));
        }
        break;
    case ConfirmationDialog::SecondAccept:
        logging::LogfileLogger::log(QStringLiteral("Parameter values from 'Machine' are set at 'Software'."),
                                    logging::LogLevel::INFO, true);
        _impl->run(machineSet);
        break;
    default:
        logging::LogfileLogger::log(QStringLiteral("Parameter update at 'Machine' or 'Software' rejected."),
                                    logging::LogLevel::INFO, true);
        break;
    }
}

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
