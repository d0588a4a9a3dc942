#include "app/print_arguments.h"

#include "app/form_kinds.h"
#include "app/named_template.h"
#include "host/base/text.h"
#include "host/company/ledger.h"

CCustomStyle ChosenTemplate(const Arguments& arguments, CustomFormType kind)
{
    if (arguments.templateName.empty())
        return {};
    CCustomStyle style = NamedTemplate(arguments);
    if (style.GetStyleView() != kind)
        throw std::runtime_error("The template " + Util::Quoted(style.GetName()) + " is of the kind " +
                                 std::string(KindWord(style.GetStyleView())) + ", not " + std::string(KindWord(kind)) +
                                 ".");
    return style;
}

RecNum NumberedTransaction(const Arguments& arguments)
{
    return NumberedTransaction(arguments, arguments.number.value_or(""));
}

RecNum NumberedTransaction(const Arguments& arguments, const std::string& number)
{
    const TViewType view = ConvertCFTypeToTViewType(TransactionKindOf(arguments.kind));
    const RecNum transaction = FindTransaction(view, number);
    if (transaction == kNoRecord)
        throw std::runtime_error("There is no " + arguments.kind + " with the number " + Util::Quoted(number) + '.');
    return transaction;
}
