/*
 * Builds the Binding records that tie a form's controls to their values and procedures. A maker
 * fills in the fields that its kind needs and leaves the rest at their defaults, which the
 * controls read as "not given". Texts, numbers, decimals and lengths share Edit and differ in
 * format and greatest length.
 */
#include "host/windows/bindings.h"

namespace Bind {

namespace {

Binding Edit(ValueSource source, EditFormat format, int maxLength)
{
    return {.kind = BindingKind::Edit, .source = std::move(source), .format = format, .maxLength = maxLength};
}

// Room for 32767, the largest number that ParseFromEdit accepts.
constexpr int kNumberLength = 5;
constexpr int kDecimalLength = 24;

} // namespace

Binding Check(ValueSource flag)
{
    return {.kind = BindingKind::Check, .source = std::move(flag)};
}

// With no value given, ToggleControl::JoinRun numbers the button by its position in its run: the
// third one stands for 2.
Binding Radio(ValueSource choice)
{
    return {.kind = BindingKind::Radio, .source = std::move(choice)};
}

// For a button whose stored value differs from its position in the run.
Binding Radio(ValueSource choice, long long value)
{
    return {.kind = BindingKind::Radio, .source = std::move(choice), .radioValue = value};
}

Binding Text(ValueSource text, int maxLength)
{
    return Edit(std::move(text), EditFormat::Text, maxLength);
}

Binding Name(ValueSource text)
{
    return Text(std::move(text), kNameLength);
}

Binding Title(ValueSource text)
{
    return Text(std::move(text), kTitleLength);
}

Binding LongText(ValueSource text)
{
    return Text(std::move(text), kLongTextLength);
}

Binding Number(ValueSource number)
{
    return Edit(std::move(number), EditFormat::Number, kNumberLength);
}

Binding Decimal(ValueSource decimal)
{
    return Edit(std::move(decimal), EditFormat::Decimal, kDecimalLength);
}

Binding Length(ValueSource length)
{
    return Edit(std::move(length), EditFormat::Length, kDecimalLength);
}

Binding Choice(ValueSource choice)
{
    return {.kind = BindingKind::Choice, .source = std::move(choice)};
}

Binding Choice(ValueSource choice, ValueList items)
{
    return {.kind = BindingKind::Choice, .source = std::move(choice), .choices = std::move(items)};
}

Binding Pane(std::optional<GlueColorTag> frame, std::optional<GlueColorTag> fill)
{
    return {.kind = BindingKind::Pane, .frameColor = frame, .fillColor = fill};
}

// Remains of kind Pane; the scroll procedures alone set it apart.
Binding ScrollPane(GlueColorTag frame, GlueColorTag fill, ScrollBarProc horizontal, ScrollBarProc vertical)
{
    Binding binding = Pane(frame, fill);
    binding.horizontalProc = horizontal;
    binding.verticalProc = vertical;
    return binding;
}

Binding Tabs(SubTabProcType proc)
{
    return {.kind = BindingKind::Tabs, .tabProc = proc};
}

// Shares its kind with Table, but brings a source for the selected row and no table procedure.
Binding Rows(ValueSource selectedRow)
{
    return {.kind = BindingKind::Table, .source = std::move(selectedRow)};
}

// The footer's procedure travels in `pageProc`, the field that SubForm uses for its page.
Binding Table(TableProc proc, FormMgrProc footerProc)
{
    return {.kind = BindingKind::Table, .tableProc = proc, .pageProc = footerProc};
}

Binding SubForm(FormMgrProc proc)
{
    return {.kind = BindingKind::SubForm, .pageProc = proc};
}

// A callback given here goes before the item's own command and help anchor, as
// ButtonControl::FollowLink shows; an empty one lets those through.
Binding Link(std::function<void(FormWinTag*)> onClick)
{
    return {.kind = BindingKind::Link, .onLink = std::move(onClick)};
}

} // namespace Bind
