#pragma once

#include "parameter/parameterdescriptor.h"

#include <QMap>
#include <QVector>

#include <vector>

/**
 * The ordered set of parameters keyed by their exact number, in which whole
 * parameter sets travel between the store, the default tables, the exchange
 * file, the consistency check and the controller link. Copies share the map
 * until one of them is written.
 */
class ParameterContainer
{
public:
    // Which machine integer compareParameter looks at.
    enum PARAMETERVALUES { VALUE = 0, MINIMUM = 1, MAXIMUM = 2 };

    void add(double number, const QString &name, double value, double minimum, double maximum,
             ParameterType type, bool valueLocked);
    void set(const ParameterDescriptor &descriptor);
    ParameterDescriptor get(double number) const;
    bool exists(double number) const;
    // The first descriptor, in ascending order, whose number equals the given
    // one by qFuzzyCompare; found in logarithmic time.
    bool findFuzzy(double number, ParameterDescriptor &descriptor) const;
    void clear();
    int size() const { return _parameters.size(); }
    bool isEmpty() const { return _parameters.isEmpty(); }
    QList<double> keyList() const;
    QList<ParameterDescriptor> valueList() const;

    // Whole parameter number -> type of the descriptor with that number.
    QMap<double, ParameterType> getTypes() const;
    // Keeps only the numbers of the map, converted to program units.
    void toSoftware(const QMap<double, ParameterType> &types);

    // The controller's three integer arrays, indexed by whole parameter number.
    void addFromMachine(std::vector<int> values, std::vector<int> minimums,
                        std::vector<int> maximums);
    void extractToMachine(std::vector<int> &values, std::vector<int> &minimums,
                          std::vector<int> &maximums) const;

    QVector<double> compareParameter(const ParameterContainer &other,
                                     PARAMETERVALUES selector) const;

    static bool isWholeNumber(double number);

private:
    QMap<double, ParameterDescriptor> _parameters;
};
