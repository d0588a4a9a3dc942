#pragma once

#include "host/base/resources.h"

/// The text of one section of a resource file, not yet parsed.
struct ResourceSection
{
    Util::TString type;
    int id = 0;
    Util::TString file;
    /// The number of the line that `body` starts on.
    int firstLine = 0;
    Util::TString body;
};

/// Cuts a resource file into its sections.
std::vector<ResourceSection> SplitSections(std::string_view content, const Util::TString& file);

/// Appends the section's rows.
void ParseRows(const ResourceSection& section, Resource& rows);
