#pragma once

#include "host/base/file_writer.h"
#include "host/base/log.h"
#include "host/base/text.h"

#include <cstdint>
#include <filesystem>

class DesignXMLParser;

/// The key of the design service's address in the remote configuration.
constexpr std::string_view kDesignServiceKey = "FormsCustomize.DownloadURL";

/// Writes a line of the design flow to the operations log.
void LogFormsMessage(const Util::TString& text, SourceContext source = {});

/// The address of a design's document.
Util::TString DesignDocumentAddress(std::string_view imprintId);

/// Fetches an http or https address into a file, which appears only when the whole body came with a success status.
bool DownloadURLToFile(const Util::TString& address, const std::filesystem::path& file, std::uintmax_t maxSize,
                       WrittenFile kind = WrittenFile::Output);

/// Fetches the logo and the pictures of a parsed design into the pictures folder and notes their file names in it. The
/// first that fails ends this with false.
bool DownloadAndSaveDesignImages(DesignXMLParser& design);

/// The first of base + "02" + suffix, base + "03" + suffix and so on that the directory has no file of.
Util::TString MakeUniqueImageFileName(const Util::TString& base, const Util::TString& suffix,
                                      const Util::TString& directory);
