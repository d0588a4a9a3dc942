/*
 * Lets a control read and write a value without knowing whether it lives in a variable, a
 * character buffer or a binder. A source is a pair of functions, m_Get and m_Set. Set looks at the
 * kind of value Get returns at present and converts the new one to it, so the setters can take
 * that kind out of the variant directly. Binders add a second step, which checks the value and
 * narrows it to the type they hold.
 */
#include "host/windows/value_source.h"

#include "host/windows/binder.h"
#include "windows/control_values.h"

#include <cstdio>
#include <utility>

namespace {

ControlValue ValueOfBinder(FOBinderVoidStar& binder)
{
    ControlValue result;
    // The value is copied out inside the callback. Flags and both integer types become long long,
    // and dates become text, so several binder types share one kind of ControlValue.
    binder.GetValue([&](const void* value) {
        switch (binder.GetValueType()) {
        case BinderValueType::Flag:
            result = static_cast<long long>(*static_cast<const bool*>(value));
            break;
        case BinderValueType::Short:
            result = static_cast<long long>(*static_cast<const std::int16_t*>(value));
            break;
        case BinderValueType::Int:
            result = static_cast<long long>(*static_cast<const std::int32_t*>(value));
            break;
        case BinderValueType::Text:
            result = *static_cast<const std::string*>(value);
            break;
        case BinderValueType::Decimal:
            result = *static_cast<const BalType*>(value);
            break;
        case BinderValueType::Date:
            result = DateToString(*static_cast<const DateType32*>(value));
            break;
        }
    });
    return result;
}

template <typename T>
bool Store(FOBinderVoidStar& binder, const T& value)
{
    // Validation comes first, and a value that fails it never reaches SetValue.
    return binder.Validate(&value) == kOk && binder.SetValue(&value, {}) == kOk;
}

template <typename T>
bool StoreNumber(FOBinderVoidStar& binder, long long value)
{
    // A number that does not fit is refused and not cut short: 40000 for a Short fails, as its
    // limit is 32767.
    return std::in_range<T>(value) && Store(binder, static_cast<T>(value));
}

/// Takes a date as it is shown, month first, or in its ISO form; an empty text is no date.
bool StoreDate(FOBinderVoidStar& binder, const std::string& text)
{
    if (Util::Trim(text).empty())
        return Store(binder, DateType32());
    DateType32::Parts parts;
    char rest = 0;
    // The final %c catches anything after the year. "3/5/2024" fills three fields and matches;
    // "3/5/2024x" fills four and is left to Parse as it stands.
    const bool monthFirst =
        std::sscanf(text.c_str(), "%2d/%2d/%4d %c", &parts.month, &parts.day, &parts.year, &rest) == 3;
    // Month-first input is rewritten in ISO form, "3/5/2024" as "2024-03-05", so Parse alone
    // decides whether the date exists.
    const auto date =
        DateType32::Parse(monthFirst ? Util::Format("%d-%02d-%02d", parts.year, parts.month, parts.day) : text);
    return date && Store(binder, *date);
}

// The kinds taken out here must match those ValueOfBinder returns, as std::get throws on any
// other. A type changed in one switch has to change in the other.
bool StoreInBinder(FOBinderVoidStar& binder, const ControlValue& value)
{
    switch (binder.GetValueType()) {
    case BinderValueType::Flag:
        return Store(binder, std::get<long long>(value) != 0);
    case BinderValueType::Short:
        return StoreNumber<std::int16_t>(binder, std::get<long long>(value));
    case BinderValueType::Int:
        return StoreNumber<std::int32_t>(binder, std::get<long long>(value));
    case BinderValueType::Text:
        return Store(binder, std::get<std::string>(value));
    case BinderValueType::Decimal:
        return Store(binder, std::get<BalType>(value));
    case BinderValueType::Date:
        return StoreDate(binder, std::get<std::string>(value));
    }
    return false;
}

template <typename T>
ValueSource SourceOfVariable(T* variable)
{
    // Both functions keep the bare pointer, so the variable must outlive the source and its
    // copies.
    return {[variable] { return ControlValue(*variable); },
            [variable](const ControlValue& value) {
                *variable = std::get<T>(value);
                return true;
            }};
}

} // namespace

ValueSource::ValueSource(std::string* variable) : ValueSource(SourceOfVariable(variable)) {}

ValueSource::ValueSource(BalType* variable) : ValueSource(SourceOfVariable(variable)) {}

ValueSource ValueSource::FixedText(char* buffer, std::size_t size)
{
    // The span refers to the caller's buffer without owning it, so the buffer has to outlive the
    // source.
    const std::span<char> text(buffer, size);
    return {[text] { return ControlValue(std::string(TextOfBuffer(text))); },
            [text](const ControlValue& value) {
                CopyToBuffer(text, std::get<std::string>(value));
                return true;
            }};
}

void ValueSource::Adopt(Binder binder)
{
    // A null binder leaves the present functions in place.
    if (!binder)
        return;
    // The getter copies the binder before the setter moves it away, so these two lines cannot
    // change places.
    m_Get = [binder] { return ValueOfBinder(*binder); };
    m_Set = [binder = std::move(binder)](const ControlValue& value) { return StoreInBinder(*binder, value); };
}

ControlValue ValueSource::Get() const
{
    // A source without a getter yields a default ControlValue.
    return m_Get ? m_Get() : ControlValue();
}

bool ValueSource::Set(const ControlValue& value) const
{
    if (!m_Set)
        return false;
    // Reading the present value is how the wanted kind is found, so each Set costs a Get.
    const ControlValue present = Get();
    if (present.index() == value.index())
        return m_Set(value);
    if (std::holds_alternative<std::string>(present))
        return m_Set(AsText(value));
    // Numbers go through a decimal first. Text that cannot be read as one is refused, and for a
    // whole-number target the decimal is then turned into a number.
    const auto decimal = AsDecimal(value);
    if (!decimal)
        return false;
    return std::holds_alternative<BalType>(present) ? m_Set(*decimal) : m_Set(AsNumber(*decimal));
}
