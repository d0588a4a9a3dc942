// A kind's byte, and a template in format 54.
#include "fuzz/fuzz_target.h"

#include "core/fields/old_record.h"
#include "core/form_style.h"
#include "host/company/company_file.h"
#include "host/company/upgrade.h"

// Reads the input as a kind byte followed by the raw bytes of a CustomStyleTag54, and has a style
// with complete defaults create a record from them. When that yields a record, the style goes on
// to UseTemplate.
std::vector<std::string> MakeSeeds()
{
    std::vector<std::string> seeds;
    for (char kind = 0; kind < kKindCount; ++kind)
        for (const char filling : {'\0', '\1', 'o'})
            seeds.push_back(kind + std::string(sizeof(CustomStyleTag54), filling));
    return seeds;
}

void ReadInput(std::string_view input)
{
    const DataFileUpdateScope updating;
    const DatabaseTransaction neverCommitted;
    const StylePtr style = MakeStyle(TakeKind(input), nullptr);
    // Starts at zero because copy takes at most sizeof old bytes: a shorter input leaves the rest
    // zero, a longer one is cut.
    CustomStyleTag54 old{};
    input.copy(reinterpret_cast<char*>(&old), sizeof old);
    style->m_GetDefaults(StyleGetDefaultOption::Complete);
    if (style->CreateRecordFrom54(old) != kNoRecord)
        UseTemplate(*style);
}
