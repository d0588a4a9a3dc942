#pragma once

#include "support/local_server.h"

#include <map>
#include <mutex>

/// A design service on this machine. Give it its documents and pictures before they are asked for.
class DesignService
{
public:
    /// Starts it, and makes it the one that the settings name.
    DesignService();

    /// The base address of its requests.
    std::string Url() const { return m_Server.Url("/designs"); }
    /// Serves a design document under an imprint identifier.
    void AddDesign(const std::string& imprint, const std::string& document);
    /// Serves a picture of one colour (0xRRGGBB) under an image identifier.
    void AddPicture(const std::string& id, int width, int height, unsigned color);
    /// The same, written as many image programs write a picture of one colour: one bit a pixel over a palette.
    void AddPalettePicture(const std::string& id, int width, int height, unsigned color);
    /// How many requests of a type ("design", "logo", "background") it has had.
    int Requests(const std::string& type);

    /// The identifier under which it answers with a body that never ends.
    static constexpr const char* kEndless = "endless";

private:
    void Serve(const httplib::Request& request, httplib::Response& response);

    std::mutex m_Mutex;
    std::map<std::string, std::string> m_Bodies;
    std::map<std::string, int> m_Requests;
    LocalServer m_Server;
};

/// A design document with the elements that each must have, and these further ones.
std::string DesignWith(const std::string& elements = {}, int tableStyle = 1, const std::string& name = "D");

/// One of the sample designs of the documentation.
std::string SampleDesign(const std::string& file);
