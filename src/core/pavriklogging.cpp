/*
 * Builds the shared developer category once, on its first use.
 */
#include "core/pavriklogging.h"

#include "core/pavrikloggingcategory.h"

const QLoggingCategory &pavrik()
{
    static const QLoggingCategory category("Pavrik", logging::developerSeverity);
    return category;
}
