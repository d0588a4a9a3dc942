#include "application/template_files.h"

#include "application/estimate_kind.h"

#include "core/form_style.h"
#include "core/style_registry.h"
#include "host/base/files.h"
#include "host/base/messages.h"
#include "host/base/scope.h"
#include "host/company/company_file.h"
#include "host/company/external_files.h"
#include "host/company/locks.h"
#include "host/company/template_file.h"

namespace {

/// Runs an operation of the library, whose messages are shown only when it succeeds: a failure gets one sentence.
bool Quietly(const std::function<bool()>& operation)
{
    std::vector<Message> held;
    {
        const MessagePresenter before = SetMessagePresenter([&held](const Message& message) {
            held.push_back(message);
            return message.safeAnswer;
        });
        const ScopeExit restore([&] { SetMessagePresenter(before); });
        if (!operation())
            return false;
    }
    for (const Message& message : held)
        ShowMessage(message);
    return true;
}

void RequireFreeName(std::string_view name)
{
    if (name.size() > kMaxStyleNameLength || !IsFitStyleName(name))
        throw CompanyError(Util::Format("A template's name is one line of 1 to %zu characters.", kMaxStyleNameLength));
    if (CCustomStyle::Named(name).IsValid())
        throw CompanyError("There is a template named " + Util::Quoted(name) + " already.");
}

/// The library reads a file into an object of any kind, so the header has to be asked first.
StylePtr MakeStyleFor(const GlueFSSpecTag& file)
{
    if (std::error_code error; std::filesystem::exists(file, error) && !GFileExists(file))
        throw CompanyError(Util::QuotedPath(file) + " is not a regular file, so it cannot be a template file.");
    if (!GFileExists(file))
        throw CompanyError("There is no file " + Util::QuotedPath(file) + ".");
    const std::unique_ptr<IDBManager> database = IDBManager::Open(file);
    const std::optional<TemplateFileHeader> header = database ? database->ReadHeader() : std::nullopt;
    if (!header)
        throw CompanyError(Util::QuotedPath(file) + " is not a template file, or it is damaged or cannot be read.");
    StylePtr style = MakeStyle(header->kind, nullptr);
    if (!style)
        throw CompanyError(Util::QuotedPath(file) + " holds a kind of form that this release does not know.");
    return style;
}

} // namespace

void ExportTemplate(const CCustomStyle& element, const GlueFSSpecTag& file)
{
    StylePtr style;
    if (!Quietly([&] { return (style = ReadStyle(element)) != nullptr; }))
        throw CompanyError(UnreadableTemplate(element));
    const WriteOutcomeOf written(file);
    if (!Quietly([&] { return style->Export(file); }))
        throw CompanyError(written.Outcome() && !*written.Outcome()
                               ? written.WhyNotWritten()
                               : "The template " + Util::Quoted(element.GetName()) +
                                     " could not be put into a template file.");
}

CCustomStyle ImportTemplate(const GlueFSSpecTag& file, std::string_view name)
{
    constexpr int kWithPictures = 1;
    if (!name.empty())
        RequireFreeName(name);
    const StylePtr style = MakeStyleFor(file);
    // A template that is not stored leaves none of its pictures behind.
    RestoredPictures pictures;
    if (!Quietly([&] { return style->Import(file, kWithPictures); })) {
        // Only a picture that the file holds and that could not be put into the folder is the pictures' fault.
        if (const std::optional<WriteOutcome>& notWritten = pictures.FirstNotWritten())
            throw CompanyError(WhyNotWritten(*notWritten, ", so nothing was imported"));
        throw CompanyError("The template in " + Util::QuotedPath(file) + " is damaged, or is from another release.");
    }

    // Held here, so that a write that fails afterwards is not taken for another user's work.
    const BlockingListLockHandler listLock(GetCustomStyleListPtr());
    if (!listLock.IsLocked()) {
        const Util::TString& holder = WhoHasTheLock(listLock.GetAnswer());
        throw CompanyError((holder.empty() ? "Another user" : holder) +
                           " is working on the templates, so the template could not be stored.");
    }
    Util::TString chosen = name.empty() ? style->m_GetStyleName() : Util::TString(name);
    if (CCustomStyle::Named(chosen).IsValid())
        CreateDuplicateName(chosen);
    // Within a transaction of its own, so that the cause of a failed write comes back with it.
    DatabaseTransaction transaction;
    if (!style->m_Write(chosen) || !transaction.Commit())
        throw CompanyError(transaction.WhyNotWritten(", so the template was not stored"));
    pictures.Keep();
    return *style->GetSpecifiedStyle();
}
