/*
 * Keeps one receiver for the whole program and hands it each parameter sent.
 */
#include "parameter/parametersink.h"

namespace {

ParameterSink::Receiver &installedReceiver()
{
    // Created on first use and empty until setReceiver() fills it.
    static ParameterSink::Receiver receiver;
    return receiver;
}

} // namespace

void ParameterSink::send(const ParameterDescriptor &parameter)
{
    if (const Receiver &receiver = installedReceiver())
        receiver(parameter);
}

void ParameterSink::setReceiver(Receiver receiver)
{
    installedReceiver() = std::move(receiver);
}
