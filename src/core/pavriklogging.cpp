#include "core/pavriklogging.h"

const QLoggingCategory &pavrik()
{
    static const QLoggingCategory category("Pavrik");
    return category;
}
