#pragma once

#include "widgets/paramspage.h"

/**
 * The page of the machine's upgrade kits, shown only on a machine that has one. Stands at its least so far.
 */
class ParamsUpgradekits : public ParamsPage
{
    Q_OBJECT

public:
    explicit ParamsUpgradekits(QWidget *parent = nullptr);
    ~ParamsUpgradekits() override;

protected:
    QString pageTitle() const override;
};
