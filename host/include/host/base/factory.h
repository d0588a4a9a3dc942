#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace Util {

/// The base of every service that a factory makes.
class Service
{
public:
    virtual ~Service() = default;
};

using Factory = std::function<std::unique_ptr<Service>()>;

/// Finds the host's services by key.
class FactoryRegistrar
{
public:
    /// Sets the factory of a key and gives back the one it had; an empty factory removes the key.
    static Factory Register(std::string_view key, Factory factory);
    /// The factory of a key; empty when there is none.
    static Factory GetFactory(std::string_view key);
};

} // namespace Util
