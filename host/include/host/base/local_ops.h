#pragma once

#include "host/base/log.h"

namespace Util {

/// Marks the start and the end of an operation in the operations log; it is named after the function that makes it.
class [[nodiscard]] LocalOps
{
public:
    explicit LocalOps(SourceContext source = {}) : m_Source(source) { Mark("Begin "); }
    LocalOps(const LocalOps&) = delete;
    LocalOps& operator=(const LocalOps&) = delete;
    ~LocalOps() { Mark("End "); }

private:
    void Mark(const char* what) const { Log(LogLevel::Trace, TString(what) + m_Source.function, m_Source); }

    SourceContext m_Source;
};

} // namespace Util
