/*
 * Runs HttpGet and HttpPost against a server on this machine, and checks the address rules on
 * plain strings. The fixture registers its routes and then starts the server, so each test begins
 * with a running one. Failures show up as text in the error field of the result, which is empty
 * after success.
 */
#include "host/net/http.h"
#include "support/local_server.h"

#include <gmock/gmock.h>

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

namespace {

class Http : public testing::Test
{
protected:
    void SetUp() override
    {
        // Sends back the values of A and B and then the body, so one comparison covers both
        // headers and the bytes.
        server.Post("/echo", [](const Request& request, Response& response) {
            response.set_content(request.get_header_value("A") + request.get_header_value("B") + request.body, "x/y");
        });
        server.Get("/page", [](const Request&, Response& response) { response.set_content("page", "text/plain"); });
        server.Get("/go", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        server.Start();
    }

    LocalServer server;
};

TEST_F(Http, PostsBytesAndHeadersWhateverTheirLineEnding)
{
    // The explicit length keeps the zero byte, at which a plain C string would end.
    const std::string bytes("a\0\xFF", 3);
    EXPECT_EQ(HttpPost({.url = server.Url("/echo"), .headers = {"A: 1\n", "B: 2\r\n"}}, bytes).body, "12" + bytes);
    // A line break inside a header would start a second header, so the request is refused; one at
    // the end is merely dropped.
    EXPECT_THAT(HttpPost({.url = server.Url("/echo"), .headers = {"A: 1\r\nB: 2"}}, "").error, HasSubstr("line break"));
}

TEST_F(Http, SpeaksOnlyHttpEvenAfterARedirect)
{
    EXPECT_EQ(HttpGet({.url = server.Url("/go?to=/page")}).body, "page");
    EXPECT_NE(HttpGet({.url = server.Url("/go?to=file:///etc/passwd")}).error, "");
    EXPECT_NE(HttpGet({.url = "file:///etc/passwd"}).error, "");
}

TEST_F(Http, AConfidentialRequestStaysEncryptedOrLocalAndIsNotRedirected)
{
    for (const char* url : {"http://service.invalid/", "http://127.0.0.1@service.invalid/"})
        EXPECT_THAT(HttpGet({.url = url, .confidential = true}).error, HasSubstr("https")) << url;
    // Plain HTTP is allowed here because the server is local. Status 302 shows that the redirect
    // came back to the caller instead of being followed.
    EXPECT_EQ(HttpGet({.url = server.Url("/go?to=/page"), .confidential = true}).status, 302);
}

TEST(WebAddress, IsHttpOrHttpsAndConfidentialOnlyWhenEncryptedOrLocal)
{
    struct Case
    {
        const char* text;
        bool web;
        bool confidential;
    };
    // The scheme is matched without regard to case. Spaces and control characters such as 0x7F
    // make an address invalid, and what is no web address is not confidential either.
    for (const Case& address :
         {Case{"http://service.example/a?b=c", true, false}, Case{"HTTPS://service.example", true, true},
          Case{"Http://localhost:8080/x", true, true}, Case{"http://[::1]/", true, true},
          Case{"http://127.0.0.1@service.invalid/", true, false}, Case{"https://service.example/a b", false, false},
          Case{" https://service.example", false, false}, Case{"https://service.example/\x7F", false, false},
          Case{"ftp://service.example", false, false}, Case{"httpx://service.example", false, false},
          Case{"service.example", false, false}, Case{"", false, false}}) {
        EXPECT_EQ(IsWebAddress(address.text), address.web) << address.text;
        EXPECT_EQ(IsConfidentialAddress(address.text), address.confidential) << address.text;
    }
}

} // namespace
