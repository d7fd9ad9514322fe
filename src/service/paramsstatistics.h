#pragma once

#include "widgets/paramspage.h"

/**
 * The statistics page of the Parameter screen: what the machine has bent. Stands at its least so far.
 */
class ParamsStatistics : public ParamsPage
{
    Q_OBJECT

public:
    explicit ParamsStatistics(QWidget *parent = nullptr);
    ~ParamsStatistics() override;

protected:
    QString pageTitle() const override;
};
