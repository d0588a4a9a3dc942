#pragma once

#include <httplib.h>

#include <string>
#include <thread>

/// An HTTP server on the loopback address. Set its routes, then start it; they run on its own threads.
class LocalServer : public httplib::Server
{
public:
    ~LocalServer() override;

    /// Starts serving on a free port.
    void Start();
    /// The address of a path on it.
    std::string Url(const std::string& path = {}) const;

private:
    int m_Port = 0;
    std::thread m_Thread;
};
