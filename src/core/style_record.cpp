// A template in the company file: its element of the template list, and the record that the element names.
#include "core/form_style.h"

#include "core/style_errors.h"
#include "core/style_storage.h"
#include "host/base/clock.h"
#include "host/base/resources.h"
#include "host/base/scope.h"
#include "host/base/tagged_buffer.h"
#include "host/company/company_file.h"
#include "host/company/problem_checkpoint.h"
#include "host/company/records.h"

namespace {

// Written with every style info part. When it is raised, older records that need changing get a
// row in kUpdates whose upTo is the version before.
constexpr std::int16_t kRecordVersion = 9;
/// No update leads on from this version.
constexpr std::int16_t kAbandonedVersion = 2;

/// Windows that follow one another each read the template, so a read this soon after another is skipped.
constexpr std::uint32_t kFreshMilliseconds = 1500;

constexpr int kLogTextList = 8000;
constexpr int kUnreadableTemplateText = 227;

struct RecordUpdate
{
    /// The newest version that needs the update.
    std::int16_t upTo;
    void (CFormStyle::*run)(UTagBufReader&, const UTag&);
};

// Rows must stay in rising order, because each update may build on what the earlier ones did.
constexpr RecordUpdate kUpdates[] = {
    {0, &CFormStyle::MarrowbyUpdate},      {1, &CFormStyle::CastrelStyleUpdate}, {3, &CFormStyle::PelornStyleUpdate},
    {4, &CFormStyle::MordaneStyleUpdate},  {5, &CFormStyle::TivaneStyleUpdate},  {6, &CFormStyle::TivaneMRStyleUpdate},
    {7, &CFormStyle::PriorQtyFieldUpdate}, {8, &CFormStyle::VarnickStyleUpdate},
};

DBRecord TemplateRecord(RecNum number)
{
    return {DBRecordType::Template, number};
}

/// The number after the last one in use; none when the database cannot tell.
RecNum NextRecordNumber()
{
    RecNum last = kNoRecord;
    switch (DBKey(DBRecordType::Template).Last(last)) {
    case DBStatus::Found:
        return last + 1;
    case DBStatus::NoRecord:
        return 1;
    // An error must not pass for an empty table, since number 1 could then be written over an
    // existing record.
    case DBStatus::Error:
        break;
    }
    return kNoRecord;
}

} // namespace

// Settles which element of the list is meant, then reads its record or, if there is no such
// element and create is set, makes a default template in memory. Returns whether a template is
// loaded.
bool CFormStyle::m_Read(std::string_view name, bool create, bool stockFonts)
{
    const std::int32_t revision = m_CustomStyle.GetRevision();
    // With a valid element and create not set, the name is ignored and the current element is read
    // again.
    const bool lookUp = !m_CustomStyle.IsValid() || (create && !name.empty());
    // An empty or unknown name turns the element into a new one, which leads past the reading
    // below.
    if (lookUp && (name.empty() || !m_CustomStyle.StringToItem(name)))
        m_CustomStyle.SetRecNum(kNewRecord);
    // However recent the last read, what has been saved since would be lost by writing this template back.
    if (m_CustomStyle.GetRevision() != revision)
        ForgetLastRead();

    if (m_CustomStyle.IsNotNew()) {
        m_StyleName = m_CustomStyle.GetName();
        m_hStyleFields.isPredefined = m_CustomStyle.GetIsPredefined();
        m_hStyleFields.isHidden = m_CustomStyle.GetIsHidden();
        m_RecNum = m_CustomStyle.GetStyleRecNum();
        m_PageInfo.SetWhichPrinter(GetPrinterKind());
        return m_Loaded = ReadRecord(false);
    }

    m_RecNum = kNoRecord;
    if (create)
        MakeDefaultTemplate(stockFonts);
    return m_Loaded = create;
}

void CFormStyle::MakeDefaultTemplate(bool stockFonts)
{
    m_GetDefaults(StyleGetDefaultOption::Complete);
    {
        // The inner block ends before the rest is set, so the choice of stock fonts holds for
        // these set-ups only.
        const ScopedValue fonts(m_UseStockFonts, stockFonts);
        for (const auto setUp :
             {&CFormStyle::SetupFontTitle, &CFormStyle::SetupFontCompanyName, &CFormStyle::SetupFontCompanyAddress,
              &CFormStyle::SetupFontLabels, &CFormStyle::SetupFontData, &CFormStyle::SetupFontTotal,
              &CFormStyle::SetupFontSubtotal})
            (this->*setUp)(SETUPFONT_TYPE::Quiet);
    }
    // The template is only in memory until it is written, so it counts as changed from the start.
    m_Changed = true;
    m_hStyleFields.isPredefined = false;
    m_hStyleFields.isHidden = false;
    SetAttributesDefaults(true);
}

bool CFormStyle::ReadStoredTemplate(std::string_view name)
{
    // The user's template has to come from the company file here, even if it was read a moment
    // ago.
    ForgetLastRead();
    if (m_Read(name.empty() ? m_GetStyleName() : Util::TString(name), true, true))
        return true;
    ReportStyleError(StyleError::NotRead);
    return false;
}

bool CFormStyle::ReadRecord(bool quiet)
{
    // Zero ticks means that no read counts as recent. After a read at 10000, one at 11500 is
    // skipped and one at 11501 goes to the database. A skipped read leaves the template as it is
    // in memory, including changes not yet saved.
    if (m_LastReadTicks != 0 && m_LastReadRecNum == m_RecNum && GetTickCount() - m_LastReadTicks <= kFreshMilliseconds)
        return true;

    UTagBufReader reader;
    if (TemplateRecord(m_RecNum).Read(reader) != DBStatus::Found || !UnpackageRecord(reader, quiet))
        return false;
    // Noted only after the whole record was unpacked. UnpackageRecord clears the last read when it
    // starts, so a template that was read halfway is never taken for a fresh one.
    m_LastReadTicks = GetTickCount();
    m_LastReadRecNum = m_RecNum;
    return true;
}

bool CFormStyle::UnpackageRecord(UTagBufReader& reader, bool quiet)
{
    ForgetLastRead();

    // Each part has its position. A part of another kind in that position is passed over.
    UTag tag;
    if (!reader.GetNextTag(tag))
        return false;
    if (tag.tag == STYLESTORAGE_FORMFIELDS) {
        if (!m_FieldMgr.Read(reader, tag, quiet))
            return false;
        m_ProblemFieldCount = m_FieldMgr.GetNumProblemFields();
    }

    if (!reader.GetNextTag(tag))
        return false;
    if (tag.tag == STYLESTORAGE_FONTS && !m_FontMgr.Read(reader, tag, std::bind_front(&CFormStyle::UpdateFonts, this)))
        return false;

    if (!reader.GetNextTag(tag) || (tag.tag == STYLESTORAGE_PAGEINFO && !m_PageInfo.Read(reader, tag)))
        return false;

    // The style info has to come last, because its updates change the fields and fonts that the
    // earlier parts brought in.
    return reader.GetNextTag(tag) && (tag.tag != STYLESTORAGE_STYLEINFO || ReadStyleInfo(reader, tag));
}

bool CFormStyle::ReadStyleInfo(UTagBufReader& reader, const UTag& tag)
{
    // Runs on every way out, also when the version is refused or the body cannot be read.
    const ScopeExit cleanUp([this] {
        if (!m_KeepStoredCustomFields)
            CustomFieldCleanUp();
    });

    if (tag.version < 0 || tag.version > kRecordVersion || tag.version == kAbandonedVersion) {
        ReportStyleError(StyleError::Unusable);
        return false;
    }
    // Every row that applies is run, not just the first. A record of version 5 gets the updates up
    // to 5, 6, 7 and 8; one of version 8 gets only the last, and one of version 9 none. All run
    // before the body is taken from the reader.
    for (const RecordUpdate& update : kUpdates)
        if (tag.version <= update.upTo)
            (this->*update.run)(reader, tag);

    SerializedRecordBuffer body;
    // Read into a local first, so a body that cannot be read leaves the member unchanged.
    std::int8_t edited = 0;
    if (!reader.GetNextRecord(body) || !(body >> edited).Good())
        return false;
    m_HasBeenToLayoutEditor = edited != 0;
    m_Loaded = true;
    return true;
}

bool CFormStyle::PackageRecord(UTagBufWriter& writer)
{
    // UnpackageRecord expects the parts in exactly this order. The first that fails ends the
    // writing.
    return m_FieldMgr.Write(writer) && m_FontMgr.Write(writer) && m_PageInfo.Write(writer) && WriteStyleInfo(writer);
}

bool CFormStyle::WriteStyleInfo(UTagBufWriter& writer)
{
    SerializedRecordBuffer body;
    body << m_HasBeenToLayoutEditor;
    return writer.AddRecord({STYLESTORAGE_STYLEINFO, kRecordVersion}, body);
}

RecNum CFormStyle::WriteRecord()
{
    UTagBufWriter writer;
    if (!PackageRecord(writer))
        return kNoRecord;

    DatabaseTransaction transaction;
    // A template with a record is written over it; one without gets the next number, chosen inside
    // the transaction that also writes it. m_RecNum changes only after the commit.
    const RecNum number = m_RecNum != kNoRecord ? m_RecNum : NextRecordNumber();
    if (!transaction.IsOpen() || number == kNoRecord || !TemplateRecord(number).Write(writer) || !transaction.Commit())
        return kNoRecord;
    return m_RecNum = number;
}

// Without overwrite, or when no element has the template's name, the template goes to its own
// element. Otherwise it goes to the element of that name, with the list locked meanwhile.
bool CFormStyle::m_Write(std::string_view name, bool overwrite)
{
    if (!name.empty())
        m_SetStyleName(name);
    // The element's lock is given back on every exit, even one that the caller had taken before
    // the call.
    const ScopeExit unlock([this] { m_ReleaseStyleLock(); });

    CCustomStyle namesake;
    if (!overwrite || !namesake.StringToItem(m_StyleName))
        return (m_CustomStyle.IsWriteLocked() || m_CustomStyle.AcquireWriteLock()) && WriteToElement(m_CustomStyle);

    // The namesake can be this template's own element, so its lock is dropped before the list and
    // the namesake are locked.
    m_ReleaseStyleLock();
    const ListLockScope list(GetCustomStyleListPtr());
    if (!list.IsLocked() || !namesake.AcquireWriteLock())
        return false;
    const bool written = WriteToElement(namesake);
    // The element's lock goes before the list's, the reverse of the order in which they were taken.
    namesake.ReleaseWriteLock();
    m_ReleaseStyleLock();
    return written;
}

// Stores the record and the element together. If the template has record 12 and the element record
// 7, the template is written under a new number, 7 is deleted, and 12 stays with its own element.
// If the element already names 12, that record is written over and nothing is deleted.
bool CFormStyle::WriteToElement(const CCustomStyle& element)
{
    const RecNum ownRecord = m_RecNum;
    const RecNum oldRecord = element.GetStyleRecNum();
    // A record belongs to one element, so this template does not bring its own along to another.
    if (oldRecord != kNoRecord && oldRecord != ownRecord)
        m_RecNum = kNoRecord;

    // The changes go into a copy, and m_CustomStyle takes it over only after the commit, so a
    // failed save leaves the element in memory as it was.
    CCustomStyle saved = element;
    saved.SetName(m_StyleName);
    saved.SetStyleView(m_View);
    saved.SetIsPredefined(m_hStyleFields.isPredefined);
    saved.SetIsHidden(m_hStyleFields.isHidden);

    DatabaseTransaction transaction;
    const RecNum newRecord = transaction.IsOpen() ? WriteRecord() : kNoRecord;
    saved.SetStyleRecNum(newRecord);
    const bool replaced = oldRecord != kNoRecord && oldRecord != newRecord;
    // The order matters: the element is saved once its new record exists, and the old record goes
    // only after no element names it. A failure at any step skips the commit.
    if (newRecord == kNoRecord || !saved.Save() || (replaced && !TemplateRecord(oldRecord).Delete()) ||
        !transaction.Commit()) {
        // WriteRecord may already have put the new number into m_RecNum, which would then name a
        // record that was not kept.
        m_RecNum = ownRecord;
        return false;
    }
    m_CustomStyle = saved;
    return true;
}

// Returns true when the record is in order or has been repaired, and false when a problem remains.
bool CFormStyle::VerifyRecord(bool fix)
{
    m_RecNum = m_CustomStyle.GetStyleRecNum();
    // Without this a recent read would be accepted and the stored record not looked at.
    ForgetLastRead();
    const bool read = ReadRecord(true);
    if (read && m_ProblemFieldCount == 0)
        return true;

    if (read)
        ProblemCheckpoint::LogProblem(DataProblem::UnknownTemplateFields, m_RecNum, m_ProblemFieldCount);
    else
        Log(LogLevel::Failure,
            Util::Substitute(HostString(kLogTextList, kUnreadableTemplateText), {std::to_string(m_RecNum)}));
    if (!fix)
        return false;

    // The repair resets the whole template to its defaults, not only the unknown fields. m_RecNum
    // is still set, so the result is written over the same record and the element goes on naming
    // it.
    m_GetDefaults(StyleGetDefaultOption::Complete);
    if (WriteRecord() == kNoRecord)
        return false;
    // Only a problem that was logged at the checkpoint is reported there as fixed; an unreadable
    // record went to the log instead.
    if (read)
        ProblemCheckpoint::ProblemFixed(DataRepair::TemplateReset);
    return true;
}

short CFormStyle::GetIndexForStyleVersion(short version)
{
    constexpr short kFirstVersionIndex = 333;
    constexpr short kLaterVersionIndex = 70;
    // Any version other than 1 gets the later index, zero and negative ones included.
    return version == 1 ? kFirstVersionIndex : kLaterVersionIndex;
}
