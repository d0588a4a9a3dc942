#pragma once

/// Stores the default template of each kind of form in the current company, with its letterhead, and makes it the
/// default of its view. Throws CompanyError when one cannot be stored.
void CreateDefaultTemplates();
