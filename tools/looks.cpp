/*
 * Gives a template its look, starting from the style's default attributes. Look::Plain stops
 * there, and Look::Serif then changes the fonts. For the entry-level looks a Theme holds colours,
 * fonts and a few measures, and Composer turns them into a rectangle for each field. Composer
 * works from both ends of the page: letterhead, addresses and facts come down from the top,
 * contacts and sums or aging go up from the bottom, and the table takes what is left between them.
 */
#include "looks.h"

#include "core/form_style.h"
#include "forms/print_only_style.h"
#include "forms/statements/statement_field_ids.h"

using namespace FieldBorder;

namespace {

/// In sixteenths of an inch from the corner of the margins.
struct Area
{
    double x, y, width, height;
};

// With this margin on both sides the sheet is 136 by 176 sixteenths, which is 8.5 by 11 inches.
constexpr double kMargin = 8;
constexpr double kPageWidth = 120;
constexpr double kPageHeight = 160;

/// How an entry is drawn.
struct Ink
{
    // The themes below fill these members by position, so their order matters. An empty fill
    // leaves the background unpainted, and line is the colour of the border.
    int points = 9;
    bool bold = false;
    COLORREF text = kBlack;
    std::optional<COLORREF> fill;
    CF_BORDER border = kNone;
    COLORREF line = kBlack;
};

struct InkPair
{
    Ink label;
    Ink data;
};

/// An entry-level look. The facts are the date, the number and the header boxes.
struct Theme
{
    Ink name, plain, title;
    InkPair address, fact, column, sum, lastSum;
    Area titleArea;
    HJUST titleAlignment = HJUST::Right;
    /// Between tiles that stand side by side.
    double gap = 0;
    /// The facts are a list beside the addresses, not a row below them.
    bool factsBeside = false;
    // Height of one sum and of the table's heading row.
    double rowHeight = 5;
};

constexpr COLORREF kGray = MakeColor(0x55, 0x5B, 0x63), kRule = MakeColor(0xA8, 0xAD, 0xB3);
constexpr COLORREF kNavy = MakeColor(0x1B, 0x2A, 0x41), kOrange = MakeColor(0xD9, 0x6C, 0x1E);
constexpr COLORREF kHaze = MakeColor(0xF2, 0xC4, 0x9B);
constexpr COLORREF kGreen = MakeColor(0x2B, 0x74, 0x63), kMint = MakeColor(0xE3, 0xF2, 0xEC);
constexpr COLORREF kWine = MakeColor(0x7A, 0x1F, 0x2B), kAsh = MakeColor(0xEC, 0xEA, 0xE7);
constexpr CF_BORDER kRound = kAllSides | kSmallCorners;
constexpr CF_BORDER kGrid = kAllSides | kThin;

// The title area runs from 13 to 21, below the logo, which ends at 12, and above the addresses,
// which start at 23.
constexpr Theme kModern{
    .name = {16, true, kNavy},
    .plain = {9, false, kGray},
    .title = {26, false, kOrange},
    .address = {{8, true, kOrange}, {10}},
    .fact = {{8, true, kHaze, kNavy}, {9, false, kWhite, kNavy, kAllSides, kNavy}},
    .column = {{8, true, kNavy, {}, kBottom | kTwoPoints, kOrange}, {9, false, kBlack, {}, kBottom | kThin, kRule}},
    .sum = {{9, false, kGray}, {9}},
    .lastSum = {{11, true, kWhite, kNavy, kAllSides, kNavy}, {11, true, kWhite, kNavy, kAllSides, kNavy}},
    .titleArea = {76, 13, 44, 8}};

// The gap of 1 parts the tiles and the column headings by a little, so that their round corners
// show.
constexpr Theme kRounded{
    .name = {15, true, kGreen},
    .plain = {9, false, kGray},
    .title = {17, true, kWhite, kGreen, kAllSides | kMediumCorners, kGreen},
    .address = {{8, true, kGreen}, {9, false, kBlack, {}, kRound, kGreen}},
    .fact = {{8, true, kGreen}, {9, false, kBlack, kMint, kRound, kMint}},
    .column = {{8, true, kWhite, kGreen, kRound, kGreen}, {9, false, kBlack, {}, kBottom | kDotted, kGreen}},
    .sum = {{9, true, kGreen}, {9}},
    .lastSum = {{11, true, kGreen}, {11, true, kWhite, kGreen, kRound, kGreen}},
    .titleArea = {84, 14, 36, 7},
    .titleAlignment = HJUST::Center,
    .gap = 1};

// The title starts at 78, in line with the list of facts under it, and ends at 107, just short of
// the logo at 108.
constexpr Theme kCompact{.name = {12, true, kWine},
                         .plain = {8, false, kGray},
                         .title = {14, true, kWine},
                         .address = {{7, true, kWine, kAsh, kGrid, kRule}, {8, false, kBlack, {}, kGrid, kRule}},
                         .fact = {{7, true, kWine, kAsh, kGrid, kRule}, {8, false, kBlack, {}, kGrid, kRule}},
                         .column = {{7, true, kWine, kAsh, kGrid, kRule}, {8, false, kBlack, {}, kGrid, kRule}},
                         .sum = {{7, true, kWine, kAsh, kGrid, kRule}, {8, false, kBlack, {}, kGrid, kRule}},
                         .lastSum = {{9, true, kWhite, kWine, kGrid, kWine}, {9, true, kBlack, {}, kGrid, kWine}},
                         .titleArea = {78, 0, 29, 6},
                         .titleAlignment = HJUST::Left,
                         .factsBeside = true,
                         .rowHeight = 3.5};

void SetFont(CFormStyle& style, FormField& field, EntrySide side, const VTFontTAG& font)
{
    const FontIndex index = style.GetFontManager()->AddFont(font);
    field.ChangeEntries(side, [index](CPrintResInfo& entry) { entry.SetFontRef(index); });
    style.GetFontManager()->RemoveFont(index);
}

/// Files that keep their fonts bring every footer field that a company may want, since a later one would not match.
void PrintWholeFooter(CFormStyle& style, const LetterheadFields& ids)
{
    // A kind that lacks one of these fields gives null for it and is passed over.
    const FormFieldManager& fields = style.GetFieldManager();
    for (const STYLE_FIELDS id : {SUBTOTAL, SALESTAX, ids.phone, ids.email, ids.webSite, ids.fax})
        if (FormField* field = fields.GetFieldByID(id))
            field->SetIsPrinted(true);
}

void SetInBookFace(CFormStyle& style)
{
    for (FormField* field : style.GetFieldManager().GetFields()) {
        for (const EntrySide side : kEntrySides) {
            // GetRes below reads entry 0, so a side without entries must be skipped.
            if (!field->Uses(side) || field->GetNumberOfEntries(side) == 0)
                continue;
            // The first entry sets the pattern: its font, once changed, goes to all entries of
            // this side.
            const CPrintResInfo entry = field->GetRes(side, 0);
            FontIndex current = entry.GetFontRef();
            // An entry without a font of its own gets the index of a default one. GetFontInfo has
            // to read that font before RemoveFont gives it up again.
            style.GetDefaultFont(current, entry);
            VTFontTAG font;
            style.GetFontManager()->GetFontInfo(current, font);
            if (!entry.HasFont())
                style.GetFontManager()->RemoveFont(current);

            // The book face runs smaller.
            font.lfFont.faceName = "Times New Roman";
            // The height is negative, as for a LOGFONT that states the character size, so -9
            // becomes -10, one step larger.
            font.lfFont.height -= 1;
            if (entry.GetFormat() & FieldFormat::kEmphasized)
                font.lfFont.weight = LOGFONTA::kBoldWeight;
            // The company name drops the size and weight worked out above and keeps just the face.
            if (field->GetID() == CONAME)
                font.lfFont = {.height = -17, .weight = LOGFONTA::kBoldWeight, .faceName = font.lfFont.faceName};
            if (side == EntrySide::Label)
                font.color = GlueColorRefToColor(kNavy);
            SetFont(style, *field, side, font);
        }
    }
}

/// Places and locks every printed field of an entry-level form, for which no layout runs when it prints. The middle of
/// the letterhead stays free for the stamps.
class Composer
{
public:
    // Keeps references, so the style, the identifiers and the theme must outlive the composer.
    Composer(CFormStyle& style, const LetterheadFields& ids, const Theme& theme)
        : m_Style(style), m_Fields(style.GetFieldManager()), m_Ids(ids), m_Theme(theme),
          m_Statement(style.GetView() == CustomFormType::Statement)
    {}

    void Compose()
    {
        PlaceLetterhead();
        // Without facts beside them the addresses end at 23 + 3.5 + 14.5 = 41, the tiles run from
        // 42.5 to 51.5, and the table starts at 53.5. With facts beside them the addresses end at
        // 38.5, which is also where a list of eight facts ends; a ninth pushes the table down.
        const double addressesEnd = PlaceAddresses();
        const double factsEnd = m_Theme.factsBeside ? ListFacts() : PlaceTiles(Facts(), addressesEnd + 1.5);
        const double contactsTop = PlaceContacts();
        PlaceTable(std::max(addressesEnd, factsEnd) + 2,
                   (m_Statement ? PlaceAging(contactsTop) : PlaceSums(contactsTop)) - 1);

        // Put locks what it places, so a printed field that is still unlocked was given no place.
        // A design that adds a field to an entry-level form fails here until some step below
        // places it. Art is let through.
        for (const FormField* field : m_Fields.GetFields())
            if (field->GetIsPrinted() && !field->GetLockedState() && field->GetDataType() != CF_DATA_TYPE::Art)
                throw std::runtime_error(Util::Format("Its look has no place for field %d.", field->GetID()));
        m_Style.InitializeFieldVisibility();
        m_Style.SetHasBeenToLayoutEditor(true);
    }

private:
    using Fields = std::vector<FormField*>;

    // Draws entry 0 of one side in the given area and ink; the font goes to all entries of that
    // side. Without a value for across the entry keeps its own alignment.
    void Put(FormField& field, EntrySide side, const Area& area, const Ink& ink, std::optional<HJUST> across = {},
             VJUST down = VJUST::Center)
    {
        // Moves a length from the corner of the margins to the corner of the sheet. Right and
        // bottom edges are converted from the sum, not from a rounded width, so areas that touch
        // get the same edge.
        const auto units = [](double length) { return static_cast<int>((length + kMargin) * kUnitsPerSixteenth); };
        field.ChangeEntry(side, 0, [&](CPrintResInfo& entry) {
            entry.SetRect({units(area.x), units(area.y), units(area.x + area.width), units(area.y + area.height)});
            entry.SetHJust(across.value_or(entry.GetHJust()));
            entry.SetVJust(down);
            entry.SetBorder(ink.border);
            entry.SetBorderColor(GlueColorRefToColor(ink.line));
            entry.SetFillBackground(ink.fill.has_value());
            entry.SetFillColor(GlueColorRefToColor(ink.fill.value_or(kWhite)));
        });
        const int weight = ink.bold ? LOGFONTA::kBoldWeight : LOGFONTA::kNormalWeight;
        // The minus sign makes the height a character size.
        SetFont(m_Style, field, side,
                {{.height = -ink.points, .weight = weight, .faceName = "Arial"}, GlueColorRefToColor(ink.text)});
        // Compose takes this lock as the sign that the field has its place.
        field.SetLockedState(true);
    }

    // The style must have the field, since the pointer is not checked.
    FormField& Field(STYLE_FIELDS id) const { return *m_Fields.GetFieldByID(id); }

    // Keeps the order of the identifiers, which becomes the order on the page.
    Fields PrintedOf(const std::vector<STYLE_FIELDS>& ids) const
    {
        Fields printed;
        for (const STYLE_FIELDS id : ids)
            if (m_Style.IsFieldPrinted(id))
                printed.push_back(&Field(id));
        return printed;
    }

    // The number and date come first, then the header boxes. A statement has its own date field
    // and no number here.
    Fields Facts() const
    {
        std::vector ids = m_Statement ? std::vector{StmtField::kDate} : std::vector{INVNUM, DATE};
        for (const FormField* box : m_Fields.GetBoxes())
            ids.push_back(box->GetID());
        return PrintedOf(ids);
    }

    void PlaceLetterhead()
    {
        Put(Field(m_Ids.name), EntrySide::Data, {0, 0, 76, 6}, m_Theme.name);
        // Aligned to the top, a short address stays right under the name.
        Put(Field(m_Ids.address), EntrySide::Data, {0, 6, 47, 12}, m_Theme.plain, {}, VJUST::Top);
        Put(Field(m_Ids.logo), EntrySide::Data, {108, 0, 12, 12}, {});
        Put(Field(m_Style.GetTitleFieldID()), EntrySide::Label, m_Theme.titleArea, m_Theme.title,
            m_Theme.titleAlignment);
    }

    /// This and the following answer where they end, counted from the edge of the page that they start at.
    double PlaceAddresses()
    {
        constexpr double kTop = 23;
        // Two addresses fill the page, 58.5 + 3 + 58.5 = 120. Beside facts they take 37 + 2 + 37 =
        // 76, which leaves 2 before the list at 78.
        const double width = m_Theme.factsBeside ? 37 : 58.5;
        const double height = m_Theme.factsBeside ? 12 : 14.5;
        // Text would run into a round corner.
        const bool round = m_Theme.address.data.border & kCornersMask;
        double x = 0;
        // The x position moves on for printed addresses alone, so a ship-to address without a
        // bill-to starts at the left margin.
        for (FormField* address :
             PrintedOf(m_Statement ? std::vector{StmtField::kBillTo} : std::vector{BILLTO, SHIPTO})) {
            Put(*address, EntrySide::Label, {x, kTop, width, 3.5}, m_Theme.address.label);
            Put(*address, EntrySide::Data, {x, kTop + 3.5, width, height}, m_Theme.address.data,
                round ? HJUST::Indent : HJUST::Left, round ? VJUST::Center : VJUST::Top);
            x += width + (m_Theme.factsBeside ? 2 : 3);
        }
        return kTop + 3.5 + height;
    }

    double PlaceTiles(const Fields& fields, double top)
    {
        // Adding one gap to the page width makes the last tile end at the margin: four tiles with
        // a gap of 1 have a step of 30.25 and a width of 29.25, and the last ends at 90.75 + 29.25
        // = 120. Without fields the loop does not run and the step goes unused.
        const double step = (kPageWidth + m_Theme.gap) / static_cast<double>(fields.size());
        // A filled label needs the outline that its value has, or a seam shows between them.
        Ink label = m_Theme.fact.label;
        if (label.fill) {
            label.border = m_Theme.fact.data.border;
            label.line = m_Theme.fact.data.line;
        }
        double x = 0;
        for (FormField* field : fields) {
            Put(*field, EntrySide::Label, {x, top, step - m_Theme.gap, 4}, label, HJUST::Left, VJUST::Bottom);
            Put(*field, EntrySide::Data, {x, top + 4, step - m_Theme.gap, 5}, m_Theme.fact.data, HJUST::Left);
            x += step;
        }
        return top + 9;
    }

    double ListFacts()
    {
        // Eight rows of this height take 24.5, so from 14 they reach 38.5, level with the
        // addresses.
        constexpr double kRow = 3.0625;
        double y = 14;
        for (FormField* field : Facts()) {
            Put(*field, EntrySide::Label, {78, y, 18, kRow}, m_Theme.fact.label, HJUST::Left);
            Put(*field, EntrySide::Data, {96, y, 24, kRow}, m_Theme.fact.data, HJUST::Left);
            y += kRow;
        }
        return y;
    }

    double PlaceContacts()
    {
        constexpr double kTop = kPageHeight - 4;
        // The widths add up to 120, the full page. The fax number must stay last, because on a
        // statement the web site grows into its place: it starts at 22 + 39 = 61 and gets 59
        // instead of 34.
        const std::pair<STYLE_FIELDS, double> contacts[] = {
            {m_Ids.phone, 22}, {m_Ids.email, 39}, {m_Ids.webSite, 34}, {m_Ids.fax, 25}};
        Ink ink = m_Theme.plain;
        ink.points = 8;
        // The local kTop hides the border flag of the same name, so the flag needs its namespace.
        ink.border = FieldBorder::kTop | kThin;
        ink.line = kRule;
        double x = 0;
        for (const auto& [id, width] : contacts) {
            // A statement's fax number does not say what it is, so it has no place without a label.
            if (m_Statement && id == m_Ids.fax)
                Field(id).SetIsPrinted(false);
            else
                Put(Field(id), EntrySide::Data,
                    {x, kTop, m_Statement && id == m_Ids.webSite ? kPageWidth - x : width, 4}, ink);
            Field(id).RemoveLabelField(0);
            x += width;
        }
        return kTop;
    }

    double PlaceAging(double bottom)
    {
        std::vector<STYLE_FIELDS> ids(std::begin(StmtField::kAging), std::end(StmtField::kAging));
        ids.push_back(StmtField::kAmountDueFooter);
        // Tiles are 9 high, so they end 2 above the contacts, and the returned edge lies 1 above
        // the tiles.
        PlaceTiles(PrintedOf(ids), bottom - 11);
        return bottom - 12;
    }

    double PlaceSums(double bottom)
    {
        const Fields sums = PrintedOf({SUBTOTAL, SALESTAX, TOTAL, PREPAYMENT, BALANCEDUE});
        // Rows are counted up from the contacts: with these at 156, five sums of height 5 start at
        // 156 - 2 - 25 = 129. With fewer sums the block starts lower and the table gains the room.
        const double top = bottom - 2 - m_Theme.rowHeight * static_cast<double>(sums.size());
        double y = top;
        for (FormField* sum : sums) {
            // The emphasis goes to whichever sum prints last: BALANCEDUE if it prints, otherwise
            // the one before it.
            const InkPair& ink = sum == sums.back() ? m_Theme.lastSum : m_Theme.sum;
            Put(*sum, EntrySide::Label, {68, y, 28, m_Theme.rowHeight}, ink.label, HJUST::Left);
            Put(*sum, EntrySide::Data, {96, y, 24, m_Theme.rowHeight}, ink.data);
            // On a form of several pages the sums belong after the last line, so both sides print
            // on the last page.
            for (const EntrySide side : kEntrySides)
                sum->ChangeEntries(side, [](CPrintResInfo& entry) { entry.SetPagesPrintedOn(FieldPages::kLast); });
            y += m_Theme.rowHeight;
        }
        // The payment link follows the message by itself.
        Put(Field(MSG), EntrySide::Data, {0, top, 64, 7}, m_Theme.plain, {}, VJUST::Top);
        return top;
    }

    void PlaceTable(double top, double bottom)
    {
        const auto columns = m_Fields.GetColumnsByOrder(&FormColumnField::GetIsPrinted);
        // Widths count in proportion to their sum, so the printed columns fill the page whatever
        // they add up to: 80 and 20 become 96 and 24.
        double shares = 0;
        for (const FormColumnField* column : columns)
            shares += Bal2Double(column->GetWidth());
        const double head = m_Theme.rowHeight;
        double x = 0;
        for (FormColumnField* column : columns) {
            const double width = kPageWidth * Bal2Double(column->GetWidth()) / shares;
            // The last heading has no gap, so it ends at the right margin. The values below keep
            // the full width, so the lines under them run on without a break.
            const double gap = column == columns.back() ? 0 : m_Theme.gap * 0.75;
            Put(*column, EntrySide::Label, {x, top, width - gap, head - m_Theme.gap / 2}, m_Theme.column.label, {},
                m_Theme.column.label.fill ? VJUST::Center : VJUST::Bottom);
            // The heading row is taken off the height, so the values end exactly at bottom.
            Put(*column, EntrySide::Data, {x, top + head, width, bottom - top - head}, m_Theme.column.data, {},
                VJUST::Top);
            x += width;
        }
    }

    CFormStyle& m_Style;
    const FormFieldManager& m_Fields;
    const LetterheadFields& m_Ids;
    const Theme& m_Theme;
    bool m_Statement;
};

} // namespace

void ApplyLook(CFormStyle& style, Look look)
{
    // A style that is not a PrintOnlyStyle uses the identifiers that LetterheadFields has by
    // default.
    const auto* printOnly = dynamic_cast<const PrintOnlyStyle*>(&style);
    const LetterheadFields ids = printOnly ? printOnly->GetLetterheadFields() : LetterheadFields();
    const Theme* theme = look == Look::Modern    ? &kModern
                         : look == Look::Rounded ? &kRounded
                         : look == Look::Compact ? &kCompact
                                                 : nullptr;
    // These fields must be set to print before Composer runs, because it gives sums a row only
    // when they print.
    if (look != Look::Plain)
        PrintWholeFooter(style, ids);
    if (theme)
        style.GetFieldManager().GetFieldByID(ids.logo)->SetIsPrinted(true);
    // The defaults have to come before the look, which writes its own fonts, borders and places
    // over them.
    style.SetAttributesDefaults(true);

    if (theme)
        Composer(style, ids, *theme).Compose();
    else if (look == Look::Serif)
        SetInBookFace(style);
}
