#pragma once

#include "core/style_registry.h"

class CTransaction;

/// The template that a sale, an order or a build prints through, read and ready; its kind's defaults when the company
/// has stored none. Null for any other transaction, and when the template cannot be read.
StylePtr ReadFormStyle(const CTransaction& transaction);
