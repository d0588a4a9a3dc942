// A template file, with its pictures.
#include "fuzz/fuzz_target.h"

#include "host/company/external_files.h"
#include "host/company/template_file.h"
#include "support/pictures.h"
#include "support/style_fixture.h"

// Writes the input to the scratch file, opens it as a template database and imports it with its
// pictures into a new style. The seeds are real exports of three kinds, each with a logo, read
// back from that same scratch file.
std::vector<std::string> MakeSeeds()
{
    std::vector<std::string> seeds;
    WritePicture("seed.png", 8, 8);
    for (const CustomFormType kind :
         {CustomFormType::Invoice, CustomFormType::Statement, CustomFormType::BillPayment}) {
        const StylePtr style = NewTemplate(kind);
        style->AddLogo("seed.png", *style->GetFieldManager().GetFieldAs<FormLogoField>(style->GetLogoFieldID()), false);
        MarkAsDesigned(*style);
        style->Export(ScratchFile());
        seeds.push_back(ContentOf(ScratchFile()));
    }
    return seeds;
}

void ReadInput(std::string_view input)
{
    constexpr int kWithPictures = 1;
    // Pictures that an earlier input imported would otherwise still be there and make the result
    // depend on the order of inputs.
    std::filesystem::remove_all(CExternalFiles::GetDirectory(ExternalDirectory::Pictures));

    const std::filesystem::path file = AsFile(input);
    const auto database = IDBManager::Open(file);
    const auto header = database ? database->ReadHeader() : std::nullopt;
    // The header is read first because the style has to be made for its kind before it can import.
    const StylePtr style = header ? MakeStyle(header->kind, nullptr) : nullptr;
    if (style && style->Import(file, kWithPictures))
        UseTemplate(*style);
}
