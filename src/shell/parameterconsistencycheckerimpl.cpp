#include "shell/parameterconsistencycheckerimpl.h"

#include "core/logfilelogger.h"
#include "dialogs/confirmationdialog.h"
#include "parameter/parameterprovider.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

bool isToolDependent(double number)
{
    const double whole = std::floor(number);
    return whole == 101.0 || whole == 102.0 || whole == 325.0;
}

QString listText(const QVector<double> &numbers)
{
    QString text;
    for (const double number : numbers)
        text += QString::number(qint64(number)) + QStringLiteral(", ");
    return text;
}

} // namespace

ParameterConsistencyCheckerImpl::ParameterConsistencyCheckerImpl(
    QSharedPointer<ParameterProvider> provider, QObject *parent)
    : QObject(parent)
    , _provider(std::move(provider))
{}

ParameterConsistencyCheckerImpl::~ParameterConsistencyCheckerImpl() = default;

bool ParameterConsistencyCheckerImpl::compareParameter(ParameterContainer &first,
                                                       ParameterContainer &second,
                                                       const QString &source, bool excludeTools)
{
    _values = first.compareParameter(second, ParameterContainer::VALUE);
    _minimums = first.compareParameter(second, ParameterContainer::MINIMUM);
    _maximums = first.compareParameter(second, ParameterContainer::MAXIMUM);
    if (excludeTools)
        excludeToolError();

    if (_values.isEmpty() && _minimums.isEmpty() && _maximums.isEmpty()) {
        logging::LogfileLogger::log(
            QStringLiteral("Parameter values from 'Software' and from '%1' consistent.")
                .arg(source),
            logging::LogLevel::INFO, true);
        return true;
    }
    QString line = QStringLiteral("Parameter values from 'Software' and from '%1' not consistent. ")
                       .arg(source);
    if (!_values.isEmpty())
        line += QStringLiteral("Inconsistent std values: ") + listText(_values);
    if (!_minimums.isEmpty())
        line += QStringLiteral("Inconsistent min values: ") + listText(_minimums);
    if (!_maximums.isEmpty())
        line += QStringLiteral("Inconsistent max values: ") + listText(_maximums);
    logging::LogfileLogger::log(line, logging::LogLevel::WARNING, true);
    return false;
}

void ParameterConsistencyCheckerImpl::excludeToolError()
{
    for (QVector<double> *list : {&_values, &_minimums, &_maximums})
        list->erase(std::remove_if(list->begin(), list->end(), isToolDependent), list->end());
}

void ParameterConsistencyCheckerImpl::run(const ParameterContainer &parameters)
{
    if (!_provider)
        return;
    logging::LogfileLogger::log(QStringLiteral("Started to update parameters."), logging::LogLevel::INFO, true);
    _parameters = parameters;
    QStringList failed;
    const QList<ParameterDescriptor> descriptors = _parameters.valueList();
    for (const ParameterDescriptor &descriptor : descriptors) {
        if (!_provider->save(QSharedPointer<ParameterDescriptor>::create(descriptor)))
            failed.append(QString::number(descriptor.getNo(), 'g', 6));
        QCoreApplication::processEvents();
    }
    _provider->setLanguageResources();
    if (!failed.isEmpty()) {
        logging::LogfileLogger::log(QStringLiteral("Parameters could not be saved: ")
                                        + failed.join(QStringLiteral(", ")),
                                    logging::LogLevel::ERROR, true);
        ConfirmationDialog::message(tr("The following parameters could not be saved: \n")
                                    + failed.join(QStringLiteral(", ")));
        return;
    }
    emit signal_ParameterUpdateFinished();
}

void ParameterConsistencyCheckerImpl::updateParameter(ParameterContainer &parameters)
{
    if (!_provider)
        return;
    QVector<double> numbers = _minimums;
    for (const double number : qAsConst(_maximums)) {
        if (!numbers.contains(number))
            numbers.append(number);
    }

    QStringList added;
    QStringList updated;
    QStringList failed;
    for (const double number : qAsConst(numbers)) {
        // A number the new set lacks has no limits to take over; the stored
        // parameter keeps its values.
        if (!parameters.exists(number))
            continue;
        const ParameterDescriptor fresh = parameters.get(number);
        QSharedPointer<ParameterDescriptor> stored = _provider->parameter(number);
        const QString numberText = QString::number(number, 'g', 6);
        if (!qFuzzyCompare(stored->getNo(), number)) {
            if (_provider->save(QSharedPointer<ParameterDescriptor>::create(fresh)))
                added.append(numberText);
            else
                failed.append(numberText);
            continue;
        }
        if (_minimums.contains(number)) {
            stored->setValueMin(fresh.getValueMinAsPrimitiveType());
            if (stored->getValueAsPrimitiveType() < fresh.getValueMinAsPrimitiveType())
                stored->setValue(fresh.getValueMinAsPrimitiveType());
        }
        if (_maximums.contains(number)) {
            stored->setValueMax(fresh.getValueMaxAsPrimitiveType());
            if (stored->getValueAsPrimitiveType() > fresh.getValueMaxAsPrimitiveType())
                stored->setValue(fresh.getValueMaxAsPrimitiveType());
        }
        if (_provider->save(stored))
            updated.append(numberText);
        else
            failed.append(numberText);
    }

    if (added.isEmpty() && updated.isEmpty() && failed.isEmpty())
        return;
    _provider->setLanguageResources();
    QString message;
    if (!added.isEmpty())
        message += tr("The following parameters are getting added: \n")
                   + added.join(QStringLiteral(", ")) + QStringLiteral("\n");
    if (!updated.isEmpty())
        message += tr("The following parameters are getting updated: \n")
                   + updated.join(QStringLiteral(", "));
    if (!failed.isEmpty()) {
        logging::LogfileLogger::log(QStringLiteral("Parameters could not be saved: ")
                                        + failed.join(QStringLiteral(", ")),
                                    logging::LogLevel::ERROR, true);
        if (!message.isEmpty() && !message.endsWith(QLatin1Char('\n')))
            message += QLatin1Char('\n');
        message += tr("The following parameters could not be saved: \n") + failed.join(QStringLiteral(", "));
    }
    ConfirmationDialog::message(message);
}
