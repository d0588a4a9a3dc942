// Binding is by position: the n-th binding of a list serves the n-th value-bearing control of the item list (see
// docs/window-resources.md). A list may be shorter than the form; a binding of the wrong kind refuses the whole list.
#pragma once

#include "host/base/color.h"
#include "host/windows/form_events.h"
#include "host/windows/value_source.h"

#include <optional>
#include <string>
#include <vector>

/// One entry of a drop-down or list.
struct ChoiceItem
{
    std::string text;
    long long value = 0;
};
using ValueList = std::vector<ChoiceItem>;

/// The kinds of control that a binding ties to a value.
enum class BindingKind {
    Check,
    Radio,
    Edit,
    Choice,
    Pane,
    Tabs,
    Table,
    SubForm,
    Link,
};

/// What an edit accepts, and how it shows it.
enum class EditFormat {
    Text,
    Number,
    Decimal,
    Length,
};

/// What one control is tied to. Made by the functions of `Bind`.
struct Binding
{
    BindingKind kind = BindingKind::Check;
    ValueSource source{};
    EditFormat format = EditFormat::Text;
    int maxLength = 0;
    std::optional<long long> radioValue{};
    std::optional<ValueList> choices{};
    std::optional<GlueColorTag> frameColor{};
    std::optional<GlueColorTag> fillColor{};
    ScrollBarProc horizontalProc = nullptr;
    ScrollBarProc verticalProc = nullptr;
    SubTabProcType tabProc = nullptr;
    TableProc tableProc = nullptr;
    FormMgrProc pageProc = nullptr;
    std::function<void(FormWinTag*)> onLink{};
};
using BindingList = std::vector<Binding>;

namespace Bind {

/// The most characters that can be typed into each sort of text. A longer stored text is never cut.
constexpr int kNameLength = 31;
constexpr int kTitleLength = 41;
constexpr int kLongTextLength = 1000;

/// A check box.
Binding Check(ValueSource flag);
/// A radio button that stands for its place (0, 1, ...) in its run of adjacent radio buttons.
Binding Radio(ValueSource choice);
/// A radio button that stands for `value`.
Binding Radio(ValueSource choice, long long value);

/// An edit, text area or password edit.
Binding Text(ValueSource text, int maxLength);
/// A text of kNameLength.
Binding Name(ValueSource text);
/// A text of kTitleLength.
Binding Title(ValueSource text);
/// A text of kLongTextLength.
Binding LongText(ValueSource text);
/// An edit of a whole number that is not negative; 0 shows as an empty edit.
Binding Number(ValueSource number);
/// An edit of a decimal.
Binding Decimal(ValueSource decimal);
/// An edit that shows 36000ths of an inch as inches, and refuses a negative length.
Binding Length(ValueSource length);

/// A drop-down, combo or list over the value list of its resource. A number source holds the chosen item's value, a
/// text source its text.
Binding Choice(ValueSource choice);
/// The same over the given items.
Binding Choice(ValueSource choice, ValueList items);

/// A drawn pane; it is framed and filled with the colours given before FormEvent::DrawPane.
Binding Pane(std::optional<GlueColorTag> frame, std::optional<GlueColorTag> fill);
/// A drawn pane with both scroll bars.
Binding ScrollPane(GlueColorTag frame, GlueColorTag fill, ScrollBarProc horizontal, ScrollBarProc vertical);

/// A tab control.
Binding Tabs(SubTabProcType proc);
/// A read-only table whose rows come from FormEvent::GetRowCount and GetRow; the source holds the selected row.
Binding Rows(ValueSource selectedRow);
/// A table that reads and edits its rows through `proc`. `footerProc` gets FormEvent::BindPage for its footer.
Binding Table(TableProc proc, FormMgrProc footerProc = nullptr);
/// A page embedded in the form; `proc` gets FormEvent::BindPage for it.
Binding SubForm(FormMgrProc proc);
/// A link. Without a callback it runs the command of its resource.
Binding Link(std::function<void(FormWinTag*)> onClick = {});

} // namespace Bind
