#pragma once

#include "widgets/paramspage.h"

/**
 * The diagnostics page of the Parameter screen: the controller's inputs, outputs and messages. Stands at its least so far.
 */
class ParamsDiagnostics : public ParamsPage
{
    Q_OBJECT

public:
    explicit ParamsDiagnostics(QWidget *parent = nullptr);
    ~ParamsDiagnostics() override;

protected:
    QString pageTitle() const override;
};
