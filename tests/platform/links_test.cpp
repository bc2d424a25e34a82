#include <gtest/gtest.h>

#include "platform/links.h"

namespace qm::platform {
namespace {

TEST(Links, OnlyPlainWebLinksPass) {
    const char* good[] = {
        "https://example.com",        "http://example.com/path/page.html?q=1&r=2#part",
        "HTTPS://Example.COM:8443/x", "http://[::1]:8080/",
        "https://a.b-c.d/",           "https://example.com/%E5%A4%9C",
        "http://192.168.0.1/",
    };
    for (const char* url : good)
        EXPECT_TRUE(isWebLink(url)) << url;

    const char* bad[] = {
        "",
        "example.com",
        "ftp://example.com/file",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "mailto:someone@example.com",
        "https:example.com",
        "https://",
        "https:///path",
        "http://:80/",
        "http://exa mple.com/",
        " https://example.com",
        "https://example.com/\n",
        "https://example.com/\tx",
        "https://example.com/\x7f",
        "https://ex\xc3\xa4mple.com/",
        "https://example.com\\@other.org",
        "https://user:pass@example.com/",
        "https://good.example@other.org/",
        "http://example.com:0/",
        "http://example.com:99999/",
        "http://example.com:8o/",
        "http://-example.com/",
        "http://ex_ample.com/",
        "http://[::1/",
        "https://example.com/;$(rm -rf ~)`x`",
    };
    SdlLinks links;
    for (const char* url : bad) {
        EXPECT_FALSE(isWebLink(url)) << url;
        EXPECT_FALSE(links.open(url)) << url;  // refused before anything is started
    }
}

}  // namespace
}  // namespace qm::platform
