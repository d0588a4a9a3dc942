#include "app/commands.h"
#include "app/form_kinds.h"
#include "application/estimate_kind.h"
#include "core/form_style.h"
#include "core/style_registry.h"
#include "host/base/messages.h"
#include "host/base/scope.h"
#include "host/base/text.h"
#include "host/company/company_file.h"

#include <iostream>

namespace {

bool IsSound(CCustomStyle& element)
{
    // The line printed for the template says what the library's own message would.
    const MessagePresenter presenter = SetMessagePresenter([](const Message& message) { return message.safeAnswer; });
    const ScopeExit restore([&] { SetMessagePresenter(presenter); });

    const StylePtr style = MakeStyle(element.GetStyleView(), &element, kInternalFeature);
    return style && style->VerifyRecord(false);
}

} // namespace

void RunVerify(const Arguments& arguments)
{
    const VTCompanyFile company(arguments.company);
    std::vector<CCustomStyle> elements = ListCustomStyles();
    std::size_t damaged = 0;
    for (CCustomStyle& element : elements) {
        // A template whose kind no library can make now is not damaged; the line says why it was not read.
        const Util::TString unavailable = WhyKindIsUnavailable(element.GetStyleView());
        const bool sound = unavailable.empty() && IsSound(element);
        damaged += sound ? 0 : 1;
        std::cout << KindWord(element.GetStyleView()) << '\t' << Util::OnOneLine(element.GetName()) << '\t'
                  << (sound                 ? "ok"
                      : unavailable.empty() ? "damaged"
                                            : "cannot be read, as " + unavailable)
                  << '\n';
    }
    if (damaged > 0)
        throw std::runtime_error(
            Util::Format("%zu of %zu templates cannot be read in full.", damaged, elements.size()));
}
