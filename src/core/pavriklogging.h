#pragma once

#include <QLoggingCategory>

// The application's developer channel ("Pavrik"). The operator log for service
// staff is logging::LogfileLogger.
const QLoggingCategory &pavrik();
