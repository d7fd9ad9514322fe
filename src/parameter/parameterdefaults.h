#pragma once

#include "parameter/parametercontainer.h"

#include <QSharedPointer>

class ParameterProvider;

/**
 * The factory parameter set of the machine the program runs on, built from
 * the initial tables for the identity held in the current parameters.
 */
class ParameterDefaults
{
public:
    explicit ParameterDefaults(const QSharedPointer<ParameterProvider> &provider);

    ParameterContainer get() const;
    // False when the tables gave no set for the stored identity; get() is
    // then empty and must not be taken for a factory set.
    bool isValid() const { return _valid; }

private:
    ParameterContainer _defaults;
    bool _valid = false;
};
