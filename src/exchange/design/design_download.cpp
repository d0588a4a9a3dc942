/*
 * Builds addresses for the design service and fetches a design's logo and background pictures into
 * the pictures folder. DownloadAndSaveDesignImages walks the parsed design, has each picture
 * stored under a free file name, and writes that name back into the design. A picture counts as
 * fetched only when its file also loads as an image.
 */
#include "exchange/design/design_download.h"

#include "exchange/design/design_xml_parser.h"
#include "host/base/files.h"
#include "host/base/settings.h"
#include "host/company/external_files.h"
#include "host/graphics/image.h"
#include "host/net/http.h"

namespace {

// 20 << 20 is 20 * 1,048,576 = 20,971,520.
constexpr std::uintmax_t kMaxPictureSize = 20 << 20;

// The identifier is percent-encoded so that a character such as & in it cannot start another query
// parameter. The type goes in as it is, so pass only plain words like "logo".
Util::TString ServiceAddress(std::string_view imprintId, std::string_view type)
{
    return RCFAccess::GetURLAddress(kDesignServiceKey) + "?imprintid=" + PercentEncode(imprintId) +
           "&type=" + Util::TString(type);
}

bool IsTaken(const std::filesystem::path& path)
{
    // symlink_status looks at a link itself, so a link whose target is gone still counts as taken.
    // Passing an error code keeps this from throwing.
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

/// Gives the name of the picture's new file; nothing when the download failed.
std::optional<Util::TString> DownloadPicture(const DesignXMLParser& design, const ImageInfo& picture,
                                             std::string_view type, const Util::TString& description)
{
    const Util::TString address = ServiceAddress(design.GetImprintId(), type) + "&id=" + PercentEncode(picture.imageId);
    const Util::TString directory = CExternalFiles::MakeDirectory(ExternalDirectory::Pictures);
    const Util::TString suffix = " - " + picture.name + ".jpg";

    // For the design "Blue" and the picture "Leaf" this is "Blue - Leaf.jpg"; if that is taken,
    // the next try is "Blue02 - Leaf.jpg". Both parts come from the document, hence the check for
    // a plain file name before it is joined to the folder.
    Util::TString name = design.GetDesignName() + suffix;
    if (IsPlainFileName(name) && !directory.empty()) {
        if (IsTaken(directory + name))
            name = MakeUniqueImageFileName(design.GetDesignName(), suffix, directory);
        // What is not a picture would print as an empty box, or not at all.
        if (DownloadURLToFile(address, directory + name, kMaxPictureSize, WrittenFile::Picture)) {
            if (Image::Load(directory + name))
                return name;
            Util::VTDeleteFile(directory + name);
        }
    }
    LogFormsMessage("Failed to download the " + description + " from the following URL:  " + address);
    return std::nullopt;
}

} // namespace

void LogFormsMessage(const Util::TString& text, SourceContext source)
{
    Log(LogLevel::Note, "Forms Customization:  " + text, source);
}

Util::TString DesignDocumentAddress(std::string_view imprintId)
{
    return ServiceAddress(imprintId, "design") + "&version=1";
}

bool DownloadURLToFile(const Util::TString& address, const std::filesystem::path& file, std::uintmax_t maxSize,
                       WrittenFile kind)
{
    const HttpAnswer answer =
        HttpGet({.url = address, .headers = {"User-Agent: My Session"}, .maxAnswerSize = maxSize});
    // The file is written only after a successful answer, so a failed request leaves the disk
    // untouched.
    return answer.Succeeded() && WriteWholeFile(file, answer.body, kind);
}

bool DownloadAndSaveDesignImages(DesignXMLParser& design)
{
    if (!design.GetLogoID().empty()) {
        const auto name = DownloadPicture(design, design.GetLogoInfo(), "logo", "logo");
        if (!name)
            return false;
        design.SetLogoFilePath(*name);
    }
    // Iterates by reference because the file name is stored in the design's own record. A picture
    // without an identifier is skipped, keeps an empty path and is no failure.
    for (ImageInfo& image : design.GetImageInformationList()) {
        if (image.imageId.empty())
            continue;
        const auto name = DownloadPicture(design, image, "background", "background image");
        if (!name)
            return false;
        image.filePath = *name;
    }
    return true;
}

Util::TString MakeUniqueImageFileName(const Util::TString& base, const Util::TString& suffix,
                                      const Util::TString& directory)
{
    // The number is padded to two digits but may grow: 2 gives "02", 10 gives "10" and 100 gives
    // "100". The directory is joined to the name without a separator, so it must already end with
    // one.
    for (int counter = 2;; ++counter) {
        Util::TString name = Util::Format("%s%02d%s", base.c_str(), counter, suffix.c_str());
        if (!IsTaken(directory + name))
            return name;
    }
}
