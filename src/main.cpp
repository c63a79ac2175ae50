// tovalquist [--content DIR] [--size WxH] [--gateway URL]: the game in a window. The content folder
// holds the built content (config/config.xml, the skin libraries, the data base, the sounds); by
// default it is the content folder of the build that made this program. The server is the one of
// the zone chosen at sign-in, as the configuration names it, unless a gateway is named.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>

#include "game/Game.h"
#include "runtime/display/Stage.h"
#include "runtime/host/SdlHost.h"
#include "runtime/load/ContentRoot.h"

namespace {

constexpr const char* VERSION_LINE = "tovalquist 1.0.1";

/// The build puts programs in <build>/bin and the content in <build>/content.
std::filesystem::path contentBesideTheBuild() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "content";
    return program.parent_path().parent_path() / "content";
}

struct Size {
    int width = game::Game::DESIGN_WIDTH;
    int height = game::Game::DESIGN_HEIGHT;
};

/// "WxH" with both sides positive; an empty answer when it is not.
std::string parseSize(const std::string& text, Size& size) {
    int width = 0, height = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || x != 'x' || width <= 0 ||
        height <= 0)
        return "a size is WIDTHxHEIGHT, such as 1280x768";
    size = {width, height};
    return {};
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Tovalquist, the game in a window."};
    std::filesystem::path content = contentBesideTheBuild();
    std::string sizeText = "1280x768";
    std::string gateway;
    app.add_option("--content", content, "the built content folder")->check(CLI::ExistingDirectory);
    app.add_option("--size", sizeText, "the window's size, WIDTHxHEIGHT")
        ->check([](const std::string& text) {
            Size unused;
            return parseSize(text, unused);
        })
        ->capture_default_str();
    app.add_option("--gateway", gateway,
                   "the server's gateway URL, such as http://127.0.0.1:18591/gateway.aspx, in place of the "
                   "configuration's zones");
    app.set_version_flag("--version", VERSION_LINE);
    CLI11_PARSE(app, argc, argv);

    Size size;
    parseSize(sizeText, size);
    try {
        rt::ContentRoot::setCurrent(rt::ContentRoot(std::filesystem::absolute(content)));
        rt::SdlHost::Options options;
        options.width = size.width;
        options.height = size.height;
        options.gateway = gateway;
        rt::SdlHost host(options);
        auto entry = rt::make<game::Game>();
        host.stage().addChild(entry);
        host.run();
        entry->dispose();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tovalquist: %s\n", error.what());
        return 1;
    }
    return 0;
}
