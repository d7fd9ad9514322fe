#pragma once

#include "parameter/parametercontainer.h"

#include <QObject>
#include <QSharedPointer>

class ParameterConsistencyCheckerImpl;
class ParameterProvider;
class QWidget;

/**
 * Keeps the program's parameters consistent: merges a freshly built default
 * set into the store after a parameter-database schema update.
 */
class ParameterConsistencyChecker : public QObject
{
    Q_OBJECT

public:
    ParameterConsistencyChecker(const QSharedPointer<ParameterProvider> &provider, QWidget *parent);
    ~ParameterConsistencyChecker() override;

    void checkInitialization(ParameterContainer &parameters);

signals:
    void parameterUpdated();

public slots:
    void parameterUpdateFinished();

private:
    QSharedPointer<ParameterProvider> _provider;
    ParameterConsistencyCheckerImpl *_impl;
};
