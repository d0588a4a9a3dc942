#pragma once

// The application's texts that the customization windows show.

/// Numbered messages.
namespace CustomizeMessage {
constexpr int kMixedFonts = 759;
constexpr int kMixedDataFonts = 760;
constexpr int kNoFontToChange = 914;
constexpr int kPredefinedTemplateTip = 2092;
constexpr int kOverlapTip = 2281;
constexpr int kCustomizeOnlineTip = 2356;
constexpr int kOfferUpload = 6523;
constexpr int kOfferCopy = 18500;
constexpr int kTemplateNotSaved = 18501;
} // namespace CustomizeMessage

/// Why an entry is refused.
namespace EntryWarning {
constexpr int kList = 2000;
constexpr int kDuplicateOrder = 600;
constexpr int kMissingOrder = 612;
constexpr int kDuplicateName = 691;
constexpr int kEmptyName = 692;
constexpr int kPredefinedName = 698;
} // namespace EntryWarning
