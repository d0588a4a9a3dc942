#pragma once

#include "host/company/small_lists.h"

#include <vector>

/// A customer, a job of a customer, or a vendor. A job has its customer's details unless it was given its own.
class CName : public EdListElement<EdListType::Name>
{
public:
    using EdListElement::EdListElement;

    /// Whether the name is a vendor, and whether it is a job of a customer.
    bool IsVendor() const;
    bool IsJob() const;
    /// The customer or job directly above; not valid for a customer or a vendor.
    CName GetParent() const;
    /// The customer at the top; the name itself when it is no job.
    CName GetParentRoot() const;
    /// The jobs directly below.
    std::vector<CName> GetJobs() const;

    /// The address, whose first line is the name.
    const Address& GetAddress() const;
    /// Line 0 to 4 of the address.
    const Util::TString& GetAddr(int line) const { return GetAddress().at(line); }
    /// The contacts, telephones, fax and e-mail.
    const Util::TString& GetContact1() const;
    const Util::TString& GetContact2() const;
    const Util::TString& GetTel1() const;
    const Util::TString& GetTel2() const;
    const Util::TString& GetFaxNum() const;
    const Util::TString& GetEmail() const;
    /// The name's own account number; a job does not take its customer's.
    const Util::TString& GetAccountNumber() const;
    /// The resale and tax numbers.
    const Util::TString& GetResaleNum() const;
    const Util::TString& GetTaxID() const;
    /// Unset when there is no limit.
    BalType GetCreditLimit() const;
    /// The name's price level, terms, sales representative and currency.
    CPriceLevel GetPriceLevel() const;
    CTerm GetTerms() const;
    CSalesRep GetSalesRep() const;
    CCurrency GetCurrency() const;

    /// What the name owes, with all its jobs; negative for what a vendor is owed.
    BalType GetTotalEndingBal() const;

    /// Whether the vendor has an account to be paid into.
    bool IsVendorSetupforDirectDeposit() const { return !GetDirectDepositAccount().empty(); }
    /// The vendor's bank account, masked but for its last four digits.
    const Util::TString& GetDirectDepositAccount() const;
};

/// The job's name after its customer's, such as "Birch Cafe:Terrace".
inline Util::TString JobToString(const CName& name)
{
    return name.GetFullName();
}
