/*
 * Gives the reasons for which applying a design can stop their own result codes, so that callers
 * can test for failure in general or for one cause.
 */
#pragma once

#include "host/base/status.h"

/// Why a design was not applied.
namespace DesignStatus {

constexpr Result kTemplateLocked = MakeResult(0x80043750);
constexpr Result kNoMemory = MakeResult(0x80043751);
constexpr Result kTemplateUnreadable = MakeResult(0x80043752);
constexpr Result kNotApplicable = MakeResult(0x80043753);
constexpr Result kListLocked = MakeResult(0x80043754);
constexpr Result kNotSaved = MakeResult(0x80043755);
constexpr Result kNotChosen = MakeResult(0x80043756);
constexpr Result kNotCopied = MakeResult(0x80043757);
constexpr Result kNoDesign = MakeResult(0x80043758);
constexpr Result kNoResultList = MakeResult(0x80043759);
// The last two digits count as if decimal: 0x80043759 is followed by 0x80043760, and nothing here
// uses the values between.
constexpr Result kInvalidName = MakeResult(0x80043760);
constexpr Result kInvalidRecord = MakeResult(0x80043761);

} // namespace DesignStatus
