/*
 * Answers questions about a customer, vendor or job by looking up its record in the current lists
 * on each call, so a CName holds no copy of the data. Jobs are names with a parent, which makes
 * the names a tree: GetParentRoot climbs it and GetTotalEndingBal descends it, both by recursion.
 * Getters that return a reference point into the lists' own record.
 */
#include "host/company/names.h"

#include "company/company.h"

namespace {

const NameData& DataOf(const CName& name)
{
    return CurrentLists().names[name];
}

} // namespace

bool CName::IsVendor() const
{
    return DataOf(*this).isVendor;
}

bool CName::IsJob() const
{
    return GetParent().IsValid();
}

CName CName::GetParent() const
{
    return CName(DataOf(*this).parent);
}

// Ends at the first name whose parent is not valid; a name that is no job is its own root.
CName CName::GetParentRoot() const
{
    return IsJob() ? GetParent().GetParentRoot() : *this;
}

std::vector<CName> CName::GetJobs() const
{
    const std::vector<RecNum>& jobs = DataOf(*this).children;
    return std::vector<CName>(jobs.begin(), jobs.end());
}

const Address& CName::GetAddress() const
{
    return DataOf(*this).address;
}

const Util::TString& CName::GetContact1() const
{
    return DataOf(*this).contact;
}

const Util::TString& CName::GetContact2() const
{
    return DataOf(*this).altContact;
}

const Util::TString& CName::GetTel1() const
{
    return DataOf(*this).phone;
}

const Util::TString& CName::GetTel2() const
{
    return DataOf(*this).altPhone;
}

const Util::TString& CName::GetFaxNum() const
{
    return DataOf(*this).fax;
}

const Util::TString& CName::GetEmail() const
{
    return DataOf(*this).email;
}

const Util::TString& CName::GetAccountNumber() const
{
    return DataOf(*this).accountNumber;
}

const Util::TString& CName::GetResaleNum() const
{
    return DataOf(*this).resaleNumber;
}

const Util::TString& CName::GetTaxID() const
{
    return DataOf(*this).taxId;
}

BalType CName::GetCreditLimit() const
{
    return DataOf(*this).creditLimit;
}

CPriceLevel CName::GetPriceLevel() const
{
    return DataOf(*this).priceLevel;
}

CTerm CName::GetTerms() const
{
    return DataOf(*this).terms;
}

CSalesRep CName::GetSalesRep() const
{
    return DataOf(*this).rep;
}

CCurrency CName::GetCurrency() const
{
    return DataOf(*this).currency;
}

const Util::TString& CName::GetDirectDepositAccount() const
{
    return DataOf(*this).bankAccount;
}

BalType CName::GetTotalEndingBal() const
{
    BalType total = BalType::Amount(0, 2);
    if (!IsValid())
        return total;
    total += Company::Require().ledger.BalanceOf(*this);
    for (const CName& job : GetJobs())
        total += job.GetTotalEndingBal();
    return total;
}
