#include "app/changed_company.h"

#include <stdexcept>

ChangedCompany::ChangedCompany(const std::filesystem::path& file) : m_File(file)
{
    if (m_File.IsReadOnly())
        throw std::runtime_error("The company file " + file.string() + " is read-only, so nothing was changed.");
}
