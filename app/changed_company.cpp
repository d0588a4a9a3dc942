#include "app/changed_company.h"

#include <stdexcept>

ChangedCompany::ChangedCompany(const std::filesystem::path& file) : m_File(file)
{
    if (m_File.IsReadOnly())
        throw std::runtime_error("The company file " + Util::QuotedPath(file) +
                                 " is read-only, so nothing was changed.");
}
