#pragma once

#include "parameter/parametercontainer.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

class ParameterProvider;

// The worker of ParameterConsistencyChecker: compares two parameter sets and
// merges a new set into the store.
class ParameterConsistencyCheckerImpl : public QObject
{
    Q_OBJECT

public:
    ParameterConsistencyCheckerImpl(QSharedPointer<ParameterProvider> provider, QObject *parent);
    ~ParameterConsistencyCheckerImpl() override;

    // True when the sets are consistent; fills the three difference lists.
    bool compareParameter(ParameterContainer &first, ParameterContainer &second,
                          const QString &source, bool excludeTools);
    void excludeToolError();
    // Writes the set into the store parameter by parameter, keeping the event
    // loop alive in between. Failed saves are counted, logged and told; the
    // finished signal follows only a complete write.
    void run(const ParameterContainer &parameters);
    void updateParameter(ParameterContainer &parameters);

signals:
    void signal_ParameterUpdateFinished();

private:
    QSharedPointer<ParameterProvider> _provider;
    ParameterContainer _parameters;
    QVector<double> _values;
    QVector<double> _minimums;
    QVector<double> _maximums;
};
