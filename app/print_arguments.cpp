#include "app/print_arguments.h"

#include "app/form_kinds.h"
#include "app/named_template.h"

CCustomStyle ChosenTemplate(const Arguments& arguments, CustomFormType kind)
{
    if (arguments.templateName.empty())
        return {};
    CCustomStyle style = NamedTemplate(arguments);
    if (style.GetStyleView() != kind)
        throw std::runtime_error("The template \"" + style.GetName() + "\" is of the kind " +
                                 std::string(KindWord(style.GetStyleView())) + ", not " + std::string(KindWord(kind)) +
                                 ".");
    return style;
}

void RefuseToOverwriteCompany(const Arguments& arguments)
{
    if (std::error_code ignored; std::filesystem::equivalent(arguments.output, arguments.company, ignored))
        throw std::runtime_error("The output file would replace the company file.");
}
