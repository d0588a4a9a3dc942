#pragma once

#include "host/base/handles.h"

struct TEditTag;

/// The edit record of the transaction that a form window shows; null for any other window.
TEditTag* StyleGetTEdit(FormWinTag* window);
