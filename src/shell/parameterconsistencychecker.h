#pragma once

#include "parameter/parametercontainer.h"

#include <QObject>
#include <QSharedPointer>

namespace machine {
class MachineNodeBase;
}

class ParameterConsistencyCheckerImpl;
class ParameterProvider;
class QWidget;

/**
 * Keeps the program's machine parameters and the controller's consistent:
 * compares both complete sets (the controller's through the machine node it
 * is given) and, on a difference, lets the operator choose which side wins. Also merges a freshly built default set into the store
 * after a parameter-database schema update.
 *
 * GUI thread only; the question and the summaries are modal.
 */
class ParameterConsistencyChecker : public QObject
{
    Q_OBJECT

public:
    ParameterConsistencyChecker(const QSharedPointer<ParameterProvider> &provider, machine::MachineNodeBase &node,
                                QWidget *parent);
    ~ParameterConsistencyChecker() override;

    // Compares the store with the controller and, on a difference, asks and
    // copies the whole set the chosen way.
    void check();
    void checkInitialization(ParameterContainer &parameters);

signals:
    void parameterUpdated();

public slots:
    void parameterUpdateFinished();

private:
    QSharedPointer<ParameterProvider> _provider;
    machine::MachineNodeBase &_node;
    ParameterConsistencyCheckerImpl *_impl;
};
