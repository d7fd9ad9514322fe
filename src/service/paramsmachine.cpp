#include "service/paramsmachine.h"

ParamsMachine::ParamsMachine(QSharedPointer<ParameterProvider> parameters, QWidget *parent)
    : ParamsDisplayBase(std::move(parameters), parent)
{
    setObjectName(QStringLiteral("ParamsMachine"));
    retranslate();
}

ParamsMachine::~ParamsMachine() = default;

QString ParamsMachine::pageTitle() const
{
    return tr("Machine");
}
