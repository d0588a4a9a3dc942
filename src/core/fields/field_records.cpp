// The stored form of fields. The field part of a template record holds one record per field, tagged with its
// identifier; that holds the base record and then the record of the field's kind, if it has one.

#include "core/fields/disclosure_fields.h"
#include "core/fields/form_field_manager.h"
#include "core/style_storage.h"
#include "host/base/log.h"
#include "host/base/messages.h"
#include "host/base/resources.h"
#include "host/base/tagged_buffer.h"
#include "host/company/upgrade.h"

namespace {

constexpr int kFieldRecordError = 1467;
constexpr std::int16_t kOuterVersion = 0;
constexpr std::int16_t kFirstVersion = 0;
constexpr std::size_t kUnlimited = SerializedRecordBuffer::kUnlimited;

/// One kind of inner record. Releases have written the versions from 0 up to `version`.
struct InnerRecord
{
    std::string_view name;
    std::int16_t tag;
    std::int16_t version;
    std::size_t capacity;
    std::size_t firstVersionCapacity;
};

constexpr InnerRecord kBaseRecord{"FORMFIELDID_FORMFIELD", 0, 1, 30000, 210};
constexpr InnerRecord kColumnRecord{"FORMFIELDID_FORMCOLUMNFIELD", 2, 1, 11, 8};
constexpr InnerRecord kLogoRecord{"FORMFIELDID_FORMLOGOFIELD", 3, 1, kUnlimited, 261};
constexpr InnerRecord kStaticTextRecord{"FORMFIELDID_FORMSTATICTEXTFOOTERFIELD", 4, 1, kUnlimited, 1001};
constexpr InnerRecord kImageRecord{"FORMFIELDID_FORMIMAGEFIELD", 5, 0, kUnlimited, kUnlimited};
constexpr InnerRecord kTextRecord{"FORMFIELDID_FORMTEXTFIELD", 6, 0, kUnlimited, kUnlimited};

constexpr std::uint8_t kLockedBit = 1;
constexpr std::uint8_t kOnScreenBit = 2;
constexpr std::uint8_t kVisibleBit = 4;

constexpr std::size_t kMaxOldTitle = 55;

bool CheckVersion(const UTag& tag, std::int16_t latest)
{
    const bool known = tag.version >= kFirstVersion && tag.version <= latest;
    if (!known)
        ErrorHandler(kFieldRecordError, kUnreadableRecordMessage, AbortType::Operation);
    return known;
}

template <typename Fill>
bool WriteInner(UTagBufWriter& writer, const InnerRecord& record, Fill fill)
{
    SerializedRecordBuffer body(record.capacity);
    fill(body);
    return writer.AddRecord({record.tag, record.version}, body);
}

/// Hands `parse` the next record's body and whether it is of the first version.
template <typename Parse>
bool ReadInner(UTagBufReader& reader, const InnerRecord& record, Parse parse)
{
    UTag tag;
    if (!reader.GetNextTag(tag))
        return false;
    if (tag.tag != record.tag)
        return Util::Ops::Verify(false, "tag.GetTag() == " + Util::TString(record.name));
    if (!CheckVersion(tag, record.version))
        return false;

    const bool firstVersion = tag.version == kFirstVersion;
    SerializedRecordBuffer body(firstVersion ? record.firstVersionCapacity : record.capacity);
    if (!reader.GetNextRecord(body))
        return false;
    parse(body, firstVersion);
    return body.Good();
}

Util::TString ReadZeroEndedText(SerializedRecordBuffer& body)
{
    Util::TString text;
    char character = 0;
    for (body >> character; character != 0; body >> character)
        text += character;
    return text;
}

bool WriteTextRecord(UTagBufWriter& writer, const InnerRecord& record, const Util::TString& text)
{
    return WriteInner(writer, record, [&](SerializedRecordBuffer& body) { body << text; });
}

bool ReadTextRecord(UTagBufReader& reader, const InnerRecord& record, Util::TString& text)
{
    return ReadInner(reader, record, [&](SerializedRecordBuffer& body, bool firstVersion) {
        if (firstVersion)
            text = ReadZeroEndedText(body);
        else
            body >> text;
    });
}

BalType ReadOldWidth(SerializedRecordBuffer& body)
{
    std::int16_t shortPart = 0;
    std::uint32_t longPart = 0;
    body >> shortPart >> longPart;
    return BalType::FromLegacy6Bytes(shortPart, longPart);
}

const InnerRecord& ItemRecordOf(const FormItemListField& field)
{
    return field.GetDataType() == CF_DATA_TYPE::Image ? kImageRecord : kTextRecord;
}

/// The payment receipt gives these fields identifiers of its own; they are the only texts that stay hidden on print.
bool BelongsToDisclosurePage(const FormField& field)
{
    return IsDisclosureField(field.GetID()) || (field.GetHideOnPrint() && dynamic_cast<const FormTextField*>(&field));
}

} // namespace

bool FormFieldManager::Write(UTagBufWriter& writer)
{
    for (FormField* field : GetFields())
        field->BeforeWrite();

    UTagBufWriter records;
    for (const FormField* field : GetFields())
        if (!BelongsToDisclosurePage(*field) && !field->Write(records))
            return false;
    return writer.AddRecord({STYLESTORAGE_FORMFIELDS, kOuterVersion}, records);
}

bool FormFieldManager::Read(UTagBufReader& reader, const UTag& tag, bool quiet)
{
    UTagBufReader records;
    if (!Util::Ops::Verify(tag.tag == STYLESTORAGE_FORMFIELDS, "uTag.GetTag() == STYLESTORAGE_FORMFIELDS") ||
        !CheckVersion(tag, kOuterVersion) || !reader.GetNextRecord(records))
        return false;

    m_ProblemFieldCount = 0;
    for (UTag fieldTag; records.GetNextTag(fieldTag);) {
        FormField* field = GetFieldByID(static_cast<STYLE_FIELDS>(fieldTag.tag));
        if (!field)
            ++m_ProblemFieldCount;
        else if (!field->Read(records, fieldTag))
            return false;
    }
    if (records.IsDamaged())
        return false;
    if (m_ProblemFieldCount > 0 && !UpdatingDataFile())
        ReportProblemFields(quiet);
    return true;
}

void FormFieldManager::ReportProblemFields(bool quiet) const
{
    constexpr int kWarnings = 2000;
    constexpr int kUnknownFields = 774;
    constexpr int kUpgradeTexts = 2600;
    constexpr int kUpgradeTitle = 10044;
    constexpr int kUpgradeHeading = 10045;
    constexpr int kUpgradeUnknownFields = 10046;

    const Util::TString count = std::to_string(m_ProblemFieldCount);
    if (IsUpgradeFlowOn()) {
        CUpgradeWizardWarning::Show(
            {.title = HostString(kUpgradeTexts, kUpgradeTitle),
             .heading = HostString(kUpgradeTexts, kUpgradeHeading),
             .text = Util::Substitute(HostString(kUpgradeTexts, kUpgradeUnknownFields), {count}),
             .button = "Ok"});
    } else if (!quiet) {
        VTWarnMsgO(Util::Substitute(HostString(kWarnings, kUnknownFields), {count}));
    }
}

bool FormField::Write(UTagBufWriter& writer) const
{
    UTagBufWriter inner;
    return InternalWrite(inner) && writer.AddRecord({static_cast<std::int16_t>(m_ID), kOuterVersion}, inner);
}

bool FormField::Read(UTagBufReader& reader, const UTag& tag)
{
    UTagBufReader inner;
    return Util::Ops::Verify(tag.tag == m_ID, "uTag.GetTag() == GetID()") && CheckVersion(tag, kOuterVersion) &&
           reader.GetNextRecord(inner) && InternalRead(inner);
}

std::uint8_t FormField::GetStateBits() const
{
    return (m_Locked ? kLockedBit : 0) | (m_OnScreen ? kOnScreenBit : 0) | (m_Visible ? kVisibleBit : 0);
}

void FormField::SetStateBits(std::uint32_t bits)
{
    m_Locked = (bits & kLockedBit) != 0;
    m_OnScreen = (bits & kOnScreenBit) != 0;
    m_Visible = (bits & kVisibleBit) != 0;
}

bool FormField::InternalWrite(UTagBufWriter& writer) const
{
    return WriteInner(writer, kBaseRecord, [this](SerializedRecordBuffer& body) {
        body << GetStateBits() << static_cast<std::uint8_t>(GetNumberOfLabelFields())
             << static_cast<std::uint8_t>(GetNumberOfDataFields());
        if (UsesLabel())
            for (const Entry& label : m_Labels.entries)
                label.attributes.Write(body << label.title);
        if (m_Labels.entries.empty())
            body << m_ScreenTitle;
        if (UsesData())
            for (const Entry& data : m_Data.entries)
                data.attributes.Write(body);
    });
}

bool FormField::InternalRead(UTagBufReader& reader)
{
    RemoveAllFields();
    return ReadInner(reader, kBaseRecord, [this](SerializedRecordBuffer& body, bool firstVersion) {
        if (firstVersion)
            ReadOldBody(body);
        else
            ReadCurrentBody(body);
    });
}

void FormField::ReadCurrentBody(SerializedRecordBuffer& body)
{
    std::uint8_t state = 0;
    std::uint8_t labelCount = 0;
    std::uint8_t dataCount = 0;
    body >> state >> labelCount >> dataCount;
    SetStateBits(state);

    for (int index = 0; UsesLabel() && index < labelCount; ++index) {
        Entry label;
        label.attributes = CPrintResInfo::Read(body >> label.title);
        if (!body.Good())
            return;
        if (index == 0)
            m_ScreenTitle = label.title;
        m_Labels.entries.push_back(std::move(label));
    }
    if (labelCount == 0)
        body >> m_ScreenTitle;

    for (int index = 0; UsesData() && index < dataCount; ++index) {
        CPrintResInfo attributes = CPrintResInfo::Read(body);
        if (!body.Good())
            return;
        if (attributes.GetLayer() == 0)
            attributes.SetLayer(kDefaultLayer);
        m_Data.entries.push_back({{}, attributes});
    }
}

void FormField::ReadOldBody(SerializedRecordBuffer& body)
{
    std::int16_t printed = 0;
    std::int16_t onScreen = 0;
    std::uint32_t state = 0;
    body >> printed >> onScreen;
    const Util::TString title = ReadZeroEndedText(body);
    const CPrintResInfo label = CPrintResInfo::ReadOldLayout(body);
    const CPrintResInfo data = CPrintResInfo::ReadOldLayout(body);
    if (!(body >> state).Good())
        return;

    SetStateBits(state);
    m_OnScreen = onScreen != 0;
    m_ScreenTitle = Util::CutToBytes(title, kMaxOldTitle);
    if (printed != 0 && UsesLabel())
        m_Labels.entries.push_back({m_ScreenTitle, label});
    if (printed != 0 && UsesData())
        m_Data.entries.push_back({{}, data});
}

bool FormColumnField::InternalWrite(UTagBufWriter& writer) const
{
    return FormField::InternalWrite(writer) &&
           WriteInner(writer, kColumnRecord, [this](SerializedRecordBuffer& body) { body << m_Order << m_Width; });
}

bool FormColumnField::InternalRead(UTagBufReader& reader)
{
    return FormField::InternalRead(reader) &&
           ReadInner(reader, kColumnRecord, [this](SerializedRecordBuffer& body, bool firstVersion) {
               body >> m_Order;
               if (firstVersion)
                   m_Width = ReadOldWidth(body);
               else
                   body >> m_Width;
               if (!IsPossibleWidth(m_Width))
                   m_Width = m_DefaultWidth;
           });
}

bool FormLogoField::InternalWrite(UTagBufWriter& writer) const
{
    return FormField::InternalWrite(writer) && WriteTextRecord(writer, kLogoRecord, m_FileName);
}

bool FormLogoField::InternalRead(UTagBufReader& reader)
{
    return FormField::InternalRead(reader) && ReadTextRecord(reader, kLogoRecord, m_FileName);
}

bool FormStaticTextFooterField::InternalWrite(UTagBufWriter& writer) const
{
    return FormField::InternalWrite(writer) && WriteTextRecord(writer, kStaticTextRecord, m_StaticText);
}

bool FormStaticTextFooterField::InternalRead(UTagBufReader& reader)
{
    return FormField::InternalRead(reader) && ReadTextRecord(reader, kStaticTextRecord, m_StaticText);
}

bool FormItemListField::InternalWrite(UTagBufWriter& writer) const
{
    const auto writeTexts = [this](SerializedRecordBuffer& body) {
        for (int index = 0; index < GetNumberOfDataFields(); ++index)
            body << GetTitle(index);
    };
    return FormField::InternalWrite(writer) &&
           (GetNumberOfDataFields() == 0 || WriteInner(writer, ItemRecordOf(*this), writeTexts));
}

bool FormItemListField::InternalRead(UTagBufReader& reader)
{
    const auto readTexts = [this](SerializedRecordBuffer& body, bool) {
        for (int index = 0; index < GetNumberOfDataFields(); ++index)
            body >> FindEntry(EntrySide::Data, index)->title;
    };
    return FormField::InternalRead(reader) &&
           (GetNumberOfDataFields() == 0 || ReadInner(reader, ItemRecordOf(*this), readTexts));
}
