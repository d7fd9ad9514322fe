#pragma once

#include <QString>

namespace utils {

// How numbers are written as text into every XML exchange file: fixed notation
// with exactly five decimals, so files compare and checksum the same on every
// machine.
class XmlFormatter
{
public:
    static QString out(double value);
};

} // namespace utils
