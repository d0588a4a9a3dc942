#pragma once

#include <string_view>

/// A loaded module; its name finds its resources.
struct Module
{
    std::string_view name;
};

struct FormWinTag;
class DeviceContext;

using HINSTANCE = const Module*;
/// A window; null stands for the work area.
using HWND = FormWinTag*;
using HDC = DeviceContext*;

/// The application's own module, which holds all of its strings, messages and layouts.
HINSTANCE GetVTWinInstance();

/// The module of the application's transaction forms.
HINSTANCE GetTxnFormInstance();
