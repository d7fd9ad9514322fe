#include "core/xmlformatter.h"

namespace utils {

QString XmlFormatter::out(double value)
{
    return QString::number(value, 'f', 5);
}

} // namespace utils
