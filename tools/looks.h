#pragma once

#include "designs.h"

class CFormStyle;

/// Lays the template out, with the fonts and places of a look.
void ApplyLook(CFormStyle& style, Look look);
