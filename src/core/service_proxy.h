#pragma once

#include "host/base/factory.h"

#include <memory>
#include <stdexcept>
#include <string>

/// Reaches a host service that is made on first use. `Interface` names its factory with `kFactoryKey` and itself with
/// `kName`. When the host cannot make the service, the call throws a pointer to a new std::exception, which whoever
/// catches it deletes; the next call tries again.
template <typename Interface>
class ServiceProxy
{
public:
    /// The service, made now if it was not yet.
    Interface* operator->()
    {
        if (!m_Service)
            m_Service = Create();
        return m_Service.get();
    }

private:
    static std::unique_ptr<Interface> Create()
    {
        const Util::Factory factory = Util::FactoryRegistrar::GetFactory(Interface::kFactoryKey);
        if (!factory)
            Fail("Internal Factory Error");
        std::unique_ptr<Util::Service> service = factory();
        if (!dynamic_cast<Interface*>(service.get()))
            Fail("Invalid output from client Factory method");
        return std::unique_ptr<Interface>(static_cast<Interface*>(service.release()));
    }

    [[noreturn]] static void Fail(const char* reason)
    {
        throw static_cast<std::exception*>(new std::runtime_error(std::string(Interface::kName) + " -- " + reason));
    }

    std::unique_ptr<Interface> m_Service;
};
