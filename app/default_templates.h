#pragma once

/// Stores the default template of each kind of form in the current company, with its letterhead, and makes it the
/// default of its view. Throws CompanyError when one cannot be stored.
void CreateDefaultTemplates();

/// Gives each invoice that bills sales orders the template with the order columns, which is made when it is first
/// needed. Throws CompanyError when that fails.
void AssignOrderInvoiceTemplates();
