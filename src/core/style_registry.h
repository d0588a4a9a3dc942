#pragma once

#include "host/base/handles.h"
#include "host/base/log.h"
#include "host/company/form_types.h"

#include <cstdint>
#include <memory>

class CCustomStyle;
class CFormStyle;

enum class StyleMsgType { Create = 0, Destroy = 1 };

/// A form kind's create procedure. Create: `object` is the CCustomStyle to wrap, or null, and the answer the new
/// template object. Destroy: `object` is the CFormStyle to delete, and the answer null.
using StyleCreateProc = CFormStyle* (*)(StyleMsgType message, void* object, FeatureType feature);

/// This library's module, to be named with each of its resources.
HINSTANCE GetStyleInstance();

/// Does nothing; hosts call it for every module they load.
void VTStyleInitMod();

/// Adds this library's form kinds to the registry, each that it does not hold yet. The host calls it once after
/// loading; a second call changes nothing.
void StyleInitMod();

/// Makes the registry's first, empty node unless the registry has one; false, after telling the host's error
/// handler, when there is no memory for it.
bool StartStyleRegistry(SourceContext source = {});

/// Empties the registry.
void StyleTermMod();

/// Adds a form kind. The first procedure registered for a kind stays in force.
void StyleProcRegister(StyleCreateProc procedure, VtEnumerations::CustomFormType kind);

/// Whether some procedure is registered for the kind.
bool IsStyleKindRegistered(VtEnumerations::CustomFormType kind);

/// A new template object of the kind for the record, which may be null; null when nobody registered the kind.
CFormStyle* StyleNew(VtEnumerations::CustomFormType kind, CCustomStyle* record, FeatureType feature);

/// Deletes a template object through its kind's procedure.
void StyleDelete(CFormStyle* style, VtEnumerations::CustomFormType kind);

/// Gives a template object back to its kind.
struct StyleDeleter
{
    VtEnumerations::CustomFormType kind{};

    /// Deletes the object through its kind.
    void operator()(CFormStyle* style) const { StyleDelete(style, kind); }
};

using StylePtr = std::unique_ptr<CFormStyle, StyleDeleter>;

/// StyleNew with an owner.
inline StylePtr MakeStyle(VtEnumerations::CustomFormType kind, CCustomStyle* record,
                          FeatureType feature = kDefaultFeature)
{
    return StylePtr(StyleNew(kind, record, feature), {kind});
}

/// A template object of the element's kind that holds its stored template; null when the list lacks the element,
/// nobody registered its kind, or its record cannot be read.
StylePtr ReadStyle(const CCustomStyle& element, FeatureType feature = kDefaultFeature);

/// Makes the purchase orders' receive-list template; the standard templates hand theirs over when the module starts.
using ReceiveListProc = StylePtr (*)(bool overwrite);

/// Sets the procedure that NewReceiveListStyle calls; StyleTermMod clears it.
void ReceiveListProcRegister(ReceiveListProc procedure);

/// The receive-list template through the procedure registered; null when none is.
StylePtr NewReceiveListStyle(bool overwrite);
