// What a fuzz target defines, and what it can use. It runs with the sample company open and every message answered.
#pragma once

#include "core/style_registry.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Sound inputs for the fuzzer to start from.
std::vector<std::string> MakeSeeds();

/// Hands one input to the reader; whatever it holds, this returns.
void ReadInput(std::string_view input);

constexpr int kKindCount = static_cast<int>(CustomFormType::BillPayment) + 1;

/// Takes the first byte off an input that is not empty, as a kind of form.
CustomFormType TakeKind(std::string_view& input);

/// A file for the target's own use.
std::filesystem::path ScratchFile();

/// Puts the input into that file.
std::filesystem::path AsFile(std::string_view input);

/// Does with a template that a reader accepted what a user would next: stores, reads, exports and prints it.
void UseTemplate(CFormStyle& style);
