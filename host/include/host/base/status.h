#pragma once

#include <cstdint>

/// A 32-bit status code: 0 is success and a negative one a failure.
using Result = std::int32_t;

/// The status code with these bits.
constexpr Result MakeResult(std::uint32_t bits)
{
    return static_cast<Result>(bits);
}

constexpr Result kOk = 0;
constexpr Result kNotImplemented = MakeResult(0x80004001);
constexpr Result kFailure = MakeResult(0x80004005);
constexpr Result kUnexpected = MakeResult(0x8000FFFF);
constexpr Result kInvalidArgument = MakeResult(0x80070057);
constexpr Result kMissingArgument = MakeResult(0x8004052C);

/// Whether the code is a failure.
constexpr bool Failed(Result code)
{
    return code < 0;
}

namespace Util {

/// The outcome of a host operation that can fail.
class Status
{
public:
    constexpr Status() = default;
    constexpr explicit Status(Result code) : m_Code(code) {}

    /// The status of an operation that succeeded.
    static constexpr Status GetSucceeded() { return {}; }

    /// Whether the status tells of success or of failure, and its code.
    constexpr bool Succeeded() const { return m_Code >= 0; }
    constexpr bool Failed() const { return m_Code < 0; }
    constexpr Result Code() const { return m_Code; }

    bool operator==(const Status&) const = default;

private:
    Result m_Code = kOk;
};

} // namespace Util
