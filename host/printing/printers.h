#pragma once

#include "host/printing/print_types.h"

/// The page that forms of this printer type are printed on now: letter, upright and blank until it is set.
PR_PAGEMETRIC_EX GetPrinterPage(VTPrinterType printer);

/// Sets the page; false, with nothing changed, for paper that no printer takes.
bool SetPrinterPage(VTPrinterType printer, const PR_PAPER& paper, bool landscape, std::uint16_t subSubDoc);

/// The part of a sheet's edge that a printer is taken not to reach, in page units, unless the settings say otherwise.
constexpr std::int32_t kUnprintableMargin = kUnitsPerInch / 4;

/// The margin that forms are laid out within.
constexpr std::int32_t kDefaultMargin = kUnitsPerInch / 2;
