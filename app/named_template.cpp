#include "app/named_template.h"

CCustomStyle NamedTemplate(const Arguments& arguments)
{
    CCustomStyle element = CCustomStyle::Named(arguments.templateName);
    if (!element.IsValid())
        throw std::runtime_error("There is no template named \"" + arguments.templateName + "\".");
    return element;
}

StylePtr ReadNamedTemplate(const Arguments& arguments)
{
    StylePtr style = ReadStyle(NamedTemplate(arguments));
    if (!style)
        throw std::runtime_error("The template \"" + arguments.templateName + "\" is damaged and cannot be read.");
    return style;
}
