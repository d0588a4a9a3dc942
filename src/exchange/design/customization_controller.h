#pragma once

#include "core/style_registry.h"
#include "host/base/status.h"
#include "host/company/custom_style.h"

#include <string>
#include <vector>

class DesignXMLParser;

/// A chosen template, and the name that its copy will get.
struct StyleIDType
{
    RecNum recNum = -1;
    std::string name;
};

/// A designed copy, and the template that it was made from.
struct RecNumType
{
    RecNum copy = kNoRecord;
    RecNum source = kNoRecord;
};

/// Carries out one run of applying a design: it copies the chosen templates, designs and saves the copies, and makes
/// each the default wherever its source was. The chosen templates never change. Failures are DesignStatus codes.
class CFormCustomizationController
{
public:
    using StyleList = std::vector<StylePtr>;

    /// Neither is owned; each copy is appended to `newRecords`.
    CFormCustomizationController(const DesignXMLParser* design, std::vector<RecNumType>* newRecords)
        : m_pDesignXML(design), m_pRecNumList(newRecords)
    {}
    virtual ~CFormCustomizationController() = default;

    /// Chooses a template, if its number is one and the name for its copy is free.
    virtual Result AddElementToStyleIDList(const StyleIDType& element);
    /// Takes a choice back.
    virtual Result RemoveElementFromStyleIDList(RecNum recNum);
    /// Whether the template of that number is chosen.
    virtual bool DoesElementExistInStyleIDList(const StyleIDType& element);
    virtual bool DoesElementExistInStyleIDList(RecNum recNum);
    /// Forgets the choices and the template objects.
    virtual void ClearInternalData();
    /// The number of choices.
    virtual std::size_t GetStyleIDListSize();
    /// The choice of that number; number -1 when there is none.
    virtual StyleIDType FindElementInStyleIDList(RecNum recNum);

    /// The steps of a run.
    virtual Result ReadAllStyleTemplates();
    virtual Result SaveAllStyleTemplates();
    virtual Result SaveStyleTemplate(CFormStyle* style);
    virtual Result CreateDuplicatesOfAllStyleTemplates();
    virtual Result CreateDuplicateAndAddToList(CFormStyle* source);
    virtual Result SetDuplicatesAsNewDefaults();
    virtual Result DeleteAllDuplicates();
    /// The whole run, after which the controller is empty.
    virtual Result ApplyNewDesignToVTForms();
    virtual Result ApplyDesignChangesToAllTemplates();

    /// Lock one template, the whole list, or each of some templates against other users.
    static Result AcquireLockForStyleElement(LockReturnInfoType* answer, CCustomStyle* element);
    static Result AcquireLockForStyleList(LockReturnInfoType* answer);
    Result AcquireLocksForStyleElementsInList(const StyleList& styles);
    /// Give those locks back.
    static void ReleaseLockForStyleElement(CCustomStyle* element);
    static void ReleaseLockForStyleList();
    static void ReleaseLocksForStyleElementsInList(const StyleList& styles);

private:
    static bool ValidateStyleRecNum(RecNum recNum);
    bool ValidateStyleName(const std::string& name) const;
    Result MakeDesignedCopies();
    void _UnLockAllInternalData();

    std::vector<StyleIDType> m_pStyleIDList;
    StyleList m_pOriginalStyleList;
    StyleList m_pDuplicateStyleList;
    const DesignXMLParser* m_pDesignXML;
    std::vector<RecNumType>* m_pRecNumList;
};
