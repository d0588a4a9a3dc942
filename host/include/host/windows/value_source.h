// Where a control's value lives.
#pragma once

#include "host/base/decimal.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

class FOBinderVoidStar;

/// A control's value: a flag, choice, count or length; a text; or a decimal.
using ControlValue = std::variant<long long, std::string, BalType>;

/// A property behind a binder, or a variable that outlives the window. An empty source leaves its control unbound.
class ValueSource
{
public:
    using Getter = std::function<ControlValue()>;
    /// Answers false to refuse the value.
    using Setter = std::function<bool(const ControlValue&)>;

    ValueSource() = default;
    ValueSource(std::nullptr_t) {}

    /// Any value at all. The setter is given the alternative that the getter answers; without one it is read-only.
    ValueSource(Getter get, Setter set) : m_Get(std::move(get)), m_Set(std::move(set)) {}

    /// A binder, which may be null. Copies of the source share it, so one binder can serve two radio buttons.
    template <typename T>
    ValueSource(std::shared_ptr<T> binder)
    {
        Adopt(std::move(binder));
    }

    /// A flag, whole number or enumeration.
    template <typename T>
    requires std::integral<T> || std::is_enum_v<T> ValueSource(T* variable)
        : ValueSource([variable] { return ControlValue(static_cast<long long>(*variable)); },
                      [variable](const ControlValue& value) {
                          *variable = static_cast<T>(std::get<long long>(value));
                          return true;
                      })
    {}

    ValueSource(std::string* variable);
    ValueSource(BalType* variable);

    /// A terminated text in a buffer of fixed size, such as `&record.name`.
    template <std::size_t Size>
    ValueSource(char (*buffer)[Size]) : ValueSource(FixedText(*buffer, Size))
    {}
    /// The same for a buffer given by its start and size.
    static ValueSource FixedText(char* buffer, std::size_t size);

    /// Whether there is a value to read, and whether it cannot be written.
    explicit operator bool() const { return static_cast<bool>(m_Get); }
    bool IsReadOnly() const { return !m_Set; }

    /// The present value; 0 from an empty source.
    ControlValue Get() const;
    /// Converts the value to the source's type, then checks and stores it. False: nothing has changed.
    bool Set(const ControlValue& value) const;

private:
    void Adopt(std::shared_ptr<FOBinderVoidStar> binder);

    Getter m_Get;
    Setter m_Set;
};
