#pragma once

#include <QString>

namespace utils {

// Booleans in XML exchange files: written "TRUE"/"FALSE", read without regard
// to case; any other text reads as false.
class BoolValue
{
public:
    static QString asString(bool value);
    static bool asBool(const QString &text);
};

} // namespace utils
