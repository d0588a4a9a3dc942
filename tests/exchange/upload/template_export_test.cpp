#include "core/fields/field_traits.h"
#include "core/fields/free_fields.h"
#include "core/fields/header_fields.h"
#include "core/form_style.h"
#include "exchange/upload/multipart_request.h"
#include "exchange/upload/template_export.h"
#include "host/base/files.h"
#include "host/company/external_files.h"
#include "support/company_fixture.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr FieldTraits kLogoWithoutData{.id = LOGO, .usesLabel = false, .usesData = false};
constexpr FieldTraits kPicturesWithoutData{.id = IMAGE, .usesLabel = false, .usesData = false};

/// A kind of form from outside whose fields are what a test gives it.
class BareStyle : public CFormStyle
{
public:
    int m_GetTitleID() const override { return 0; }
    DOC_TYPE m_GetDocType() const override { return GetDocType(); }
};

class TemplateExport : public CompanyFixture
{
protected:
    TemplateExport() { UseCompany(SmallCompanyData()); }

    /// The print document of the template, and the pictures that it collects.
    std::string PrintDocument(CFormStyle& style)
    {
        Util::TString print;
        Util::TString screen;
        EXPECT_EQ(CTemplateExport(&style).ExportTemplate(m_ImageIds, pictures, print, screen), kOk);
        return print;
    }

    /// Gives the template a field of that class.
    template <class Field>
    static Field& Add(CFormStyle& style)
    {
        auto field = std::make_unique<Field>();
        Field& added = *field;
        style.GetFieldManager().AddField(std::move(field));
        return added;
    }

    std::vector<Util::TString> pictures;

private:
    CTemplateExport::ImageIds m_ImageIds;
};

TEST_F(TemplateExport, AFieldThatPrintsNoDataWritesNoPictureOfItsEntries)
{
    BareStyle style;
    for (const char* name : {"logo.png", "photo.png"})
        WriteWholeFile(CExternalFiles::MakeDirectory() + name, "picture");
    FormLogoField& logo = Add<FieldOf<FormLogoField, kLogoWithoutData>>(style);
    logo.SetFileName("logo.png");
    logo.AddDataField(CPrintResInfo());
    FormImageField& images = Add<FieldOf<FormImageField, kPicturesWithoutData>>(style);
    images.AddImageField(CPrintResInfo(), "photo.png");
    ASSERT_TRUE(logo.GetIsPrinted() && images.GetIsPrinted());

    // The logo still has its element, empty.
    const std::string print = PrintDocument(style);
    EXPECT_THAT(print, HasSubstr("<logo/>"));
    EXPECT_THAT(print, Not(HasSubstr("<image")));
    EXPECT_THAT(pictures, testing::IsEmpty());
}

} // namespace
