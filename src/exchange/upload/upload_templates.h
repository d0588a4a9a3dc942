#pragma once

#include "host/base/text.h"
#include "host/company/list_element.h"

/// Gives the value of the authorization line for the next request of an unattended upload.
using UploadAuthorizationCallback = void (*)(Util::TString& authorization);

/// Uploads templates to the hosted service; true when it accepted each of them.
///
/// With a callback and an `uploadId` the run is unattended: it shows nothing and sends every template. Otherwise the
/// user chooses templates, starting from the defaults, and signs in; without an `uploadId` the company's own is used.
/// `errorText` tells of the last failure that has a text.
bool UploadTemplates(UploadAuthorizationCallback getAuthorization, const Util::TString& uploadId,
                     Util::TString& errorText);

/// The same, but the user starts from all templates; with `onlyThisTemplate` nobody chooses, and `recNum` is sent.
bool UploadTemplates(UploadAuthorizationCallback getAuthorization, const Util::TString& uploadId,
                     Util::TString& errorText, RecNum recNum, bool onlyThisTemplate);
