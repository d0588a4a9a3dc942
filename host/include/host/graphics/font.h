#pragma once

#include "host/base/color.h"
#include "host/base/text.h"

#include <array>
#include <cstdint>
#include <span>

/// Describes a font.
struct LOGFONTA
{
    static constexpr std::int32_t kNormalWeight = 400;
    static constexpr std::int32_t kBoldWeight = 700;
    /// The longest face name that is stored, in bytes.
    static constexpr std::size_t kMaxFaceName = 31;

    /// Minus the size in points; old records hold a positive line height.
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    Util::TString faceName;

    bool operator==(const LOGFONTA&) const = default;
};

/// A font with its colour. It is a plain value: whoever draws with it makes and keeps what that takes.
struct VTFontTAG
{
    LOGFONTA lfFont;
    GlueColorTag color;

    bool operator==(const VTFontTAG&) const = default;
};

/// The size of a font as it is stored.
constexpr std::size_t kDiskFontSize = 54;
using DiskFont = std::array<std::uint8_t, kDiskFontSize>;

/// The stored form of a font.
DiskFont FontToDisk(const VTFontTAG& font);

/// The font of a stored form.
VTFontTAG FontFromDisk(std::span<const std::uint8_t, kDiskFontSize> stored);

/// Whether a family of exactly this name is installed, or one of the same metrics stands in for it.
bool IsFontFamilyInstalled(std::string_view faceName);
