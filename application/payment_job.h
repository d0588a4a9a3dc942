#pragma once

#include "host/company/target_locks.h"
#include "host/printing/forms_list.h"
#include "host/printing/print_types.h"

#include <span>

class CFormStyle;

/// Has the template of a receipt or of a stub print the checked payments as one job.
JOB_END_TYPE RunPaymentsJob(CFormStyle& style, const FOTxlTag& payments, bool preview);

/// Adds the locks of all the payments to `locks`, or answers the sentence that tells the user why it cannot.
std::optional<Util::TString> LockPayments(std::span<const RecNum> payments, TargLockList& locks);
