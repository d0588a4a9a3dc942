#pragma once

#include "host/base/date.h"
#include "host/base/decimal.h"
#include "host/base/functors.h"
#include "host/base/log.h"
#include "host/base/status.h"
#include "host/base/text.h"

#include <memory>
#include <new>
#include <type_traits>

/// What a binder's untyped pointers point to.
enum class BinderValueType {
    /// bool
    Flag = 1,
    /// A 16-bit integer.
    Short = 2,
    /// A 32-bit integer.
    Int = 4,
    /// Util::TString
    Text = 8,
    /// BalType
    Decimal = 9,
    /// DateType32
    Date = 10
};

/// Ties one property of an object to a control. A status of 0 accepts a value; any other refuses it.
class FOBinderVoidStar
{
public:
    /// Hands the receiver a pointer to the value, good for the length of that call.
    virtual void GetValue(const CBFunctor1<const void*>& receiver) = 0;
    virtual BinderValueType GetValueType() const = 0;
    virtual ~FOBinderVoidStar() = default;
    /// Stores the value.
    virtual Result SetValue(const void* value, CBFunctor0 onChange) = 0;
    /// Checks the value without storing it.
    virtual Result Validate(const void* value) = 0;
    /// Subscribes to the property's changes, where its object tells of them.
    virtual void Advise(CBFunctor0 onChange) = 0;
    virtual void Unadvise(CBFunctor0 onChange) = 0;
};

/// A binder as factories hand it over. It is shared, since one binder may serve two controls.
using Binder = std::shared_ptr<FOBinderVoidStar>;

/// The type code of a property of type T.
template <typename T>
constexpr BinderValueType BinderValueTypeOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return BinderValueType::Flag;
    else if constexpr (std::is_same_v<T, Util::TString>)
        return BinderValueType::Text;
    else if constexpr (std::is_same_v<T, BalType>)
        return BinderValueType::Decimal;
    else if constexpr (std::is_same_v<T, DateType32>)
        return BinderValueType::Date;
    else {
        static_assert(std::is_integral_v<T> && (sizeof(T) == 2 || sizeof(T) == 4), "no control holds this type");
        return sizeof(T) == 2 ? BinderValueType::Short : BinderValueType::Int;
    }
}

/// A binder whose property is known to be of type T, which can be read without a type code, as its getter gives it.
template <typename T, typename GetResult = T>
class FOBinderBase : public FOBinderVoidStar
{
public:
    /// The property's value.
    virtual GetResult Get() const = 0;
};

/// The binder of a property of type T, whose getter gives a T or a reference to one.
template <typename T, typename GetResult = T, typename SetArgument = const T&>
class FOBinder final : public FOBinderBase<T, GetResult>
{
    static_assert(std::is_same_v<std::remove_cvref_t<GetResult>, T> && std::is_same_v<SetArgument, const T&>);

public:
    using Setter = CBFunctor2wRet<SetArgument, CBFunctor0, Result>;
    using Getter = CBFunctor0wRet<GetResult>;
    using Validator = CBFunctor1wRet<SetArgument, Result>;
    using Subscriber = CBFunctor1<CBFunctor0>;

    FOBinder(Setter set, Getter get, Validator validate = {}, Subscriber advise = {}, Subscriber unadvise = {})
        : m_set(std::move(set)), m_get(std::move(get)), m_validate(std::move(validate)), m_advise(std::move(advise)),
          m_unadvise(std::move(unadvise))
    {
        Check(bool(m_get), "bool (get)");
        Check(bool(m_advise) == bool(m_unadvise), "bool (m_advise) == bool (m_unadvise)");
    }

    /// Without a getter, which was reported when the binder was made, the property reads as empty.
    GetResult Get() const override
    {
        if constexpr (std::is_reference_v<GetResult>) {
            static const T kEmpty{};
            return m_get ? m_get() : kEmpty;
        } else {
            return m_get ? m_get() : T{};
        }
    }

    /// A getter that gives a reference hands over the property itself; any other, a copy that lives for the call.
    void GetValue(const CBFunctor1<const void*>& receiver) override
    {
        if constexpr (std::is_reference_v<GetResult>) {
            receiver(&Get());
        } else {
            const T value = Get();
            receiver(&value);
        }
    }

    BinderValueType GetValueType() const override { return BinderValueTypeOf<T>(); }

    Result SetValue(const void* value, CBFunctor0 onChange) override
    {
        return m_set ? m_set(*static_cast<const T*>(value), std::move(onChange)) : kFailure;
    }

    Result Validate(const void* value) override { return m_validate ? m_validate(*static_cast<const T*>(value)) : kOk; }

    void Advise(CBFunctor0 onChange) override
    {
        if (m_advise)
            m_advise(std::move(onChange));
    }

    void Unadvise(CBFunctor0 onChange) override
    {
        if (m_unadvise)
            m_unadvise(std::move(onChange));
    }

private:
    /// Reports a failed check as the constructor's.
    static void Check(bool holds, std::string_view expression, SourceContext source = {})
    {
        if (!Util::Ops::Verify(holds, expression, source))
            Log(LogLevel::Fatal, "Cannot Continue--check for " + Util::TString(expression) + " failed.", source);
    }

    Setter m_set;
    Getter m_get;
    Validator m_validate;
    Subscriber m_advise;
    Subscriber m_unadvise;
};

/// A binder on members of an object that outlives it: `T get()` (or `const T& get()`), `Result set(T, CBFunctor0)`
/// and, if given, `Result validate(T)`. Null when there is no memory for it.
template <typename Object, typename Get, typename Set, typename Check = std::nullptr_t>
Binder MakeBinder(Object& object, Get get, Set set, [[maybe_unused]] Check validate = nullptr)
{
    using GetResult = std::invoke_result_t<Get, Object&>;
    using Made = FOBinder<std::remove_cvref_t<GetResult>, GetResult>;
    typename Made::Validator validator;
    if constexpr (!std::is_null_pointer_v<Check>)
        validator = std::bind_front(validate, &object);
    Made* binder = new (std::nothrow) Made(std::bind_front(set, &object), std::bind_front(get, &object), validator);
    return binder ? Binder(binder) : nullptr;
}
