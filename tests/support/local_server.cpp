/*
 * Serves on a thread of its own, with the port bound before that thread starts, so that Url() is
 * right once Start() returns.
 */
#include "support/local_server.h"

LocalServer::~LocalServer()
{
    stop();
    if (m_Thread.joinable())
        m_Thread.join();
}

void LocalServer::Start()
{
    m_Port = bind_to_any_port("127.0.0.1");
    if (m_Port <= 0)
        throw std::runtime_error("No port could be had for the test server.");
    m_Thread = std::thread([this] { listen_after_bind(); });
    // A stop() that came before the server runs would have no effect, and the destructor's join
    // would then wait forever.
    while (!is_running())
        std::this_thread::yield();
}

std::string LocalServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_Port) + path;
}
