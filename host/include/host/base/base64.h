#pragma once

#include "host/base/text.h"

/// Turns bytes into Base64 text and back.
class Base64Coder
{
public:
    /// The bytes in Base64, padded and on one line.
    static Util::TString Encode(std::string_view bytes);
};
