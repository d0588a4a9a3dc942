#pragma once

#include "host/base/resources.h"

/// The data file of the sample company.
inline std::filesystem::path SampleDataFile()
{
    return GetResourceFolder("sample") / "company.json";
}
