/*
 * Turns a list of chosen templates into designed copies. Choices collect in one list;
 * ApplyNewDesignToVTForms then reads each chosen template, duplicates it under its new name,
 * applies the design to the copies, saves them and moves defaults over. The originals, the copies
 * and the choices live in three member lists that the steps share, so each step relies on the one
 * before having filled its list. Pairs of copy and source records go to a list that the caller
 * owns, and the last step reads them back from there. A copy must be locked whenever it is saved.
 */
#include "exchange/design/customization_controller.h"

#include "core/form_style.h"
#include "exchange/design/apply_design.h"
#include "exchange/design/design_status.h"
#include "host/base/scope.h"
#include "host/company/company_file.h"
#include "host/company/preferences.h"

#include <algorithm>
#include <array>

using Util::Ops::Verify;

// The name is tested first, so a choice with a bad name and a bad number reports kInvalidName. The
// list grows only when both tests pass.
Result CFormCustomizationController::AddElementToStyleIDList(const StyleIDType& element)
{
    if (!ValidateStyleName(element.name))
        return DesignStatus::kInvalidName;
    if (!ValidateStyleRecNum(element.recNum))
        return DesignStatus::kInvalidRecord;
    m_pStyleIDList.push_back(element);
    return kOk;
}

Result CFormCustomizationController::RemoveElementFromStyleIDList(RecNum recNum)
{
    const auto found = std::ranges::find(m_pStyleIDList, recNum, &StyleIDType::recNum);
    if (found == m_pStyleIDList.end())
        return kFailure;
    m_pStyleIDList.erase(found);
    return kOk;
}

// Compares record numbers only and ignores the name, which is why the other overload can pass an
// element without one.
bool CFormCustomizationController::DoesElementExistInStyleIDList(const StyleIDType& element)
{
    return std::ranges::count(m_pStyleIDList, element.recNum, &StyleIDType::recNum) > 0;
}

bool CFormCustomizationController::DoesElementExistInStyleIDList(RecNum recNum)
{
    return DoesElementExistInStyleIDList(StyleIDType{recNum});
}

// Destroys the template objects, so locks have to be given back first: unlocking walks these same
// lists. The caller's list of record pairs is left alone.
void CFormCustomizationController::ClearInternalData()
{
    m_pStyleIDList.clear();
    m_pOriginalStyleList.clear();
    m_pDuplicateStyleList.clear();
}

std::size_t CFormCustomizationController::GetStyleIDListSize()
{
    return m_pStyleIDList.size();
}

// Returns a copy, so changing it does not change the choice. Callers detect a miss by comparing
// the returned number with the one they asked for.
StyleIDType CFormCustomizationController::FindElementInStyleIDList(RecNum recNum)
{
    const auto found = std::ranges::find(m_pStyleIDList, recNum, &StyleIDType::recNum);
    return found == m_pStyleIDList.end() ? StyleIDType{} : *found;
}

bool CFormCustomizationController::ValidateStyleRecNum(RecNum recNum)
{
    return recNum != kNoRecord && recNum != kNewRecord;
}

bool CFormCustomizationController::ValidateStyleName(const std::string& name) const
{
    // The cheap tests come first and spare the lookup by name. The count over the choices catches
    // a clash that the lookup cannot see yet: if record 5 is chosen with the name "Blue", record 6
    // cannot also take "Blue", though no such copy exists so far.
    return !name.empty() && name.size() <= kMaxStyleNameLength && CCustomStyle::Named(name).GetName() != name &&
           std::ranges::count(m_pStyleIDList, name, &StyleIDType::name) == 0;
}

Result CFormCustomizationController::ReadAllStyleTemplates()
{
    for (const StyleIDType& chosen : m_pStyleIDList) {
        StylePtr style = ReadStyle(CCustomStyle(chosen.recNum));
        if (!style)
            return DesignStatus::kTemplateUnreadable;
        m_pOriginalStyleList.push_back(std::move(style));
    }
    return kOk;
}

Result CFormCustomizationController::CreateDuplicatesOfAllStyleTemplates()
{
    for (const StylePtr& source : m_pOriginalStyleList)
        if (const Result result = CreateDuplicateAndAddToList(source.get()); Failed(result))
            return result;
    return kOk;
}

Result CFormCustomizationController::CreateDuplicateAndAddToList(CFormStyle* source)
{
    if (!source)
        return kInvalidArgument;
    const CCustomStyle* original = source->GetSpecifiedStyle();
    // A miss comes back with number -1. For a source with record 12 that no choice names, -1
    // differs from 12 and the answer is kNotChosen.
    const StyleIDType chosen = FindElementInStyleIDList(original->GetRecNum());
    if (chosen.recNum != original->GetRecNum())
        return DesignStatus::kNotChosen;

    const std::unique_ptr<CCustomStyle> element = DuplicateStyleReturnStyle(original, original->GetStyleView());
    if (!element)
        return DesignStatus::kNotCopied;
    StylePtr copy = MakeStyle(element->GetStyleView(), element.get());
    if (!copy)
        return DesignStatus::kNotCopied;
    // Reads by the name that the duplicate got when it was made, so this has to come before the
    // copy takes its chosen name below.
    if (!copy->m_Read(element->GetName(), true, true))
        return DesignStatus::kTemplateUnreadable;
    // SaveStyleTemplate refuses an element that is not locked, so the lock comes before the save.
    LockReturnInfoType answer;
    if (const Result result = AcquireLockForStyleElement(&answer, copy->GetSpecifiedStyle()); Failed(result))
        return result;
    copy->m_SetStyleName(chosen.name);
    // The outcome is kept aside so that the release runs whether or not the save worked.
    // MakeDesignedCopies locks the finished copies again as a group.
    const Result saved = SaveStyleTemplate(copy.get());
    element->ReleaseWriteLock();
    if (Failed(saved))
        return saved;

    // Noted only after a successful save. With source 12 and copy 40 the pair is {40, 12}, and
    // SetDuplicatesAsNewDefaults later finds it by the 40.
    m_pRecNumList->push_back({element->GetRecNum(), chosen.recNum});
    m_pDuplicateStyleList.push_back(std::move(copy));
    return kOk;
}

// Stores the copies a second time, now with the design applied; the first save, at creation, only
// gave them their record and name.
Result CFormCustomizationController::SaveAllStyleTemplates()
{
    for (const StylePtr& copy : m_pDuplicateStyleList)
        if (const Result result = SaveStyleTemplate(copy.get()); Failed(result))
            return result;
    return kOk;
}

Result CFormCustomizationController::SaveStyleTemplate(CFormStyle* style)
{
    CCustomStyle& element = *style->GetSpecifiedStyle();
    if (!Verify(element.IsWriteLocked() || element.IsInternalLocked(),
                "pCustomStyle->IsWriteLocked() || pCustomStyle->IsInternalLocked()"))
        return kFailure;

    // The template's record and its list element are written in one transaction. Commit is reached
    // only when the element's Save succeeded, and an earlier return leaves without committing.
    DatabaseTransaction transaction;
    const RecNum record = style->WriteRecord();
    if (record == kNoRecord)
        return DesignStatus::kNotSaved;
    // The list element takes the number and name of the record just written before it is saved
    // itself, so that the two agree.
    element.SetStyleRecNum(record);
    element.SetName(style->m_GetStyleName());
    return element.Save() && transaction.Commit() ? kOk : DesignStatus::kNotSaved;
}

Result CFormCustomizationController::SetDuplicatesAsNewDefaults()
{
    constexpr TemplateUse kSpecialTemplates[] = {TemplateUse::InvPackingSlip, TemplateUse::SOPackingSlip,
                                                 TemplateUse::SOPickList};
    // Read once before the loop, so the comparisons use the preferences as they stood before any
    // copy replaced a source. With special = {7, 7, 12} and the pair {40, 12}, only the third
    // place matches and the pick list moves to copy 40.
    std::array<RecNum, std::size(kSpecialTemplates)> special{};
    std::ranges::transform(kSpecialTemplates, special.begin(),
                           [](TemplateUse use) { return PrefGetPrefHandle()->GetStyle(use).GetRecNum(); });

    for (const StylePtr& style : m_pDuplicateStyleList) {
        const CCustomStyle& copy = *style->GetSpecifiedStyle();
        const auto records = std::ranges::find(*m_pRecNumList, copy.GetRecNum(), &RecNumType::copy);
        if (records == m_pRecNumList->end())
            return kFailure;

        const TViewType view = ConvertCFTypeToTViewType(copy.GetStyleView());
        // The default moves only where the source held it; otherwise the view keeps the default it
        // has.
        if (ELStyleGetDefaultForView(view).GetRecNum() == records->source && !ELStyleSetDefaultForView(view, copy))
            return DesignStatus::kNotSaved;
        for (std::size_t place = 0; place < special.size(); ++place)
            if (special[place] == records->source && !PrefsTag::SetStyle(kSpecialTemplates[place], copy))
                return DesignStatus::kNotSaved;
    }
    return kOk;
}

// Builds a fresh element from each copy's record number to delete it. The copy objects stay in the
// list until ClearInternalData.
Result CFormCustomizationController::DeleteAllDuplicates()
{
    for (const StylePtr& copy : m_pDuplicateStyleList)
        CCustomStyle(copy->GetSpecifiedStyle()->GetRecNum(), kInternalFeature).DeleteElement();
    return kOk;
}

Result CFormCustomizationController::ApplyDesignChangesToAllTemplates()
{
    // Borrowed pointers: m_pDuplicateStyleList keeps ownership and must not change during the
    // call.
    std::vector<CFormStyle*> copies;
    for (const StylePtr& copy : m_pDuplicateStyleList)
        copies.push_back(copy.get());
    return ApplyDesignToTemplates(&copies, m_pDesignXML);
}

// Each step runs only if none before it failed, and the first failure is what the caller gets. The
// copies are locked here because the later SaveAllStyleTemplates needs them locked.
Result CFormCustomizationController::MakeDesignedCopies()
{
    Result result = ReadAllStyleTemplates();
    if (!Failed(result))
        result = AcquireLocksForStyleElementsInList(m_pOriginalStyleList);
    if (!Failed(result))
        result = CreateDuplicatesOfAllStyleTemplates();
    if (!Failed(result))
        result = AcquireLocksForStyleElementsInList(m_pDuplicateStyleList);
    return Failed(result) ? result : ApplyDesignChangesToAllTemplates();
}

Result CFormCustomizationController::ApplyNewDesignToVTForms()
{
    // Set up before the checks, so every return, including one for a missing design, unlocks and
    // then empties the lists. The choices must be added again for another run.
    const ScopeExit finish([this] {
        _UnLockAllInternalData();
        ClearInternalData();
    });
    if (!Verify(m_pDesignXML != nullptr, "m_pDesignXML != NULL"))
        return DesignStatus::kNoDesign;
    if (!Verify(m_pRecNumList != nullptr, "m_pRecNumList != NULL"))
        return DesignStatus::kNoResultList;

    if (const Result result = MakeDesignedCopies(); Failed(result))
        return result;
    // The copies were already stored when they were created, so a failure here has to delete them
    // all, not just those this save did not reach.
    if (const Result result = SaveAllStyleTemplates(); Failed(result)) {
        DeleteAllDuplicates();
        return result;
    }
    return SetDuplicatesAsNewDefaults();
}

Result CFormCustomizationController::AcquireLockForStyleElement(LockReturnInfoType* answer, CCustomStyle* element)
{
    return element && element->AcquireWriteLock(answer) ? kOk : kFailure;
}

// The cleanup at the end of a run does not release this lock; whoever takes it must call
// ReleaseLockForStyleList.
Result CFormCustomizationController::AcquireLockForStyleList(LockReturnInfoType* answer)
{
    return EdListLockList(answer, GetCustomStyleListPtr()) ? kOk : DesignStatus::kListLocked;
}

// The first refusal unlocks both member lists, not just the one passed in, so failing on the
// copies gives up the originals too.
Result CFormCustomizationController::AcquireLocksForStyleElementsInList(const StyleList& styles)
{
    for (const StylePtr& style : styles) {
        if (Failed(AcquireLockForStyleElement(nullptr, style->GetSpecifiedStyle()))) {
            _UnLockAllInternalData();
            return DesignStatus::kTemplateLocked;
        }
    }
    return kOk;
}

void CFormCustomizationController::ReleaseLockForStyleElement(CCustomStyle* element)
{
    if (Verify(element != nullptr, "pCustomStyle != 0"))
        element->ReleaseWriteLock();
}

void CFormCustomizationController::ReleaseLockForStyleList()
{
    EdListReleaseLockList(GetCustomStyleListPtr());
}

void CFormCustomizationController::ReleaseLocksForStyleElementsInList(const StyleList& styles)
{
    for (const StylePtr& style : styles)
        ReleaseLockForStyleElement(style->GetSpecifiedStyle());
}

void CFormCustomizationController::_UnLockAllInternalData()
{
    ReleaseLocksForStyleElementsInList(m_pDuplicateStyleList);
    ReleaseLocksForStyleElementsInList(m_pOriginalStyleList);
}
