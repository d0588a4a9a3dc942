// The procedures of the three customization windows. Each hands its events to the template that is the window's
// reference value, and answers 0 without one.
#pragma once

#include "host/windows/form_events.h"

#include <string_view>

/// The procedure of the template's own tabbed window.
long long StyleSetupProcShell(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                              long long value2);
/// The procedure of the basic customization window.
long long BasicCustomizationProcWrapper(FormWinTag* window, FormEvent event, FormObjTag* object, short id,
                                        long long value1, long long value2);
/// The procedure of the additional customization window.
long long AdvancedCustomizationProcWrapper(FormWinTag* window, FormEvent event, FormObjTag* object, short id,
                                           long long value1, long long value2);

/// The names under which customization is entered; case does not matter.
namespace CustomizeEntry {
constexpr std::string_view kBasic = "BasicCustomization";
constexpr std::string_view kTemplateSelection = "TemplateSelection";
constexpr std::string_view kHeader = "AdvancedHeader";
constexpr std::string_view kBody = "AdvancedBody";
constexpr std::string_view kFooter = "AdvancedFooter";
constexpr std::string_view kFormat = "AdvancedFormat";
constexpr std::string_view kLayoutDesigner = "LayoutDesigner";
} // namespace CustomizeEntry

/// Shows the template's name, in bold, in the basic or the additional window.
void ShowTemplateName(FormWinTag* window);
