#pragma once

#include "exchange/design/design_records.h"
#include "host/base/status.h"

#include <map>
#include <vector>

class CFormStyle;
class DesignXMLParser;

/// The two styles that a design gives one of the fields it names.
struct FieldType
{
    Util::TString name;
    FieldDesignInfo label;
    FieldDesignInfo data;
};

/// Orders field names as the host compares texts.
struct LessThanCompareFieldTypeMap
{
    bool operator()(const Util::TString& a, const Util::TString& b) const { return Util::CompareStrings(a, b) < 0; }
};

using FieldTypeMap = std::map<Util::TString, FieldType, LessThanCompareFieldTypeMap>;

/// Gathers the design's labels and data fields by their field names; fails on one without a name.
Result PopulateFieldTypeMap(FieldTypeMap& map, const DesignXMLParser* design);

/// Gives each template object the design's pictures, logo, table, default styles and named fields, and locks what it
/// changed. Nothing is stored. The first template that fails ends this, and is left partly changed.
Result ApplyDesignToTemplates(const std::vector<CFormStyle*>* templates, const DesignXMLParser* design);
