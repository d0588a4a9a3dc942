#pragma once

#include "core/form_style.h"
#include "core/style_registry.h"

/// The create procedure of the form kind `Style`, for StyleProcRegister.
template <class Style>
CFormStyle* CreateStyleProc(StyleMsgType message, void* object, FeatureType feature)
{
    switch (message) {
    case StyleMsgType::Create:
        return new Style(static_cast<CCustomStyle*>(object), feature);
    case StyleMsgType::Destroy:
        // The object may be of another kind than this procedure's; the destructor is virtual.
        delete static_cast<CFormStyle*>(object);
        break;
    }
    return nullptr;
}
