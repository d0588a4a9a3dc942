#include "core/style_registry.h"

#include "core/form_style.h"

#include <forward_list>
#include <iterator>

namespace {

struct StyleProcNode
{
    CustomFormType kind;
    StyleCreateProc procedure;
};

std::forward_list<StyleProcNode>& Registry()
{
    static std::forward_list<StyleProcNode> nodes;
    return nodes;
}

StyleCreateProc ProcedureOf(CustomFormType kind)
{
    for (const StyleProcNode& node : Registry())
        if (node.kind == kind)
            return node.procedure;
    return nullptr;
}

} // namespace

void StyleProcRegister(StyleCreateProc procedure, CustomFormType kind)
{
    auto& nodes = Registry();
    const auto last = std::next(nodes.before_begin(), std::distance(nodes.begin(), nodes.end()));
    nodes.insert_after(last, {kind, procedure});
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

StylePtr ReadStyle(const CCustomStyle& element, FeatureType feature)
{
    CCustomStyle record = element;
    StylePtr style = record.IsValid() ? MakeStyle(record.GetStyleView(), &record, feature) : nullptr;
    return style && style->m_Read({}, false, true) ? std::move(style) : nullptr;
}

void StyleTermMod()
{
    Registry().clear();
}
