#pragma once

#include "host/base/log.h"

/// The severe failures of a template, by the number of the host's message.
enum class StyleError { NoMemory = 386, NotRead = 387, Unusable = 388, NotSaved = 18501 };

/// Tells the host's error handler, which shows the message and returns; for want of memory it ends the process.
inline void ReportStyleError(StyleError error, SourceContext source = {})
{
    constexpr int kTemplateErrorCode = 2124;
    const AbortType abort = error == StyleError::NoMemory ? AbortType::Process : AbortType::Operation;
    ErrorHandler(kTemplateErrorCode, static_cast<int>(error), abort, source);
}
