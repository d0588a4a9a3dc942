#include "app/named_template.h"
#include "host/base/text.h"

#include "application/estimate_kind.h"

CCustomStyle NamedTemplate(const Arguments& arguments)
{
    CCustomStyle element = CCustomStyle::Named(arguments.templateName);
    if (!element.IsValid())
        throw std::runtime_error("There is no template named " + Util::Quoted(arguments.templateName) + '.');
    return element;
}

StylePtr ReadNamedTemplate(const Arguments& arguments)
{
    const CCustomStyle element = NamedTemplate(arguments);
    StylePtr style = ReadStyle(element);
    if (!style)
        throw std::runtime_error(UnreadableTemplate(element));
    return style;
}
