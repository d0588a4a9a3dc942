// The standard dialogs for picking a file or a colour.
#pragma once

#include "host/base/color.h"
#include "host/base/handles.h"

#include <optional>
#include <string>
#include <string_view>

/// What a file dialog offers.
struct FileDialogSpec
{
    HWND owner = nullptr;
    std::string title;
    std::string filterName; ///< Such as "All Image Files".
    std::string patterns;   ///< Such as "*.png *.jpg".
    std::string startPath;  ///< A folder, or a file in it to propose.
    std::string helpAnchor; ///< The topic that the help key asks for; none when empty.
};

/// The patterns of the picture files that can be drawn.
constexpr const char* kImageFilePatterns = "*.png *.jpg *.jpeg *.bmp *.gif";

/// Lets the user pick a file that exists; nothing when cancelled or when there are no windows.
std::optional<std::string> DoFileOpenDlg(const FileDialogSpec& spec);
/// Lets the user name a file to write, asking before one is replaced.
std::optional<std::string> DoFileSaveDlg(const FileDialogSpec& spec);
/// Lets the user change a colour; false when cancelled.
bool ChooseZoritColor(HWND owner, GlueColorTag& color);
