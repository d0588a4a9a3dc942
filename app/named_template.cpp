#include "app/named_template.h"
#include "app/quoted_text.h"

CCustomStyle NamedTemplate(const Arguments& arguments)
{
    CCustomStyle element = CCustomStyle::Named(arguments.templateName);
    if (!element.IsValid())
        throw std::runtime_error("There is no template named " + Quoted(arguments.templateName) + '.');
    return element;
}

StylePtr ReadNamedTemplate(const Arguments& arguments)
{
    StylePtr style = ReadStyle(NamedTemplate(arguments));
    if (!style)
        throw std::runtime_error("The template " + Quoted(arguments.templateName) + " is damaged and cannot be read.");
    return style;
}
