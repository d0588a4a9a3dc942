/*
 * Answers design and picture requests from documents that a test has put in beforehand, and counts
 * the requests by type. Requests are handled while the test runs, so one mutex guards both maps.
 * Designs and pictures share a single map, and a later entry under the same identifier replaces
 * the earlier one.
 */
#include "support/design_service.h"

#include "exchange/design/design_download.h"
#include "host/base/resources.h"
#include "host/base/settings.h"
#include "support/pictures.h"
#include "support/temp_folder.h"

#include <QBuffer>
#include <QImage>

DesignService::DesignService()
{
    // The route is in place before the server starts, and the setting is changed only once there
    // is a server to name.
    m_Server.Get("/designs", std::bind_front(&DesignService::Serve, this));
    m_Server.Start();
    OverrideSetting(IniFile::Remote, "urls", kDesignServiceKey, Url());
}

void DesignService::AddDesign(const std::string& imprint, const std::string& document)
{
    const std::lock_guard lock(m_Mutex);
    m_Bodies[imprint] = document;
}

void DesignService::AddPicture(const std::string& id, int width, int height, unsigned color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(color));
    QBuffer file;
    image.save(&file, "PNG");
    AddDesign(id, file.data().toStdString());
}

void DesignService::AddPalettePicture(const std::string& id, int width, int height, unsigned color)
{
    AddDesign(id, OneColourPalettePng(width, height, color));
}

int DesignService::Requests(const std::string& type)
{
    const std::lock_guard lock(m_Mutex);
    // A type never asked for is entered here with 0, so this cannot be const.
    return m_Requests[type];
}

void DesignService::Serve(const httplib::Request& request, httplib::Response& response)
{
    const std::lock_guard lock(m_Mutex);
    // Counted before the answer is chosen, so refused and endless requests count too.
    ++m_Requests[request.get_param_value("type")];
    const std::string key = request.get_param_value(request.get_param_value("type") == "design" ? "imprintid" : "id");
    if (key == kEndless) {
        // The provider never reports that it is done, so blocks of 65,536 blanks follow until the
        // client stops reading.
        response.set_chunked_content_provider("text/xml", [](std::size_t, httplib::DataSink& sink) {
            const std::string blanks(1 << 16, ' ');
            return sink.write(blanks.data(), blanks.size());
        });
    } else if (m_Bodies.contains(key)) {
        response.set_content(m_Bodies[key], "application/octet-stream");
    } else {
        // The body is a readable design all the same, so a client has to go by the status to
        // notice the failure.
        response.status = 404;
        response.set_content(DesignWith(), "text/xml");
    }
}

std::string DesignWith(const std::string& elements, int tableStyle, const std::string& name)
{
    // The name and elements go in unescaped, so an apostrophe in the name would end the attribute.
    // The four styles differ in font size (8, 11, 7 and 12), which shows where a size came from.
    return "<design name='" + name + R"('>
        <defaultLabelStyle fontFamily="Courier New" fontSize="8" fontColor="#102030"/>
        <defaultDataFieldStyle fontFamily="Times New Roman" fontSize="11" fontColor="#405060"/>
        <table borderThickness="2" borderColor="#FF8000"><style>)" +
           std::to_string(tableStyle) + R"(</style>
            <columnHeader fontFamily="Arial" fontSize="7" fontWeight="bold" fontColor="#FFFFFF" fillColor="#000080"/>
            <columnData fontFamily="Arial" fontSize="12" fontStyle="italic"/>
        </table>)" +
           elements + "</design>";
}

std::string SampleDesign(const std::string& file)
{
    return ContentOf(GetResourceFolder("sample") / "designs" / file);
}
