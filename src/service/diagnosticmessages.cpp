#include "service/diagnosticmessages.h"

#include "diagnose/messagebox.h"
#include "machine/machinenodebase.h"

DiagnosticMessages::DiagnosticMessages(machine::MachineNodeBase &node, QObject *parent)
    : QObject(parent)
{
    // The twelve drive elements, in the order of their bits.
    for (quint32 bit = 1; bit <= 2048; bit <<= 1)
        _texts.insert(Element(bit), QString());
    _texts.insert(Element::GENERAL, QString());
    connect(&node, &machine::MachineNodeBase::diagnosticMessageReceived, this, &DiagnosticMessages::take);
}

DiagnosticMessages::~DiagnosticMessages() = default;

void DiagnosticMessages::take(const std::vector<int> &messages)
{
    const diagnose::MessageBox box(messages);
    QVector<Element> changedElements;
    for (auto it = _texts.begin(); it != _texts.end(); ++it) {
        const QString text = box.toString(diagnose::MessageBox::ERROR, it.key(), false, -1);
        if (text == it.value())
            continue;
        it.value() = text;
        changedElements << it.key();
    }
    if (!changedElements.isEmpty())
        emit changed(changedElements);
}
