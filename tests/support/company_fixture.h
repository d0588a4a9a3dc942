#pragma once

#include "host/company/company_file.h"
#include "host/company/custom_style.h"
#include "host/company/transaction.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>

/// The data of a company with a name and an address, the customer "Birch Cafe", the vendor "Cole Timber" and the
/// items "Shelf" (inventory) and "Fitting" (service). `members` are further members of the data file, such as
/// R"("transactions": [...], "preferences": {"salesTax": true})"; one that is given replaces the ready-made one.
std::string SmallCompanyData(std::string_view members = {});

/// The data of the sample company.
std::string SampleCompanyData();

/// A company file in a temporary folder, open and current while this lives.
class TempCompany
{
public:
    enum class Templates { None, Defaults };

    /// Makes it from a data file's text, with the templates of `vtforms new` or with an empty template list.
    explicit TempCompany(std::string_view json = SmallCompanyData(), Templates templates = Templates::None);

    const std::filesystem::path& Path() const { return m_Path; }
    /// The folder it lies in, for a test's other files too.
    const TempFolder& Folder() const { return m_Folder; }
    /// Closes and opens it again, so that what is read next comes from the file.
    void Reopen();

private:
    TempFolder m_Folder;
    std::filesystem::path m_Path;
    std::optional<VTCompanyFile> m_File;
};

/// Reads a transaction of the current company; throws when there is none.
std::unique_ptr<CTransaction> OpenTransaction(TViewType view, std::string_view number);

/// A second user of the current company file, with a connection and locks of their own, which end with this object.
class OtherUser
{
public:
    explicit OtherUser(std::string_view name = "Pat");

    /// Runs the action as this user.
    void Does(const std::function<void()>& action);
    void LockTemplate(std::string_view name);
    void LockTemplateList();
    void LockTransaction(RecNum transaction);

private:
    std::optional<VTCompanyFile> m_File;
    std::vector<std::shared_ptr<const void>> m_Held;
};

/// Makes the database refuse to write one kind of data to the current company file while this lives.
class FailingWrites
{
public:
    enum class Of { Records, TemplateList, Preferences, Transactions, StoredValues };

    /// The first `allowed` rows are still written.
    explicit FailingWrites(Of what = Of::Records, int allowed = 0);
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
    ~FailingWrites();

private:
    std::filesystem::path m_File;
    std::string m_Table;
};

/// A test with a company: the small one without templates, until it asks for another.
class CompanyFixture : public testing::Test
{
protected:
    using Templates = TempCompany::Templates;

    /// Replaces the company by one made from this data.
    void UseCompany(std::string_view json, Templates templates = Templates::None)
    {
        m_Company.emplace(json, templates);
    }
    /// Replaces it by the sample company.
    void UseSampleCompany(Templates templates = Templates::Defaults) { UseCompany(SampleCompanyData(), templates); }
    TempCompany& TheCompany() { return *m_Company; }

private:
    std::optional<TempCompany> m_Company{std::in_place};
};
