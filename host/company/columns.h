#pragma once

#include "company/database.h"

// A stored struct names its members once, in a function `Members(data, visit)` that calls visit(name, member) for each.
// Its table's columns, and the code that writes and reads a row, all follow from that.

/// `Data`, constant or not.
template <typename T, typename Data>
concept Is = std::same_as<std::remove_const_t<T>, Data>;

/// The struct's columns, for SQL: [first], [second] ...
template <typename Data>
std::string ColumnsOf()
{
    std::string columns;
    const Data data;
    Members(data, [&](const char* name, const auto&) {
        columns += (columns.empty() ? "[" : ", [") + std::string(name) + ']';
    });
    return columns;
}

/// A parameter for each of them.
template <typename Data>
std::string ParametersOf()
{
    std::string parameters;
    const Data data;
    Members(data, [&](const char*, const auto&) { parameters += parameters.empty() ? "?" : ", ?"; });
    return parameters;
}

void BindMembers(Statement& statement, const auto& data)
{
    Members(data, [&](const char*, const auto& member) { statement.Bind(member); });
}

void ReadMembers(Statement& statement, auto& data)
{
    Members(data, [&](const char*, auto& member) { statement.Read(member); });
}
