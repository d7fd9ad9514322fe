#pragma once

#include "core/machineglobal.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

#include <vector>

namespace machine {
class MachineNodeBase;
}

/**
 * The machine's current error texts per drive element and for the machine
 * as a whole, as the diagnostics page shows them. It takes every message
 * report of the machine node it is given from its making on, so that the page, which
 * the Parameter screen makes when it is first shown, shows the messages that
 * came before it. A text stays in the language of its report.
 */
class DiagnosticMessages : public QObject
{
    Q_OBJECT

public:
    using Element = machine::MachineGlobal::ELEMENT;

    explicit DiagnosticMessages(machine::MachineNodeBase &node, QObject *parent = nullptr);
    ~DiagnosticMessages() override;

    // Every element with a text, empty while it has no message: the twelve
    // drives and GENERAL.
    const QMap<Element, QString> &texts() const { return _texts; }

public slots:
    // A report of the machine node: the message words now standing.
    void take(const std::vector<int> &messages);

signals:
    // The elements whose text the last report changed, in the order of
    // texts().
    void changed(const QVector<machine::MachineGlobal::ELEMENT> &elements);

private:
    QMap<Element, QString> _texts;
};
