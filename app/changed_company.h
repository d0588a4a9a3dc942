#pragma once

#include "host/company/company_file.h"

/// The company file of a command that changes it. One that cannot be written is refused before anything is done.
class ChangedCompany
{
public:
    explicit ChangedCompany(const std::filesystem::path& file);

private:
    VTCompanyFile m_File;
};
