#pragma once

#include "service/paramsdisplaybase.h"

// The machine's own parameters, as a table; reachable while the controller is online.
class ParamsMachine : public ParamsDisplayBase
{
    Q_OBJECT

public:
    explicit ParamsMachine(QSharedPointer<ParameterProvider> parameters, QWidget *parent = nullptr);
    ~ParamsMachine() override;

protected:
    QString pageTitle() const override;
};
