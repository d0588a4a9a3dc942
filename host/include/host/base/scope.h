#pragma once

#include <utility>

/// Runs an action on every way out of a scope.
template <typename Action>
class [[nodiscard]] ScopeExit
{
public:
    explicit ScopeExit(Action action) : m_Action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_Action(); }

private:
    Action m_Action;
};

/// Gives a variable a value for the length of a scope.
template <typename T>
class [[nodiscard]] ScopedValue
{
public:
    template <typename Value>
    ScopedValue(T& variable, Value&& value)
        : m_Variable(variable), m_Before(std::exchange(variable, std::forward<Value>(value)))
    {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { m_Variable = std::move(m_Before); }

private:
    T& m_Variable;
    T m_Before;
};
