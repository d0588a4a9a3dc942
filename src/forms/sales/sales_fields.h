// Every field class of the sales forms. The other form kinds use them too, or derive their own from them.
#pragma once

#include "forms/sales/card_payment_fields.h"
#include "forms/sales/sales_art_fields.h"
#include "forms/sales/sales_column_fields.h"
#include "forms/sales/sales_custom_fields.h"
#include "forms/sales/sales_footer_fields.h"
#include "forms/sales/sales_header_fields.h"
#include "forms/sales/sales_party_fields.h"
