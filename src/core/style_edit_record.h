#pragma once

#include "host/base/text.h"

#include <array>
#include <cstddef>
#include <cstdint>

class CFormStyle;

/// The settings of a template that the customization windows edit. Controls are bound to its members by offset.
struct StyleEditTag
{
    CFormStyle* style = nullptr;
    /// The tab page that was set up last.
    std::int16_t tabID = 0;
    std::array<char, 32> name{};
    bool isPredefined = false;
    bool isHidden = false;
    /// The chosen row of "Change Font For:".
    std::int32_t fontChoice = 0;
    /// Customization was entered at the header page.
    bool headerEntry = false;

    /// The template's name, cut to its buffer when it is set.
    std::string_view Name() const { return TextOfBuffer(name); }
    void SetName(std::string_view text) { CopyToBuffer(name, text); }
};

static_assert(sizeof(StyleEditTag) == 56 && offsetof(StyleEditTag, tabID) == 8 && offsetof(StyleEditTag, name) == 10 &&
              offsetof(StyleEditTag, isPredefined) == 42 && offsetof(StyleEditTag, isHidden) == 43 &&
              offsetof(StyleEditTag, fontChoice) == 44 && offsetof(StyleEditTag, headerEntry) == 48);
