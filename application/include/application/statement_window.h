#pragma once

#include "host/base/handles.h"
#include "host/company/list_element.h"

constexpr int kStatementWindow = 16100;

namespace StatementControl {
constexpr short kStatementDate = 16101;
constexpr short kTemplate = 16102;
constexpr short kPeriod = 16103;
constexpr short kOpenTransactions = 16104;
constexpr short kFrom = 16105;
constexpr short kTo = 16106;
constexpr short kPastDueOnly = 16107;
constexpr short kDaysPastDue = 16108;
constexpr short kOneCustomer = 16110;
constexpr short kName = 16112;
constexpr short kRep = 16113;
constexpr short kMinimumBalance = 16120;
constexpr short kPreview = 16122;
} // namespace StatementControl

/// Lets the user choose a run of statements, and preview or print it. It proposes the template `highlighted` when that
/// is a statement template, else the default statement template.
void ShowStatementWindow(HWND parent, RecNum highlighted = kNoRecord);
