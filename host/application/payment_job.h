#pragma once

#include "host/printing/forms_list.h"
#include "host/printing/print_types.h"

class CFormStyle;

/// Has the template of a receipt or of a stub print the checked payments as one job.
JOB_END_TYPE RunPaymentsJob(CFormStyle& style, const FOTxlTag& payments, bool preview);
