#include "exchange/upload/multipart_request.h"

#include "exchange/upload/http_post.h"
#include "host/base/base64.h"
#include "host/base/files.h"
#include "host/base/log.h"

#include <random>

namespace {

constexpr std::uintmax_t kMaxPictureSize = 100 << 20;

Util::TString NewBoundary()
{
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr std::size_t kLength = 40;

    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    Util::TString boundary;
    while (boundary.size() < kLength)
        boundary += kAlphabet[pick(source)];
    return boundary;
}

std::optional<std::string> ReadPicture(const Util::TString& folder, const Util::TString& name)
{
    const auto path = FileInFolder(folder, name);
    if (!path || !GFileExists(*path)) {
        Log(LogLevel::Failure, "ExportTemplate: Unable to read image file");
        return std::nullopt;
    }
    auto content = ReadWholeFile(*path, kMaxPictureSize);
    if (!content)
        Log(LogLevel::Failure, "ExportTemplate: Unable to open image file");
    return content;
}

} // namespace

void TrimTrailing(Util::TString& text, char character)
{
    while (text.ends_with(character))
        text.pop_back();
}

Util::TString EncodeUploadName(std::string_view name)
{
    Util::TString encoded = Base64Coder::Encode(name);
    TrimTrailing(encoded, '=');
    return encoded;
}

bool BuildMultipartRequest(const Util::TString& name, const Util::TString& printXml, const Util::TString& screenXml,
                           const Util::TString& folder, const std::vector<Util::TString>& files, Util::TString& body,
                           Util::TString& boundary)
{
    boundary = NewBoundary();
    body.clear();
    const auto addPart = [&](const char* field, const Util::TString& file, const char* type, std::string_view content) {
        body += Util::Format("--%s\r\nContent-Disposition: form-data; name=\"%s\"; filename=\"%s\"\r\n"
                             "Content-Type: application/%s\r\n\r\n",
                             boundary.c_str(), field, file.c_str(), type);
        body.append(content).append("\r\n");
    };

    addPart("templateXML", name + "_print.xml", "xml", printXml);
    addPart("templateXML", name + "_screen.xml", "xml", screenXml);
    for (const Util::TString& file : files) {
        const auto picture = ReadPicture(folder, file);
        if (!picture)
            return false;
        // That is what the service calls a picture's part.
        addPart("pdfFilename", EncodeUploadName(file), "octet-stream", *picture);
    }
    body += "--" + boundary + "--\r\n";
    return true;
}

Result UploadOneTemplate(const Util::TString& url, const Util::TString& authorization, const Util::TString& name,
                         const Util::TString& printXml, const Util::TString& screenXml, const Util::TString& folder,
                         const std::vector<Util::TString>& files)
{
    Util::TString body;
    Util::TString boundary;
    if (!BuildMultipartRequest(name, printXml, screenXml, folder, files, body, boundary))
        return kFailure;
    Util::TString answer;
    const ICError error =
        HTTPPost(url, body, authorization, answer, "multipart/form-data; boundary=" + boundary + "\r\n");
    return error == ICError::None && answer == "OK" ? kOk : kFailure;
}
