#pragma once

#include "company/database.h"
#include "host/company/preferences.h"

/// The stored preferences; one that is missing or cannot be read has its default.
Preferences LoadPreferences(Database& database);

/// Stores the preferences that differ from `before`.
void StorePreferences(Database& database, const Preferences& before, const Preferences& after);

/// The kind of template that a use takes.
CustomFormType KindForUse(TemplateUse use);

/// Gives one preference the value that a person wrote. Throws CompanyError for a wrong key or value.
void ApplyPreference(Preferences& preferences, std::string_view key, std::string_view value);
