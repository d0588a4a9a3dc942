#pragma once

#include "host/base/status.h"
#include "host/base/text.h"

#include <map>
#include <vector>

class CFormStyle;

/// Writes a template as the two documents of an upload: the form on paper, and the form on screen.
class CTemplateExport
{
public:
    /// The pictures that a run has collected so far; key and value are both the picture's id.
    using ImageIds = std::map<Util::TString, Util::TString>;

    explicit CTemplateExport(CFormStyle* style) : m_Style(style) {}
    virtual ~CTemplateExport() = default;

    /// Gives the documents, and appends the file of each picture whose id is new. A failure changes nothing.
    Result ExportTemplate(ImageIds& imageIds, std::vector<Util::TString>& imageFiles, Util::TString& printXml,
                          Util::TString& screenXml);

private:
    CFormStyle* m_Style;
};
