#pragma once

#include "service/paramsdisplaybase.h"

// The general machine parameters, as a table.
class ParamsGeneral : public ParamsDisplayBase
{
    Q_OBJECT

public:
    explicit ParamsGeneral(QSharedPointer<ParameterProvider> parameters, QWidget *parent = nullptr);
    ~ParamsGeneral() override;

protected:
    QString pageTitle() const override;
};
