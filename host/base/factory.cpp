/*
 * Keeps one program-wide table of factories by key, where a later registration replaces an earlier
 * one.
 */
#include "host/base/factory.h"

#include <map>
#include <string>
#include <utility>

namespace Util {

namespace {

std::map<std::string, Factory>& Factories()
{
    static std::map<std::string, Factory> factories;
    return factories;
}

} // namespace

Factory FactoryRegistrar::Register(std::string_view key, Factory factory)
{
    // Returns the factory that was replaced, so the caller can put it back; for a new key it is
    // empty.
    return std::exchange(Factories()[std::string(key)], std::move(factory));
}

Factory FactoryRegistrar::GetFactory(std::string_view key)
{
    const auto found = Factories().find(std::string(key));
    // An unknown key gives an empty Factory, which must be tested before it is called.
    return found == Factories().end() ? Factory() : found->second;
}

} // namespace Util
