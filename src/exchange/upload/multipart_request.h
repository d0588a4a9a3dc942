#pragma once

#include "host/base/status.h"
#include "host/base/text.h"

#include <vector>

/// Removes every `character` from the end of the text.
void TrimTrailing(Util::TString& text, char character);

/// A name as the upload service is given it: in Base64, without padding.
Util::TString EncodeUploadName(std::string_view name);

/// Builds the multipart body for one template, whose name is already encoded, with a new boundary; false when one of
/// the folder's picture files cannot be read.
bool BuildMultipartRequest(const Util::TString& name, const Util::TString& printXml, const Util::TString& screenXml,
                           const Util::TString& folder, const std::vector<Util::TString>& files, Util::TString& body,
                           Util::TString& boundary);

/// Posts one template with the authorization line; kOk when the service accepted it.
Result UploadOneTemplate(const Util::TString& url, const Util::TString& authorization, const Util::TString& name,
                         const Util::TString& printXml, const Util::TString& screenXml, const Util::TString& folder,
                         const std::vector<Util::TString>& files);
