#pragma once

#include "host/base/text.h"
#include "host/company/list_element.h"

/// What a number of a design is when the document does not give it.
constexpr int kNotGiven = -1;

/// The style of one element of a design. Its values are as the document has them; applying the design judges them.
struct FieldDesignInfo
{
    Util::TString name;
    Util::TString fieldName;
    Util::TString fontFamily;
    int fontSize = 0;
    Util::TString fontColor;
    Util::TString fontWeight;
    Util::TString fontStyle;
    Util::TString textDecoration;
    Util::TString halign;
    Util::TString valign;
    int left = 0;
    int top = 0;
    int height = 0;
    int width = 0;
    int style = 0;
    Util::TString zorder;
    Util::TString fillColor;
    Util::TString borderThickness;
    Util::TString borderColor;
    Util::TString text;
    Util::TString operation;
    bool isLabel = false;
};

/// A picture of a design, or its logo.
struct ImageInfo
{
    Util::TString name;
    Util::TString imageId;
    /// The name of its file in the pictures folder, once it is downloaded.
    Util::TString filePath;
    int left = 0;
    int top = 0;
    int height = 0;
    int width = 0;
    Util::TString zorder;
};

/// A template that was chosen for a design, and the name that its designed copy will have.
struct TemplateDesignInfo
{
    RecNum recNum = kNoRecord;
    Util::TString templateName;
};

/// The values of FieldDesignInfo::style, which are also the styles of the line-item table.
namespace DesignStyle {
constexpr int kFilledBoxes = 1;
constexpr int kBoxes = 2;
constexpr int kRuled = 3;
constexpr int kFilled = 4;
/// The template's own borders and fills.
constexpr int kAsTemplate = 5;
constexpr int kPlain = 6;
} // namespace DesignStyle
