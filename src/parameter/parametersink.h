#pragma once

#include <functional>

class ParameterDescriptor;

/**
 * Where a saved parameter goes beyond its store: to the machine. The machine
 * link sits above the parameters, so it installs the receiver at start-up
 * (machine::installParameterSink()); without one a saved parameter stays in
 * the store only.
 *
 * GUI thread only.
 */
class ParameterSink
{
public:
    ParameterSink() = delete;

    using Receiver = std::function<void(const ParameterDescriptor &parameter)>;

    static void send(const ParameterDescriptor &parameter);
    static void setReceiver(Receiver receiver);
};
