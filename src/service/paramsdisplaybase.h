#pragma once

#include "widgets/paramspage.h"

#include <QSharedPointer>

class ParameterProvider;

/**
 * The base of the parameter-table pages: the machine parameters of one
 * group from the parameter provider. Stands at its least so far.
 */
class ParamsDisplayBase : public ParamsPage
{
    Q_OBJECT

public:
    explicit ParamsDisplayBase(QSharedPointer<ParameterProvider> parameters, QWidget *parent = nullptr);
    ~ParamsDisplayBase() override;

    // How often the table was reloaded from the provider.
    int reloadCount() const { return _reloads; }

signals:
    // Reloads the table from the parameter provider: units, tools or the
    // parameters themselves changed.
    void repopulateModel();
    void digitPadRequested();

protected:
    QSharedPointer<ParameterProvider> parameters() const { return _parameters; }

private:
    QSharedPointer<ParameterProvider> _parameters;
    int _reloads = 0;
};
