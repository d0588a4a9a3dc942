// A kind's byte, and a design document that is applied to a template of that kind.
#include "fuzz/fuzz_target.h"

#include "exchange/design/apply_design.h"
#include "exchange/design/design_xml_parser.h"
#include "support/design_service.h"
#include "support/pictures.h"
#include "support/style_fixture.h"

// Reads the input as a kind byte and a design document, the same shape that the seeds have, parses
// the document and applies it to the default template of that kind. Input that does not parse ends
// the run early. A template that took the design goes on to UseTemplate, so damage that applying
// left behind can show in storing, exporting or printing.
std::vector<std::string> MakeSeeds()
{
    std::vector<std::string> seeds;
    for (char kind = 0; kind < kKindCount; ++kind)
        for (const std::string& design :
             {SampleDesign("harbour.xml"), SampleDesign("ledger.xml"), DesignWith({}, kind)})
            seeds.push_back(kind + design);
    return seeds;
}

void ReadInput(std::string_view input)
{
    static const std::string picture = WritePicture("downloaded.png", 8, 8).filename();

    const CustomFormType kind = TakeKind(input);
    DesignXMLParser design(AsFile(input));
    if (!design.Parse())
        return;
    // The logo and each listed image get one small local picture, written once per process, since
    // nothing here downloads them.
    design.SetLogoFilePath(picture);
    for (ImageInfo& image : design.GetImageInformationList())
        image.filePath = picture;

    const StylePtr style = ReadDefaultTemplate(kind);
    const std::vector<CFormStyle*> templates{style.get()};
    if (!Failed(ApplyDesignToTemplates(&templates, &design)))
        UseTemplate(*style);
}
