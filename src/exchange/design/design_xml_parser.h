#pragma once

#include "exchange/design/design_records.h"

#include <cstdint>
#include <vector>

struct XmlElement;

/// The largest design document that is downloaded or read.
constexpr std::uintmax_t kMaxDesignDocumentSize = 2 << 20;

/// Reads a design document into plain records.
class DesignXMLParser
{
public:
    DesignXMLParser() = default;
    explicit DesignXMLParser(Util::TString xmlPath) : m_XMLFilePath(std::move(xmlPath)) {}

    /// The file that Parse reads, and the design's imprint identifier on the design service.
    void SetXMLFilePath(const Util::TString& path) { m_XMLFilePath = path; }
    void SetImprintId(const Util::TString& imprintId) { m_ImprintId = imprintId; }
    /// Names the downloaded logo's file; the next Parse forgets it.
    void SetLogoFilePath(const Util::TString& path) { m_Design.logo.filePath = path; }

    /// Forgets the design it had and reads the file; false when that is not a whole design. Without a file it does
    /// nothing and answers false.
    bool Parse();

    /// The design's name and imprint, and the attributes that labels and data take unless a field says otherwise.
    const Util::TString& GetDesignName() const { return m_Design.name; }
    const Util::TString& GetImprintId() const { return m_ImprintId; }
    const FieldDesignInfo& GetGlobalDefaultLabel() const { return m_Design.defaultLabel; }
    const FieldDesignInfo& GetGlobalDefaultData() const { return m_Design.defaultData; }
    /// The labels, then the data fields.
    const std::vector<FieldDesignInfo>& GetFieldInformationList() const { return m_Design.fields; }
    std::vector<ImageInfo>& GetImageInformationList() { return m_Design.images; }
    const std::vector<ImageInfo>& GetImageInformationList() const { return m_Design.images; }

    /// The logo, and its name.
    const ImageInfo& GetLogoInfo() const { return m_Design.logo; }
    const Util::TString& GetLogoName() const { return m_Design.logo.name; }
    /// Empty when the design has no logo.
    const Util::TString& GetLogoID() const { return m_Design.logo.imageId; }
    /// Where the downloaded logo was saved, and where the logo lies on the page.
    const Util::TString& GetLogoFilePath() const { return m_Design.logo.filePath; }
    void GetLogoLocation(int& left, int& top, int& height, int& width) const;

    /// One of DesignStyle.
    int GetGridStyleID() const { return m_Design.gridStyle; }
    /// Where the line-item table lies, its border's thickness and colour, and how its titles and data look.
    void GetGridLocation(int& left, int& top, int& height, int& width) const;
    const Util::TString& GetGridBorderThickness() const { return m_Design.grid.borderThickness; }
    const Util::TString& GetGridBorderColor() const { return m_Design.grid.borderColor; }
    const FieldDesignInfo& GetGridColumnHeaderInfo() const { return m_Design.columnHeader; }
    const FieldDesignInfo& GetGridColumnDataInfo() const { return m_Design.columnData; }

protected:
    void ClearInternalData();
    bool ExtractDesignDataFromXML(const XmlElement& root);
    void ExtractDesignName(const XmlElement& root);
    bool ExtractGlobalLabelOrData(const XmlElement& root, bool label);
    void ExtractImageInfo(const XmlElement& root);
    void ExtractLabelOrDataFieldInfo(const XmlElement& root, bool label);
    void ExtractLogoInfo(const XmlElement& root);
    bool ExtractGridInfo(const XmlElement& root);

private:
    struct Design
    {
        Util::TString name;
        FieldDesignInfo defaultLabel;
        FieldDesignInfo defaultData;
        std::vector<ImageInfo> images;
        ImageInfo logo;
        int gridStyle = 0;
        FieldDesignInfo grid;
        FieldDesignInfo columnHeader;
        FieldDesignInfo columnData;
        std::vector<FieldDesignInfo> fields;
    };

    Util::TString m_XMLFilePath;
    Util::TString m_ImprintId;
    Design m_Design;
};
