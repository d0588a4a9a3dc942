#include "host/base/resources.h"

#include "base/host_library.h"
#include "base/resource_parser.h"
#include "host/base/files.h"
#include "host/base/log.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMaxResourceFileSize = 16 << 20;

/// The resources of one module, each parsed when it is first asked for.
class ModuleResources
{
public:
    explicit ModuleResources(const fs::path& folder)
    {
        std::set<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".res")
                files.insert(entry.path());
        for (const fs::path& file : files) {
            const auto content = ReadWholeFile(file, kMaxResourceFileSize);
            if (!content)
                throw std::runtime_error("The resource file " + Util::QuotedPath(file) + " cannot be read.");
            for (ResourceSection& section : SplitSections(*content, file.filename()))
                m_Entries[{section.type, section.id}].unparsed.push_back(std::move(section));
        }
    }

    const Resource* Find(std::string_view type, int id)
    {
        const auto found = m_Entries.find({Util::TString(type), id});
        if (found == m_Entries.end())
            return nullptr;
        Entry& entry = found->second;
        if (!entry.unparsed.empty()) {
            Resource rows;
            for (const ResourceSection& section : entry.unparsed)
                ParseRows(section, rows);
            entry = {.rows = std::move(rows)};
        }
        return &entry.rows;
    }

    std::vector<int> List(std::string_view type) const
    {
        std::vector<int> ids;
        for (const auto& [key, entry] : m_Entries)
            if (key.first == type)
                ids.push_back(key.second);
        return ids;
    }

    const Util::TString* FindString(int list, int index)
    {
        if (!m_Strings.contains(list))
            m_Strings[list] = IndexStrings(list);
        const StringList& strings = m_Strings[list];
        const auto found = strings.find(index);
        return found == strings.end() ? nullptr : found->second;
    }

private:
    struct Entry
    {
        std::vector<ResourceSection> unparsed;
        Resource rows;
    };

    using StringList = std::map<int, const Util::TString*>;

    StringList IndexStrings(int list)
    {
        StringList strings;
        if (const Resource* rows = Find("strings", list))
            for (const ResourceRow& row : *rows)
                strings.emplace(row.Number(0), &row.Text(1));
        return strings;
    }

    std::map<std::pair<Util::TString, int>, Entry> m_Entries;
    std::map<int, StringList> m_Strings;
};

ModuleResources& ResourcesOf(HINSTANCE module)
{
    static std::map<HINSTANCE, ModuleResources> modules;
    const auto found = modules.find(module);
    if (found != modules.end())
        return found->second;
    return modules.try_emplace(module, GetResourceFolder(module->name)).first->second;
}

fs::path FindDataFolder()
{
    fs::path folder = HostLibraryFolder();

    // Beside the libraries when built; beside lib or lib/<architecture> when installed.
    for (int level = 0; level < 3; ++level, folder = folder.parent_path())
        if (fs::is_directory(folder / "share/vtstyle"))
            return folder / "share/vtstyle";
    throw std::runtime_error("The program's resources (share/vtstyle) are missing.");
}

} // namespace

fs::path GetResourceFolder(std::string_view name)
{
    static const fs::path dataFolder = FindDataFolder();
    return dataFolder / name;
}

const Resource* FindResource(HINSTANCE module, std::string_view type, int id)
{
    return ResourcesOf(module).Find(type, id);
}

std::vector<int> ListResources(HINSTANCE module, std::string_view type)
{
    return ResourcesOf(module).List(type);
}

const Util::TString& GetIndStringC(HINSTANCE module, int list, int index)
{
    static const Util::TString none;
    if (const Util::TString* text = ResourcesOf(module).FindString(list, index))
        return *text;
    Log(LogLevel::Warning, Util::Format("There is no string %d in list %d", index, list));
    return none;
}

const Util::TString& HostString(int list, int index)
{
    return GetIndStringC(GetVTWinInstance(), list, index);
}
