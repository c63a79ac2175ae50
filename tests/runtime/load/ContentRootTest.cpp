/*
 * Checks how a ContentRoot turns an address into either a file below its folder or a URL on its
 * site, and which addresses it refuses. Relative addresses go to the folder, or to the site when
 * the root was made with served(). Full addresses must match the site in scheme, host, port and
 * path. A refusal is a SecurityError thrown by resolve().
 */
#include <gtest/gtest.h>

#include "runtime/load/ContentRoot.h"

namespace rt {
namespace {

TEST(ContentRoot, RelativeAddressesResolveBelowTheFolderWithoutTheirQuery) {
    ContentRoot root("/opt/content", "http://cdn.example:8080/game/");
    struct Case {
        const char* address;
        const char* file;
    };
    // The cases drop the query, drop the fragment together with "./" and a doubled slash, and
    // decode percent escapes into the raw UTF-8 bytes of the file name.
    for (const Case& c : {Case{"config/config.xml?version=1.0.1&getTim=5", "/opt/content/config/config.xml"},
                          Case{"assets/ui/mcs/1?subVer=3&version=1.0.1", "/opt/content/assets/ui/mcs/1"},
                          Case{"./sound//click.mp3#start", "/opt/content/sound/click.mp3"},
                          Case{"bgm/%E4%B8%BB.mp3", "/opt/content/bgm/\xE4\xB8\xBB.mp3"}}) {
        ContentAddress resolved = root.resolve(c.address);
        EXPECT_FALSE(resolved.isHttp()) << c.address;
        EXPECT_EQ(resolved.file, std::filesystem::path(c.file)) << c.address;
    }
}

TEST(ContentRoot, AddressesOnTheSiteKeepTheirQuery) {
    ContentRoot root("/opt/content", "http://cdn.example:8080/game");
    EXPECT_EQ(root.resolve("http://cdn.example:8080/game/assets/a.pkg?version=1.0.1").url,
              "http://cdn.example:8080/game/assets/a.pkg?version=1.0.1");
    // Scheme and host are compared without regard to case, yet the URL comes back as it was
    // written.
    EXPECT_EQ(root.resolve("HTTP://CDN.example:8080/game/x").url, "HTTP://CDN.example:8080/game/x");

    ContentRoot served = ContentRoot::served("https://cdn.example/game/");
    ContentAddress resolved = served.resolve("config/config.xml?version=1.0.1&getTim=7");
    EXPECT_TRUE(resolved.isHttp());
    EXPECT_EQ(resolved.url, "https://cdn.example/game/config/config.xml?version=1.0.1&getTim=7");
    // 443 is the default port of https, so naming it still means the same site.
    EXPECT_EQ(served.resolve("https://cdn.example:443/game/a").url, "https://cdn.example:443/game/a");
}

TEST(ContentRoot, AddressesLeadingOutsideAreRefused) {
    ContentRoot root("/opt/content", "http://cdn.example:8080/game/");
    // Each address breaks one rule. Escaped dots count as dots, so escapes must be decoded before
    // the path is checked. "gamer" shows that the site path must match up to a slash, not just as
    // a prefix, and a missing port means 80, not 8080.
    for (const char* address : {"",
                                "../secret",
                                "assets/../../etc/passwd",
                                "assets/%2e%2e/%2E%2E/x",
                                "/etc/passwd",
                                "file:///etc/passwd",
                                "ftp://cdn.example/game/x",
                                "javascript:alert(1)",
                                "c:/windows",
                                "assets\\..\\x",
                                "http://other.example:8080/game/x",
                                "http://cdn.example/game/x",
                                "https://cdn.example:8080/game/x",
                                "http://cdn.example:8080/elsewhere/x",
                                "http://cdn.example:8080/game/../x",
                                "http://cdn.example:8080/gamer/x",
                                "http://user@cdn.example:8080/game/x",
                                "a%zzb",
                                "a\nb",
                                "?only=query"})
        EXPECT_THROW(root.resolve(address), SecurityError) << address;
    // A root made without a site refuses even a well-formed http address.
    EXPECT_THROW(ContentRoot("/x").resolve("http://cdn.example:8080/game/x"), SecurityError);
    // A site that is not http fails in the constructor, with a different exception type than a
    // refused address.
    EXPECT_THROW(ContentRoot("/x", "ftp://host/"), std::invalid_argument);
}

} // namespace
} // namespace rt
