// The line-item columns of the sales forms.
#pragma once

#include "core/fields/column_field.h"
#include "forms/sales/company_traits.h"

namespace SalesField {

// Designated initializers must follow the member order of FieldTraits, here id, type, title,
// screen, tab, setupRow, width, shown, printed, old, or the entry does not compile. The five
// setupRow numbers are positional: the second and third are 12523 and 12522, and sorting them
// would hand each to the wrong member. Screen column 0 is given explicitly, which differs from
// leaving .screen out as kBackorder does.
inline constexpr FieldTraits kServiceDate{.id = SERVICEDATE,
                                          .type = CF_DATA_TYPE::Date,
                                          .title = FieldTitle::ServiceDate,
                                          .screen = {0},
                                          .setupRow = {12521, 12523, 12522, 12524, 12571},
                                          .old = OldField::ServiceDate};
// Sets .shown but leaves .printed unset, where description, quantity, rate and amount set both.
// The two are separate defaults, which FormBaseRateField reads back through IsOnScreenByDefault
// and IsPrintedByDefault.
inline constexpr FieldTraits kItem{.id = ITEM,
                                   .type = CF_DATA_TYPE::Text,
                                   .title = FieldTitle::Item,
                                   .screen = {1},
                                   .setupRow = {12501, 12503, 12502, 12504, 12574},
                                   .shown = true,
                                   .old = OldField::Item};
// 40 is the largest width in this table; the other entries that state one lie between 10 and 16,
// and those without .width leave it to the base field.
inline constexpr FieldTraits kDesc{.id = DESC,
                                   .type = CF_DATA_TYPE::Text,
                                   .title = FieldTitle::Description,
                                   .screen = {2},
                                   .setupRow = {12505, 12507, 12506, 12508, 12577},
                                   .width = 40,
                                   .shown = true,
                                   .printed = true,
                                   .old = OldField::Description};
// The first three setup rows count down, 12550, 12549, 12548, and the last two jump to 12556 and
// 12617, so they cannot be worked out from the first. Screen columns 3 to 7, between the
// description and this one, are not taken by any entry here.
inline constexpr FieldTraits kClass{.id = CLASS,
                                    .type = CF_DATA_TYPE::Text,
                                    .title = FieldTitle::Class,
                                    .screen = {8},
                                    .setupRow = {12550, 12549, 12548, 12556, 12617},
                                    .old = OldField::Class};
// The number in the id runs one ahead of the one in the title: OTHER2 carries OtherColumn1 and
// OTHER3 carries OtherColumn2. Pairing them by equal numbers would give this column the other
// one's caption.
inline constexpr FieldTraits kOther2{.id = OTHER2,
                                     .type = CF_DATA_TYPE::Text,
                                     .title = FieldTitle::OtherColumn1,
                                     .screen = {9},
                                     .setupRow = {12525, 12527, 12526, 12528, 12580},
                                     .old = OldField::Other2};
// Screen column and registration order are independent. On screen the quantity at 10 is followed
// by OTHER3 at 11, while the invoice registers the serial number and backorder columns between the
// two.
inline constexpr FieldTraits kQty{.id = QTY,
                                  .type = CF_DATA_TYPE::Quantity,
                                  .title = FieldTitle::Quantity,
                                  .screen = {10},
                                  .setupRow = {12509, 12511, 12510, 12512, 12584},
                                  .shown = true,
                                  .printed = true,
                                  .old = OldField::Quantity};
// Screen column 12 stays open between this entry and the rate at 13, so the numbers are not a
// plain count and must not be closed up.
inline constexpr FieldTraits kOther3{.id = OTHER3,
                                     .type = CF_DATA_TYPE::Text,
                                     .title = FieldTitle::OtherColumn2,
                                     .screen = {11},
                                     .setupRow = {12529, 12531, 12530, 12532, 12587},
                                     .old = OldField::Other3};
// This column is the anchor for two others: base rate and cost price both look up RATE by id to
// suggest their own order. While it is not in use, the base rate gets 0, which means no
// suggestion.
inline constexpr FieldTraits kRate{.id = RATE,
                                   .type = CF_DATA_TYPE::Money,
                                   .title = FieldTitle::Rate,
                                   .screen = {13},
                                   .setupRow = {12513, 12515, 12514, 12516, 12590},
                                   .shown = true,
                                   .printed = true,
                                   .old = OldField::Rate};
// The last entry in the table to name an .old counterpart; the columns that follow have none.
inline constexpr FieldTraits kAmount{.id = AMOUNT,
                                     .type = CF_DATA_TYPE::Money,
                                     .title = FieldTitle::Amount,
                                     .screen = {14},
                                     .setupRow = {12517, 12519, 12518, 12520, 12596},
                                     .shown = true,
                                     .printed = true,
                                     .old = OldField::Amount};
// The setup rows on the progress tab come in blocks of seven, used as n, n+1, n+2, n+6, n+3: 15708
// gives 15709, 15710, 15714 and 15711. The fourth number is the highest, so counting straight on
// would pick wrong rows.
inline constexpr FieldTraits kEstimateQty{.id = ESTQTY,
                                          .type = CF_DATA_TYPE::Quantity,
                                          .title = FieldTitle::EstimateQuantity,
                                          .screen = {17},
                                          .tab = FieldTab::kProgressColumns,
                                          .setupRow = {15708, 15709, 15710, 15714, 15711}};
// The block starts seven after the one of the estimate quantity, 15708 + 7 = 15715. ESTRATE is an
// id of its own and plays no part in the order suggestions, which look for RATE.
inline constexpr FieldTraits kEstimateRate{.id = ESTRATE,
                                           .type = CF_DATA_TYPE::Money,
                                           .title = FieldTitle::EstimateRate,
                                           .screen = {18},
                                           .tab = FieldTab::kProgressColumns,
                                           .setupRow = {15715, 15716, 15717, 15721, 15718}};
// Screen columns 17, 18 and 19 give quantity, rate and amount, a sequence the prior columns repeat
// at 20, 21 and 22.
inline constexpr FieldTraits kEstimateAmt{.id = ESTAMT,
                                          .type = CF_DATA_TYPE::Money,
                                          .title = FieldTitle::EstimateAmount,
                                          .screen = {19},
                                          .tab = FieldTab::kProgressColumns,
                                          .setupRow = {15722, 15723, 15724, 15728, 15725}};
// Each prior column sits three screen columns after its estimate counterpart, here 17 + 3 = 20,
// and its setup block starts 21 numbers later, 15708 + 21 = 15729.
inline constexpr FieldTraits kPrevQty{.id = PREVQTY,
                                      .type = CF_DATA_TYPE::Quantity,
                                      .title = FieldTitle::PriorQuantity,
                                      .screen = {20},
                                      .tab = FieldTab::kProgressColumns,
                                      .setupRow = {15729, 15730, 15731, 15735, 15732}};
// Like the estimate rate, this does not stand in for RATE: a template that uses only the prior
// rate still gets 0 as the suggested order for a base rate column.
inline constexpr FieldTraits kPrevRate{.id = PREVRATE,
                                       .type = CF_DATA_TYPE::Money,
                                       .title = FieldTitle::PriorRate,
                                       .screen = {21},
                                       .tab = FieldTab::kProgressColumns,
                                       .setupRow = {15736, 15737, 15738, 15742, 15739}};
// The highest setup row here is 15749 and the next block opens at 15750, so there is no spare
// number between the two for another control.
inline constexpr FieldTraits kPrevAmt{.id = PREVAMT,
                                      .type = CF_DATA_TYPE::Money,
                                      .title = FieldTitle::PriorAmount,
                                      .screen = {22},
                                      .tab = FieldTab::kProgressColumns,
                                      .setupRow = {15743, 15744, 15745, 15749, 15746}};
// The prior columns end with a percentage at screen column 23, which the estimate columns do not
// have, so the step of three between the two sets stops at the amount.
inline constexpr FieldTraits kPrevPercent{.id = PREVPERCENT,
                                          .type = CF_DATA_TYPE::Percent,
                                          .title = FieldTitle::PriorPercent,
                                          .screen = {23},
                                          .tab = FieldTab::kProgressColumns,
                                          .setupRow = {15750, 15751, 15752, 15756, 15753}};
// Declared after the prior columns, yet screen column 16 puts it before the estimate columns, and
// its setup rows open the series of blocks at 15701. The place in this header decides nothing; the
// screen column and the order of registration do.
inline constexpr FieldTraits kCurPercent{.id = CURPERCENT,
                                         .type = CF_DATA_TYPE::Percent,
                                         .title = FieldTitle::CurrentPercent,
                                         .screen = {16},
                                         .tab = FieldTab::kProgressColumns,
                                         .setupRow = {15701, 15702, 15703, 15707, 15704}};
// Closes the run of screen columns 16 to 24 on the progress tab. Its block is the eighth after the
// one of the current percentage: 15701 + 8 × 7 = 15757.
inline constexpr FieldTraits kTotalPercent{.id = TOTALPERCENT,
                                           .type = CF_DATA_TYPE::Percent,
                                           .title = FieldTitle::TotalPercent,
                                           .screen = {24},
                                           .tab = FieldTab::kProgressColumns,
                                           .setupRow = {15757, 15758, 15759, 15763, 15760}};
// Not a progress column although it follows them: it names no .tab, and its setup rows swap the
// second and third numbers, 12643 and 12642, as those of kItem do. It also sets .shown, which the
// progress columns leave out.
inline constexpr FieldTraits kJobColumn{.id = JOBCOLUMN,
                                        .type = CF_DATA_TYPE::Text,
                                        .title = FieldTitle::CustomerJob,
                                        .screen = {25},
                                        .setupRow = {12641, 12643, 12642, 12644, 12645},
                                        .shown = true};
// A line-item column in spite of where the invoice registers it, among the header fields and
// before the item columns. Screen column 27 skips 26, which belongs to kTaxCode further down.
inline constexpr FieldTraits kOrderedQty{.id = SOQTY,
                                         .type = CF_DATA_TYPE::Quantity,
                                         .title = FieldTitle::Ordered,
                                         .screen = {27},
                                         .tab = FieldTab::kProgressColumns,
                                         .setupRow = {15764, 15765, 15766, 15770, 15767}};
// The invoice registers this directly after the ordered quantity, and the two have to stay
// together in that place because the stored order depends on it.
inline constexpr FieldTraits kPrevInvoicedQty{.id = PREVINVQTY,
                                              .type = CF_DATA_TYPE::Quantity,
                                              .title = FieldTitle::PreviouslyInvoiced,
                                              .screen = {28},
                                              .tab = FieldTab::kProgressColumns,
                                              .setupRow = {15771, 15772, 15773, 15777, 15774}};
// This is the column, typed as text although its caption speaks of a number; the invoice also
// registers FormSONumField among its header fields. The setup rows leave the steps of seven here:
// 15771 is followed by 15788, not 15778.
inline constexpr FieldTraits kSoNo{.id = SONO,
                                   .type = CF_DATA_TYPE::Text,
                                   .title = FieldTitle::SONumberColumn,
                                   .screen = {29},
                                   .tab = FieldTab::kProgressColumns,
                                   .setupRow = {15788, 15789, 15790, 15794, 15791}};
// Screen column and tab are left out because they differ between form kinds; the constructor of
// FormBackorderField describes them on top of these traits. A plain FieldOf alias, as used for the
// simpler columns, would leave both unset. The setup rows count down, from 12722 to 12718.
inline constexpr FieldTraits kBackorder{.id = BACKORDERQTY,
                                        .type = CF_DATA_TYPE::Quantity,
                                        .title = FieldTitle::Backordered,
                                        .setupRow = {12722, 12721, 12720, 12719, 12718},
                                        .width = 16};
// The setup rows take five numbers in a row with the last two swapped, ending in 15827 and 15826.
// The unit, site, serial number, bin, base rate, cost price, barcode and vendor entries follow the
// same pattern.
inline constexpr FieldTraits kManPartNum{.id = MANPARTNUM,
                                         .type = CF_DATA_TYPE::Text,
                                         .title = FieldTitle::ManufacturerPartNumber,
                                         .screen = {31},
                                         .setupRow = {15823, 15824, 15825, 15827, 15826},
                                         .width = 12};
// A constexpr object cannot hold the result of a look-up at run time, so .shown and .printed name
// conditions in place of true or false. They are two different conditions, so the screen and print
// defaults can differ. The fifth setup row, 12648, lies outside the range of the other four.
inline constexpr FieldTraits kTaxCode{.id = TAX_CODE,
                                      .type = CF_DATA_TYPE::Text,
                                      .title = FieldTitle::TaxCode,
                                      .screen = {26},
                                      .setupRow = {19000, 19001, 19002, 19003, 12648},
                                      .shown = UsesSalesTax,
                                      .printed = PrintsTaxDetail};
// Layered over FormTaxCodeField, so it states only the difference: a fixed false replaces
// UsesSalesTax, while id, type, title and setup rows come from kTaxCode. The print condition is
// not restated here either.
inline constexpr FieldTraits kTaxCodeFieldPO{.shown = false};
// Screen and print share one condition here, unlike the tax code, so both defaults switch
// together.
inline constexpr FieldTraits kUnitOfMeasure{.id = UOM,
                                            .type = CF_DATA_TYPE::Text,
                                            .title = FieldTitle::UnitOfMeasure,
                                            .screen = {33},
                                            .setupRow = {15837, 15838, 15839, 15841, 15840},
                                            .width = 10,
                                            .shown = UsesUnitsOfMeasure,
                                            .printed = UsesUnitsOfMeasure};
// Only .shown depends on a condition; .printed is left unset. Screen column 44 follows 33
// directly, as no entry here uses 34 to 43.
inline constexpr FieldTraits kInventorySite{.id = INVENTORYSITE,
                                            .type = CF_DATA_TYPE::Text,
                                            .title = FieldTitle::InventorySite,
                                            .screen = {44},
                                            .setupRow = {15842, 15843, 15844, 15846, 15845},
                                            .width = 10,
                                            .shown = UsesSites};
// The caption comes from SerialLotNumberTitle and not from a FieldTitle constant, as base rate and
// cost price also take theirs from named traits.
inline constexpr FieldTraits kSerialLotNumber{.id = SERIALLOTNUMBER,
                                              .type = CF_DATA_TYPE::Text,
                                              .title = SerialLotNumberTitle,
                                              .screen = {45},
                                              .setupRow = {19046, 19047, 19048, 19050, 19049},
                                              .width = 10,
                                              .shown = TracksSerialOrLotNumbers};
// Replaces just the condition for showing the column; the rest comes from kSerialLotNumber through
// FormSerialLotNumberField. The invoice registers this variant, so a change to .shown in the entry
// above does not reach it.
inline constexpr FieldTraits kSalesSerialLotNumber{.shown = TracksSerialOrLotNumbersOnSales};
// Has a condition separate from that of the site column, so a template can show sites by default
// without bins.
inline constexpr FieldTraits kRSB{.id = RSB,
                                  .type = CF_DATA_TYPE::Text,
                                  .title = FieldTitle::Bin,
                                  .screen = {47},
                                  .setupRow = {15847, 15848, 15849, 15851, 15850},
                                  .width = 10,
                                  .shown = UsesBins};
// Leaves .shown out because the constructor of FormBaseRateField supplies it: the invoice passes
// true, and the default argument is false. A value set here would be overridden by that later
// description.
inline constexpr FieldTraits kBaseRate{.id = BASERATE,
                                       .type = CF_DATA_TYPE::Money,
                                       .title = BaseRateTitle,
                                       .screen = {48},
                                       .setupRow = {15852, 15853, 15854, 15856, 15855}};
// States neither .shown nor .printed. Where the column goes when it is switched on comes from
// GetSuggestedOrder, not from screen column 49.
inline constexpr FieldTraits kCostPrice{.id = COSTPRICE,
                                        .type = CF_DATA_TYPE::Money,
                                        .title = CostPriceTitle,
                                        .screen = {49},
                                        .setupRow = {15857, 15858, 15859, 15861, 15860}};
// Screen columns 50 and 51 are not used in this table, so this entry continues at 52.
inline constexpr FieldTraits kBarcode{.id = BARCODE,
                                      .type = CF_DATA_TYPE::Text,
                                      .title = FieldTitle::Barcode,
                                      .screen = {52},
                                      .setupRow = {19071, 19072, 19073, 19075, 19074}};
// 53 is the highest screen column here. A new column needs a number that is still free, and 30 is
// taken as well, though it appears only as kInvoiceScreenColumn below.
inline constexpr FieldTraits kVendor{.id = VENDOR,
                                     .type = CF_DATA_TYPE::Text,
                                     .title = FieldTitle::Vendor,
                                     .screen = {53},
                                     .setupRow = {19076, 19077, 19078, 19080, 19079}};

} // namespace SalesField

using FormServiceDateField = FieldOf<FormColumnField, SalesField::kServiceDate>;
using FormItemField = FieldOf<FormColumnField, SalesField::kItem>;
using FormDescField = FieldOf<FormColumnField, SalesField::kDesc>;
using FormClassField = FieldOf<FormColumnField, SalesField::kClass>;
using FormOther2Field = FieldOf<FormColumnField, SalesField::kOther2>;
using FormQtyField = FieldOf<FormColumnField, SalesField::kQty>;
using FormOther3Field = FieldOf<FormColumnField, SalesField::kOther3>;
using FormRateField = FieldOf<FormColumnField, SalesField::kRate>;
using FormAmountField = FieldOf<FormColumnField, SalesField::kAmount>;
using FormEstimateQtyField = FieldOf<FormColumnField, SalesField::kEstimateQty>;
using FormEstimateRateField = FieldOf<FormColumnField, SalesField::kEstimateRate>;
using FormEstimateAmtField = FieldOf<FormColumnField, SalesField::kEstimateAmt>;
using FormPrevQtyField = FieldOf<FormColumnField, SalesField::kPrevQty>;
using FormPrevRateField = FieldOf<FormColumnField, SalesField::kPrevRate>;
using FormPrevAmtField = FieldOf<FormColumnField, SalesField::kPrevAmt>;
using FormPrevPercentField = FieldOf<FormColumnField, SalesField::kPrevPercent>;
using FormCurPercentField = FieldOf<FormColumnField, SalesField::kCurPercent>;
using FormTotalPercentField = FieldOf<FormColumnField, SalesField::kTotalPercent>;
using FormJobColumnField = FieldOf<FormColumnField, SalesField::kJobColumn>;
using FormOrderedQtyField = FieldOf<FormColumnField, SalesField::kOrderedQty>;
using FormPrevInvoicedQtyField = FieldOf<FormColumnField, SalesField::kPrevInvoicedQty>;
using FormSoNoField = FieldOf<FormColumnField, SalesField::kSoNo>;
using FormManPartNumField = FieldOf<FormColumnField, SalesField::kManPartNum>;
using FormTaxCodeField = FieldOf<FormColumnField, SalesField::kTaxCode>;
using FormTaxCodeFieldPO = FieldOf<FormTaxCodeField, SalesField::kTaxCodeFieldPO>;
using FormUnitOfMeasureField = FieldOf<FormColumnField, SalesField::kUnitOfMeasure>;
using FormInventorySiteField = FieldOf<FormColumnField, SalesField::kInventorySite>;
using FormSerialLotNumberField = FieldOf<FormColumnField, SalesField::kSerialLotNumber>;
using FormSalesSerialLotNumberField = FieldOf<FormSerialLotNumberField, SalesField::kSalesSerialLotNumber>;
using FormRSBField = FieldOf<FormColumnField, SalesField::kRSB>;
using FormBarcodeField = FieldOf<FormColumnField, SalesField::kBarcode>;
using FormVendorField = FieldOf<FormColumnField, SalesField::kVendor>;

/// The quantity still to be delivered; each form kind has its own screen column and tab for it.
class FormBackorderField : public FieldOf<FormColumnField, SalesField::kBackorder>
{
public:
    // Fills the gap between 29 and 31 in the traits above.
    static constexpr int kInvoiceScreenColumn = 30;

    // The default arguments are the invoice's values, which lets InvoiceStyle add the field
    // through AddEach without arguments. Other form kinds pass their own pair, and explicit keeps
    // a bare int from turning into a field.
    explicit FormBackorderField(int screenColumn = kInvoiceScreenColumn, int setupTab = FieldTab::kProgressColumns);
};

/// The rate before price rules. Without enhanced pricing it hides itself, while the stored choice survives.
class FormBaseRateField : public FieldOf<FormColumnField, SalesField::kBaseRate>
{
public:
    // The argument feeds the default that ResetDefaults later reads back, so it also decides
    // whether a reset without enhanced pricing records the column as hidden or as simply off.
    explicit FormBaseRateField(bool shownByDefault = false);

    // Changes the field itself and not a copy: the column is switched on again and both flags are
    // cleared.
    void BeforeWrite() override;
    // A reset of this field alone leaves the hiding out; only a whole-template reset applies it.
    void ResetDefaults(bool wholeTemplate) override;
    /// The rate column's place.
    short GetSuggestedOrder() const override;

protected:
    // Without this override a copied template would lose the flags, and its next write would store
    // the column as switched off.
    void AssignFrom(const FormField& other) override;
    // Returns the result of the base read unchanged; the hiding is applied whether or not that
    // read succeeded.
    bool InternalRead(UTagBufReader& reader) override;

private:
    // True only while this class, and not the user, has switched the column off on screen;
    // BeforeWrite restores nothing for a flag that is false.
    bool m_HiddenOnScreen = false;
    // Kept apart from the screen flag so that a column that was only printed, or only on screen,
    // comes back exactly that way.
    bool m_HiddenOnPrint = false;
};

/// What the item costs the company.
class FormCostPriceField : public FieldOf<FormColumnField, SalesField::kCostPrice>
{
public:
    /// The place of the base rate column, or else of the rate column.
    short GetSuggestedOrder() const override;
};
