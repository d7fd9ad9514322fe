#pragma once

#include <QLoggingCategory>

namespace logging {

// The lowest message type a developer category writes unless a logging rule
// says otherwise: debug lines only in a debug build. A release build would
// write hundreds of them per job; a rule such as "machine.job.debug=true" (in
// QT_LOGGING_RULES or a qtlogging.ini) turns them on where they are wanted.
#ifdef QT_NO_DEBUG
constexpr QtMsgType developerSeverity = QtInfoMsg;
#else
constexpr QtMsgType developerSeverity = QtDebugMsg;
#endif

} // namespace logging

// Defines a developer category (an accessor `name()` for the category `text`)
// with the defaults above.
#define PAVRIK_LOGGING_CATEGORY(name, text) Q_LOGGING_CATEGORY(name, text, logging::developerSeverity)
