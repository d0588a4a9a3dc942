// A template on its way from one company to another: its name, its record and the pictures that it prints.
#include "host/company/template_file.h"

#include "core/form_style.h"
#include "host/base/messages.h"
#include "host/base/tagged_buffer.h"
#include "host/company/company_file.h"
#include "host/company/external_files.h"
#include "host/windows/progress.h"

#include <set>

namespace {

constexpr RecNum kNameRecord = 0;
constexpr RecNum kTemplateRecord = 1;
constexpr int kCannotReplaceMessage = 900;

template <class Field>
Field* FindPrinted(const CFormStyle& style, STYLE_FIELDS id)
{
    return style.IsFieldPrinted(id) ? style.GetFieldManager().GetFieldAs<Field>(id) : nullptr;
}

/// Hands `visit` the file name of each picture that the template prints, and takes the name that it leaves.
void VisitPictures(const CFormStyle& style, const std::function<void(Util::TString&)>& visit)
{
    if (auto* logo = FindPrinted<FormLogoField>(style, style.GetLogoFieldID())) {
        Util::TString name = logo->GetFileName();
        visit(name);
        logo->SetFileName(name);
    }
    auto* images = FindPrinted<FormImageField>(style, style.GetImageFieldID());
    for (int index = 0; images && index < images->GetNumberOfDataFields(); ++index) {
        Util::TString name = images->GetFileName(index);
        visit(name);
        images->SetFileName(name, index);
    }
}

/// A picture that is missing is left out. An image is stored even when it has the name of a logo that does not print,
/// or the file would arrive without a picture that the template prints.
bool BackUpPictures(const CFormStyle& style, IDBManager& file)
{
    std::set<Util::TString> present;
    VisitPictures(style, [&](const Util::TString& name) {
        if (const auto path = PicturePath(name); path && GFileExists(*path))
            present.insert(name);
    });
    return std::ranges::all_of(present, [&](const Util::TString& name) { return CExternalFiles(file).Backup(name); });
}

/// The name in a name record, made one that no template has; nothing when it is damaged or there is no such name.
std::optional<Util::TString> FreeNameFrom(ByteView record)
{
    SerializedRecordBuffer buffer;
    Util::TString name;
    buffer.Assign(record);
    if (!(buffer >> name).Good() || !IsFitStyleName(name))
        return std::nullopt;
    name = Util::TString(Util::CutToBytes(name, kMaxStyleNameLength));
    while (CCustomStyle::Named(name).IsValid())
        if (!CreateDuplicateName(name, kMaxStyleNameLength))
            return std::nullopt;
    return name;
}

} // namespace

bool CFormStyle::Export(const GlueFSSpecTag& file)
{
    const WaitCursor wait;
    const std::unique_ptr<IDBManager> database = IDBManager::Create();
    SerializedRecordBuffer name;
    name << m_GetStyleName();
    UTagBufWriter record;
    if (!database || !PackageRecord(record) || !database->Write(DBRecordType::Template, kNameRecord, name.Content()) ||
        !database->Write(DBRecordType::Template, kTemplateRecord, record.Content()) ||
        !BackUpPictures(*this, *database) || !database->WriteHeader({GetView()}))
        return false;

    if (database->SaveAs(file))
        return true;
    if (std::error_code error; std::filesystem::exists(file, error))
        VTWarnMsgO(kCannotReplaceMessage);
    return false;
}

bool CFormStyle::Import(const GlueFSSpecTag& file, int pictureMode)
{
    const WaitCursor wait;
    const std::unique_ptr<IDBManager> database = IDBManager::Open(file);
    if (!database)
        return false;

    Bytes content;
    if (database->Read(DBRecordType::Template, kNameRecord, content) == DBStatus::Found) {
        const std::optional<Util::TString> name = FreeNameFrom(content);
        if (!name)
            return false;
        m_StyleName = *name;
    }

    if (database->Read(DBRecordType::Template, kTemplateRecord, content) != DBStatus::Found)
        return false;
    UTagBufReader reader(content);
    m_PageInfo.SetWhichPrinter(GetPrinterKind());
    if (!UnpackageRecord(reader, false))
        return false;

    // A picture that the file holds and that cannot be stored fails the import: the template would print without it.
    bool restored = true;
    if (pictureMode > 0)
        VisitPictures(*this, [&](Util::TString& name) {
            const CExternalFiles pictures(*database);
            if (!restored || !pictures.Holds(name))
                return;
            const std::optional<Util::TString> stored = pictures.Restore(name);
            restored = stored.has_value();
            name = stored.value_or(name);
        });
    m_Changed = true;
    return restored;
}

void CFormStyle::RemoveGraphicFiles()
{
    const GlueFSSpecTag company = GetVTCurDataFSSpec();
    const auto* logo = FindPrinted<FormLogoField>(*this, GetLogoFieldID());
    if (company.empty() || !logo)
        return;
    const GlueFSSpecTag folder = company.parent_path() / ("Graphics for " + company.stem().string());
    if (const auto path = FileInFolder(folder, logo->GetFileName()))
        Util::VTDeleteFile(*path);
}
