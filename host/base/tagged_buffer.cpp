#include "host/base/tagged_buffer.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t kRecordHeaderSize = 10;
constexpr std::uint16_t kReserved = 0;

} // namespace

bool SerializedRecordBuffer::Assign(ByteView content)
{
    *this = SerializedRecordBuffer(m_Capacity);
    WriteBytes(content);
    return m_Good;
}

void SerializedRecordBuffer::WriteBytes(ByteView bytes)
{
    if (bytes.size() > m_Capacity - m_Bytes.size())
        Fail();
    if (m_Good)
        m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
}

void SerializedRecordBuffer::ReadBytes(std::span<std::byte> bytes)
{
    if (bytes.size() > Remaining())
        Fail();
    if (!m_Good) {
        std::ranges::fill(bytes, std::byte{0});
        return;
    }
    std::ranges::copy(Content().subspan(m_ReadPosition, bytes.size()), bytes.begin());
    m_ReadPosition += bytes.size();
}

void SerializedRecordBuffer::WriteInteger(std::uint64_t value, std::size_t size)
{
    std::array<std::byte, sizeof value> bytes{};
    for (std::byte& byte : bytes) {
        byte = static_cast<std::byte>(value);
        value >>= 8;
    }
    WriteBytes(std::span(bytes).first(size));
}

std::uint64_t SerializedRecordBuffer::ReadInteger(std::size_t size)
{
    if (size > Remaining())
        Fail();
    if (!m_Good)
        return 0;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= std::to_integer<std::uint64_t>(m_Bytes[m_ReadPosition++]) << (8 * i);
    return value;
}

SerializedRecordBuffer& SerializedRecordBuffer::operator<<(std::string_view text)
{
    if (text.size() > std::numeric_limits<std::uint16_t>::max())
        Fail();
    *this << static_cast<std::uint16_t>(text.size());
    WriteBytes(std::as_bytes(std::span(text)));
    return *this;
}

SerializedRecordBuffer& SerializedRecordBuffer::operator>>(Util::TString& text)
{
    std::uint16_t length = 0;
    *this >> length;
    if (length > Remaining())
        Fail();
    text.resize(m_Good ? length : 0);
    ReadBytes(std::as_writable_bytes(std::span(text)));
    return *this;
}

SerializedRecordBuffer& SerializedRecordBuffer::operator<<(const GlueColorTag& color)
{
    return *this << color.red << color.green << color.blue;
}

SerializedRecordBuffer& SerializedRecordBuffer::operator>>(GlueColorTag& color)
{
    return *this >> color.red >> color.green >> color.blue;
}

SerializedRecordBuffer& SerializedRecordBuffer::operator<<(const BalType& value)
{
    return *this << value.GetMarkBits() << value.GetInternalToUInt64();
}

SerializedRecordBuffer& SerializedRecordBuffer::operator>>(BalType& value)
{
    std::uint8_t marks = 0;
    std::uint64_t internal = 0;
    *this >> marks >> internal;
    value = BalType::FromStored(marks, internal);
    return *this;
}

bool UTagBufWriter::AddRecord(const UTag& tag, const SerializedRecordBuffer& body)
{
    return body.Good() && AddRecord(tag, body.Content());
}

bool UTagBufWriter::AddRecord(const UTag& tag, const UTagBufWriter& nested)
{
    return AddRecord(tag, nested.m_Stream);
}

bool UTagBufWriter::AddRecord(const UTag& tag, ByteView body)
{
    if (body.size() > std::numeric_limits<std::uint32_t>::max())
        return false;
    m_Stream << tag.tag << tag.version << kReserved << static_cast<std::uint32_t>(body.size());
    m_Stream.WriteBytes(body);
    return m_Stream.Good();
}

void UTagBufReader::Assign(ByteView stream)
{
    Bytes copy(stream.begin(), stream.end());
    *this = UTagBufReader();
    m_Stream = std::move(copy);
}

bool UTagBufReader::GetNextTag(UTag& tag)
{
    m_BodyPending = false;
    const ByteView rest = Content().subspan(m_NextRecord);
    if (rest.empty())
        return false;

    SerializedRecordBuffer header;
    header.Assign(rest.first(std::min(rest.size(), kRecordHeaderSize)));
    UTag next;
    std::uint16_t reserved = 0;
    std::uint32_t length = 0;
    header >> next.tag >> next.version >> reserved >> length;
    m_Damaged = !header.Good() || length > rest.size() - kRecordHeaderSize;
    if (m_Damaged)
        return false;

    tag = next;
    m_BodyStart = m_NextRecord + kRecordHeaderSize;
    m_NextRecord = m_BodyStart + length;
    m_BodyPending = true;
    return true;
}

std::optional<ByteView> UTagBufReader::TakeBody()
{
    if (!m_BodyPending)
        return std::nullopt;
    m_BodyPending = false;
    return Content().subspan(m_BodyStart, m_NextRecord - m_BodyStart);
}

bool UTagBufReader::GetNextRecord(SerializedRecordBuffer& body)
{
    const auto bytes = TakeBody();
    return bytes && body.Assign(*bytes);
}

bool UTagBufReader::GetNextRecord(UTagBufReader& nested)
{
    const auto bytes = TakeBody();
    if (bytes)
        nested.Assign(*bytes);
    return bytes.has_value();
}
