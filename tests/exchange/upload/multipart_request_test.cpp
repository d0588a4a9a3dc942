/*
 * Checks the body of a multipart form request byte for byte, and the function that trims trailing
 * characters. The boundary is different for each request, so the expected body is put together
 * from the one the call hands back.
 */
#include "exchange/upload/multipart_request.h"
#include "host/base/files.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace {

TEST(MultipartRequest, TheBodyHoldsBothDocumentsAndEachPictureBetweenFreshBoundaries)
{
    const TempFolder folder;
    folder.Write("empty", "");
    // Its name is "aQ==" in Base64.
    folder.Write("i", std::string("\r\n--\0", 5));
    const std::vector<Util::TString> files{"empty", "i"};

    Util::TString body;
    Util::TString boundary;
    ASSERT_TRUE(BuildMultipartRequest("bmFtZQ", "<p/>", "<s/>", folder.Path().string() + "/", files, body, boundary));
    EXPECT_THAT(boundary, testing::MatchesRegex("[0-9A-Za-z]{40}"));
    // The boundary is captured by reference, so after the second request the same helper builds
    // parts with the new one.
    const auto part = [&](const std::string& field, const std::string& file, const std::string& type,
                          const std::string& content) {
        return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + field + "\"; filename=\"" + file +
               "\"\r\nContent-Type: application/" + type + "\r\n\r\n" + content + "\r\n";
    };
    EXPECT_EQ(body, part("templateXML", "bmFtZQ_print.xml", "xml", "<p/>") +
                        part("templateXML", "bmFtZQ_screen.xml", "xml", "<s/>") +
                        part("pdfFilename", "ZW1wdHk", "octet-stream", "") +
                        part("pdfFilename", "aQ", "octet-stream", std::string("\r\n--\0", 5)) + "--" + boundary +
                        "--\r\n");

    const Util::TString first = boundary;
    ASSERT_TRUE(BuildMultipartRequest("bmFtZQ", "<p/>", "<s/>", folder.Path().string() + "/", {}, body, boundary));
    EXPECT_NE(boundary, first);
    // The body still held the first request, so this also shows that it is replaced and not
    // appended to.
    EXPECT_EQ(body, part("templateXML", "bmFtZQ_print.xml", "xml", "<p/>") +
                        part("templateXML", "bmFtZQ_screen.xml", "xml", "<s/>") + "--" + boundary + "--\r\n");

    // One file that cannot be read fails the whole request.
    EXPECT_FALSE(
        BuildMultipartRequest("bmFtZQ", "<p/>", "<s/>", folder.Path().string() + "/", {"gone"}, body, boundary));
}

TEST(MultipartRequest, TrimTrailingTakesEveryTrailingCharacterAndNoOther)
{
    const std::pair<Util::TString, Util::TString> cases[] = {{"YQ==", "YQ"}, {"====", ""}, {"a=b", "a=b"}, {"", ""}};
    // The pairs are copied, because the function changes its text in place and the table is const.
    for (auto [text, trimmed] : cases) {
        TrimTrailing(text, '=');
        EXPECT_EQ(text, trimmed);
    }
}

} // namespace
