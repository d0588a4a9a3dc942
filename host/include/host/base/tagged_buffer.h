#pragma once

#include "host/base/color.h"
#include "host/base/decimal.h"
#include "host/base/memory.h"
#include "host/base/text.h"

#include <concepts>
#include <cstdint>
#include <limits>

/// Says what a record of a tagged stream is.
struct UTag
{
    std::int16_t tag = 0;
    std::int16_t version = 0;
};

/// The body of a record: values one after the other, little-endian. A write past the capacity or a read past the end
/// puts the buffer into its failure state, in which it takes nothing and gives zeros.
///
/// A text is its 16-bit length and its bytes, a colour its three components, a decimal its mark byte and 64 bits.
class SerializedRecordBuffer
{
public:
    static constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

    explicit SerializedRecordBuffer(std::size_t capacity = kUnlimited) : m_Capacity(capacity) {}

    /// Whether every read and write so far succeeded.
    bool Good() const { return m_Good; }
    /// Enters the failure state.
    void Fail() { m_Good = false; }
    /// The bytes written, and how many there are.
    ByteView Content() const { return m_Bytes; }
    std::size_t Size() const { return m_Bytes.size(); }
    /// The bytes not yet read.
    std::size_t Remaining() const { return m_Bytes.size() - m_ReadPosition; }
    /// Replaces the content and starts reading at its first byte; fails when it is over the capacity.
    bool Assign(ByteView content);

    /// Appends the bytes, or reads as many as the span holds.
    void WriteBytes(ByteView bytes);
    void ReadBytes(std::span<std::byte> bytes);

    /// Integers, flags and enumerations take the size of their type.
    template <typename T>
    requires std::integral<T> || std::is_enum_v<T> SerializedRecordBuffer& operator<<(T value)
    {
        WriteInteger(static_cast<std::uint64_t>(value), sizeof(T));
        return *this;
    }

    template <typename T>
    requires std::integral<T> || std::is_enum_v<T> SerializedRecordBuffer& operator>>(T& value)
    {
        value = static_cast<T>(ReadInteger(sizeof(T)));
        return *this;
    }

    /// Texts, colours and decimals in their stored forms.
    SerializedRecordBuffer& operator<<(std::string_view text);
    SerializedRecordBuffer& operator>>(Util::TString& text);
    SerializedRecordBuffer& operator<<(const GlueColorTag& color);
    SerializedRecordBuffer& operator>>(GlueColorTag& color);
    SerializedRecordBuffer& operator<<(const BalType& value);
    SerializedRecordBuffer& operator>>(BalType& value);

private:
    void WriteInteger(std::uint64_t value, std::size_t size);
    std::uint64_t ReadInteger(std::size_t size);

    Bytes m_Bytes;
    std::size_t m_Capacity;
    std::size_t m_ReadPosition = 0;
    bool m_Good = true;
};

/// Packs a tagged stream. Each record is its tag, its version, two zero bytes, its body's 32-bit length and its body.
class UTagBufWriter
{
public:
    /// Appends a record; false, adding nothing, for a body in the failure state.
    bool AddRecord(const UTag& tag, const SerializedRecordBuffer& body);
    /// Appends a record whose body is a stream.
    bool AddRecord(const UTag& tag, const UTagBufWriter& nested);
    /// Appends a record with these bytes.
    bool AddRecord(const UTag& tag, ByteView body);

    /// The records appended so far.
    ByteView Content() const { return m_Stream.Content(); }

private:
    SerializedRecordBuffer m_Stream;
};

/// Reads a tagged stream, whatever its bytes are.
class UTagBufReader
{
public:
    UTagBufReader() = default;
    explicit UTagBufReader(ByteView stream) { Assign(stream); }

    /// Takes a copy of the stream and starts at its first record.
    void Assign(ByteView stream);

    /// Moves to the next record, past a body that was not read; false at the end and for a record that is cut.
    bool GetNextTag(UTag& tag);
    /// Gives the current record's body, once.
    bool GetNextRecord(SerializedRecordBuffer& body);
    bool GetNextRecord(UTagBufReader& nested);

    /// Whether GetNextTag met a record that is cut, rather than the stream's end.
    bool IsDamaged() const { return m_Damaged; }
    ByteView Content() const { return m_Stream; }

private:
    std::optional<ByteView> TakeBody();

    Bytes m_Stream;
    std::size_t m_BodyStart = 0;
    std::size_t m_NextRecord = 0;
    bool m_BodyPending = false;
    bool m_Damaged = false;
};
