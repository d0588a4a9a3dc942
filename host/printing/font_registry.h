#pragma once

#include "host/graphics/font.h"
#include "host/printing/custom_form.h"

#include <deque>
#include <optional>

/// The fonts that entries can name: the stock fonts, and those that were registered since the process started.
class FontRegistry
{
public:
    static FontRegistry& Instance();

    /// The number of an equal registered font, or a new one.
    CF_FONT Register(const VTFontTAG& font);
    /// The font of a number; nothing when there is none such.
    std::optional<VTFontTAG> Find(CF_FONT code) const;
    /// The font of a number; the data font when there is none such.
    const VTFontTAG& Get(CF_FONT code) const;
    /// That font as an entry of this format prints it. One that the user chose prints as it is.
    VTFontTAG AsPrinted(CF_FONT code, CF_FORMAT format) const;

private:
    FontRegistry();

    bool Has(CF_FONT code) const { return code >= 0 && static_cast<std::size_t>(code) < m_Fonts.size(); }

    std::deque<VTFontTAG> m_Fonts;
};
