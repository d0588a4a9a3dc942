#pragma once

#include "host/base/text.h"
#include "host/graphics/image.h"

/// Entries of this module's texts for choosing pictures.
enum class PictureText {
    DialogTitle = 7,
    FileSize = 9,
    TooLarge = 10,
    NotCopied = 11,
    CopyFailed = 12,
    ConfirmCopy = 13,
    ReplaceTitle = 14,
    AskToReplace = 15,
    CannotLoad = 16,
    TooLargeAdvice = 35
};

/// One of the application's texts about pictures, with its values filled in.
Util::TString LoadPictureText(PictureText text, std::initializer_list<std::string_view> values = {});

/// The size itself when it fits the room, and else the largest of its proportions that does.
SIZE ShrunkToFit(SIZE size, SIZE room);

/// Draws a picture in the middle of an area, made smaller where it must be and never larger.
void DrawPictureFitted(HDC dc, const Image& picture, const RECT& area);
