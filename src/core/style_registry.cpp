#include "core/style_registry.h"

#include "core/form_style.h"
#include "core/style_errors.h"
#include "host/base/memory.h"

namespace {

struct StyleProcNode
{
    /// Nodes live in the host's memory; without any, `new` gives null.
    static void* operator new(std::size_t size) noexcept { return Util::GetMemoryManager().Allocate(size); }
    static void operator delete(void* block) { Util::GetMemoryManager().Free(block); }

    CustomFormType kind;
    StyleCreateProc procedure;
    std::unique_ptr<StyleProcNode> next;
};

/// The kinds in the order of their registration, and behind them always one empty node, which the next
/// registration fills.
constinit std::unique_ptr<StyleProcNode> s_firstNode;
constinit ReceiveListProc s_receiveList = nullptr;

/// Puts a new empty node into `slot`; false, after telling the host, when there is no memory for it.
bool AddEmptyNode(std::unique_ptr<StyleProcNode>& slot, SourceContext source)
{
    slot.reset(new StyleProcNode{});
    if (!slot)
        ReportStyleError(StyleError::NoMemory, source);
    return slot != nullptr;
}

StyleCreateProc ProcedureOf(CustomFormType kind)
{
    // The empty node at the end holds no kind, whatever its zeros read as.
    for (const StyleProcNode* node = s_firstNode.get(); node && node->next; node = node->next.get())
        if (node->kind == kind)
            return node->procedure;
    return nullptr;
}

} // namespace

bool StartStyleRegistry(SourceContext source)
{
    return s_firstNode || AddEmptyNode(s_firstNode, source);
}

void StyleProcRegister(StyleCreateProc procedure, CustomFormType kind)
{
    // A kind registered before the module started finds its registry all the same.
    if (!StartStyleRegistry())
        return;
    StyleProcNode* last = s_firstNode.get();
    while (last->next)
        last = last->next.get();
    last->kind = kind;
    last->procedure = procedure;
    AddEmptyNode(last->next, {});
}

bool IsStyleKindRegistered(CustomFormType kind)
{
    return ProcedureOf(kind) != nullptr;
}

CFormStyle* StyleNew(CustomFormType kind, CCustomStyle* record, FeatureType feature)
{
    const StyleCreateProc procedure = ProcedureOf(kind);
    return procedure ? procedure(StyleMsgType::Create, record, feature) : nullptr;
}

void StyleDelete(CFormStyle* style, CustomFormType kind)
{
    if (const StyleCreateProc procedure = ProcedureOf(kind))
        procedure(StyleMsgType::Destroy, style, 0);
}

void ReceiveListProcRegister(ReceiveListProc procedure)
{
    s_receiveList = procedure;
}

StylePtr NewReceiveListStyle(bool overwrite)
{
    return s_receiveList ? s_receiveList(overwrite) : nullptr;
}

StylePtr ReadStyle(const CCustomStyle& element, FeatureType feature)
{
    CCustomStyle record = element;
    StylePtr style = record.IsValid() ? MakeStyle(record.GetStyleView(), &record, feature) : nullptr;
    return style && style->m_Read({}, false, true) ? std::move(style) : nullptr;
}

void StyleTermMod()
{
    s_firstNode.reset();
    s_receiveList = nullptr;
}
