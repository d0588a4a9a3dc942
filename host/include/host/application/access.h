// What the application lets this user do. The answers come from data.ini:
//
//     [Launch]
//     CustomizeForms = off              # on unless it says so
//     [Permissions]
//     CustomizeTemplates = off          # likewise
//     [Upload]
//     HostedTemplates = on              # off unless it says so
#pragma once

#include "host/base/status.h"
#include "host/company/list_element.h"

enum class ProgramFeature { CustomizeForms = 1000 };

/// The question whether a feature may be started.
class ApproveLaunchFeature
{
public:
    explicit ApproveLaunchFeature(ProgramFeature feature) : m_Feature(feature) {}

    /// Success unless the feature is switched off.
    Util::Status ApproveAll() const;

private:
    ProgramFeature m_Feature;
};

enum class ListAction { Customize = 5 };

/// Whether this user may do that to the elements of a list.
bool ListPermissionAvailable(EdListType list, ListAction action);

/// Whether the company's templates are kept by the hosted service too, so that a changed one is worth uploading.
bool CompanyUsesHostedTemplates();
