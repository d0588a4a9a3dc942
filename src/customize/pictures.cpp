// Choosing pictures, and drawing them fitted into an area.
#include "customize/pictures.h"

#include "core/form_style.h"
#include "host/base/messages.h"
#include "host/base/resources.h"
#include "host/company/external_files.h"
#include "host/graphics/device_context.h"
#include "host/windows/choosers.h"

namespace {

bool CopyPicture(const std::filesystem::path& chosen, const std::filesystem::path& target, const Util::TString& folder)
{
    if (!CExternalFiles::MakeDirectory(ExternalDirectory::Pictures).empty() &&
        Util::VTCopyFile(chosen, target, WrittenFile::Picture))
        return true;
    VTWarnMsgO(LoadPictureText(PictureText::CopyFailed, {target.filename().string(), folder}));
    return false;
}

/// Sees to it, as far as the user agrees, that the folder has a picture of the chosen file's name.
bool BringIntoFolder(const std::filesystem::path& chosen, const Util::TString& folder)
{
    const auto target = FileInFolder(folder, chosen.filename().string());
    if (!target)
        return false;
    if (std::error_code error; std::filesystem::equivalent(chosen, *target, error))
        return true;

    if (GFileExists(*target)) {
        const Answer replace = YesNoCancelMsgO(LoadPictureText(PictureText::ReplaceTitle),
                                               LoadPictureText(PictureText::AskToReplace, {folder}));
        // Any answer but these two leaves the folder's picture to be used.
        return replace == Answer::Yes ? CopyPicture(chosen, *target, folder) : replace != Answer::No;
    }

    constexpr int kTitles = 2000;
    constexpr int kApplicationTitle = 1;
    if (VTConfirmMsgO(HostString(kTitles, kApplicationTitle), LoadPictureText(PictureText::ConfirmCopy, {folder})))
        return CopyPicture(chosen, *target, folder);
    VTWarnMsgO(LoadPictureText(PictureText::NotCopied, {folder}));
    return false;
}

} // namespace

Util::TString LoadPictureText(PictureText text, std::initializer_list<std::string_view> values)
{
    constexpr int kPictureTexts = 14304;
    return Util::Substitute(HostString(kPictureTexts, static_cast<int>(text)), values);
}

SIZE ShrunkToFit(SIZE size, SIZE room)
{
    if (size.cx <= room.cx && size.cy <= room.cy)
        return size;
    const auto scaled = [](std::int64_t length, int to, int from) { return std::max<int>(1, length * to / from); };
    if (std::int64_t{size.cx} * room.cy >= std::int64_t{size.cy} * room.cx)
        return {room.cx, scaled(size.cy, room.cx, size.cx)};
    return {scaled(size.cx, room.cy, size.cy), room.cy};
}

void DrawPictureFitted(HDC dc, const Image& picture, const RECT& area)
{
    const auto [width, height] = ShrunkToFit({picture.Width(), picture.Height()}, {area.Width(), area.Height()});
    picture.Draw(dc, RECT{0, 0, width, height}.Moved(area.left + (area.Width() - width) / 2,
                                                     area.top + (area.Height() - height) / 2));
}

bool CFormStyle::DoImageSelection(Util::TString& name, HWND owner)
{
    const Util::TString folder = CExternalFiles::GetDirectory(ExternalDirectory::Pictures);
    const auto chosen = DoFileOpenDlg({.owner = owner,
                                       .title = LoadPictureText(PictureText::DialogTitle),
                                       .filterName = "All Image Files",
                                       .patterns = kImageFilePatterns,
                                       .startPath = FileInFolder(folder, name).value_or(folder),
                                       .helpAnchor = "HAP_CUST_LOGO_1"});
    name = chosen && BringIntoFolder(*chosen, folder) ? std::filesystem::path(*chosen).filename().string() : "";
    return !name.empty();
}
