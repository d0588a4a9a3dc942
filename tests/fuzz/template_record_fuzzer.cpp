// A kind's byte, and a template's record as the company file keeps it.
#include "fuzz/fuzz_target.h"

#include "host/base/tagged_buffer.h"
#include "support/style_fixture.h"

// Unpacks the input, a kind byte and a packaged record, into a new style and passes what is
// accepted to UseTemplate. The seeds come from the company's own templates, each giving its record
// as stored and the one packaged after MarkAsDesigned.
std::vector<std::string> MakeSeeds()
{
    std::vector<std::string> seeds;
    for (const CCustomStyle& element : ListCustomStyles()) {
        const StylePtr style = ReadTemplate(element.GetName());
        MarkAsDesigned(*style);
        UTagBufWriter designed;
        style->PackageRecord(designed);
        const Bytes stored = StoredRecord(element.GetName());
        // The byte in front is the element's kind, which TakeKind gives back unchanged as long as
        // it is below kKindCount.
        for (const ByteView record : {ByteView(stored), designed.Content()})
            seeds.push_back(static_cast<char>(element.GetStyleView()) +
                            std::string(reinterpret_cast<const char*>(record.data()), record.size()));
    }
    return seeds;
}

void ReadInput(std::string_view input)
{
    const StylePtr style = MakeStyle(TakeKind(input), nullptr);
    UTagBufReader reader(std::as_bytes(std::span(input)));
    style->GetPageInfo()->SetWhichPrinter(style->GetPrinterKind());
    if (style->UnpackageRecord(reader, false))
        UseTemplate(*style);
}
