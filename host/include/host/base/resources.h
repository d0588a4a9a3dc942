#pragma once

#include "host/base/handles.h"
#include "host/base/text.h"

#include <filesystem>
#include <optional>
#include <vector>

// A module's resources are sections of the *.res text files in and below its folder:
//
//     # A comment.
//     [strings 9950]
//     1  "Date"
//     2  "Two\nlines, with a \"quote\""
//        + " and continued."
//
// A section is a type, an id, and rows of cells. A cell is a bare word, a quoted text (escapes \n \r \t \" \\), or
// key=word or key="text", which is an attribute of its row. A line that starts with + continues the row before it, and
// its first text is joined to that row's last. Sections of one type and id in several files make one resource. A
// resource that is malformed throws std::runtime_error, naming file and line.

/// One row of a resource.
struct ResourceRow
{
    std::vector<Util::TString> cells;
    std::vector<std::pair<Util::TString, Util::TString>> attributes;
    /// "file:line", for error messages.
    Util::TString origin;

    /// The cell's text.
    const Util::TString& Text(std::size_t cell) const;
    /// The cell as a decimal or 0x number.
    int Number(std::size_t cell) const;
    /// Whether some cell is this word.
    bool Has(std::string_view word) const;
    /// The attribute's text.
    std::optional<Util::TString> Attribute(std::string_view key) const;
    /// The attribute as a number, or `absent`.
    int NumberAttribute(std::string_view key, int absent = 0) const;
    /// Throws the error for a row that its reader cannot use.
    [[noreturn]] void Reject(std::string_view reason) const;
};

using Resource = std::vector<ResourceRow>;

/// The rows of a resource, which live as long as the process; null when the module has none such.
const Resource* FindResource(HINSTANCE module, std::string_view type, int id);

/// The ids of the module's resources of one type, ascending.
std::vector<int> ListResources(HINSTANCE module, std::string_view type);

/// The folder of data files with this name that is installed with the program; a module's has the module's name.
std::filesystem::path GetResourceFolder(std::string_view name);

/// Entry `index` of the module's string list; empty, and logged, when there is none.
const Util::TString& GetIndStringC(HINSTANCE module, int list, int index);

/// Entry `index` of one of the application's string lists.
const Util::TString& HostString(int list, int index);
