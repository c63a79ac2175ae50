// build-content [--force] SOURCE OUTPUT [--preview LAYOUT FILE.png] [--sheets DIR]: builds the
// sample content's text sources into the files that the client loads and says which packages it
// wrote; with --preview it then draws one layout as the client shows it, and with --sheets a
// contact sheet of every built animation, to look at. Sheets are drawn even when some sources
// are faulty, of whatever could be built.

#include <cstdio>
#include <exception>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/load/ContentRoot.h"
#include "tools/content/ContentBuilder.h"
#include "tools/content/LayoutPreview.h"
#include "tools/content/anim/AnimationBuilder.h"
#include "tools/content/anim/ContactSheet.h"

namespace {

struct Options {
    std::vector<std::string> paths;
    bool force = false;
    std::optional<std::string> previewLayout;
    std::string previewFile;
    std::optional<std::string> sheets;
};

constexpr int PREVIEW_FRAMES = 3;
constexpr int PREVIEW_PARALLEL_LOADS = 10;

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--force") {
            options.force = true;
        } else if (argument == "--preview") {
            if (i + 2 >= argc)
                return std::nullopt;
            options.previewLayout = argv[++i];
            options.previewFile = argv[++i];
        } else if (argument == "--sheets") {
            if (i + 1 >= argc)
                return std::nullopt;
            options.sheets = argv[++i];
        } else {
            options.paths.push_back(argument);
        }
    }
    if (options.paths.size() != 2)
        return std::nullopt;
    return options;
}

void preview(const std::string& output, const std::string& layout, const std::string& file) {
    {
        rt::HeadlessHost host;
        // The animations that a layout holds load from the built content, as in the client.
        rt::ContentRoot::setCurrent(rt::ContentRoot(output));
        orvane::GLoader::INIT(PREVIEW_PARALLEL_LOADS, "");
        tq::content::LayoutPreview::loadPackages(output);
        std::size_t errors = rt::reportedErrorCount();
        rt::Ref<rt::DisplayObject> window = tq::content::LayoutPreview::show(host.stage(), layout);
        host.frames(PREVIEW_FRAMES);
        if (rt::reportedErrorCount() != errors)
            throw std::runtime_error("the layout " + layout + " reported errors while it was shown");
        std::vector<std::uint8_t> png = host.screenshotPng();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        window->dispose();
        tq::content::LayoutPreview::release();
        if (orvane::BmpPlayer* player = orvane::BmpPlayer::existing())
            player->dispose();
        orvane::GLoader::ClearQueue();
    }
    rt::Object::collect();
    fmt::print("drew {} into {}\n", layout, file);
}

void sheets(const Options& options) {
    tq::content::anim::AnimationBuilder reader;
    tq::content::anim::AnimationBuilder::Sources sources = reader.read(options.paths[0]);
    std::vector<std::filesystem::path> written =
        tq::content::anim::ContactSheet::writeAll(sources.entries, options.paths[1], *options.sheets);
    rt::Object::collect();
    fmt::print("drew {} contact sheets into {}\n", written.size(), *options.sheets);
}

} // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = parse(argc, argv);
    if (!options) {
        fmt::print(
            stderr,
            "usage: build-content [--force] SOURCE OUTPUT [--preview LAYOUT FILE.png] [--sheets DIR]\n");
        return 2;
    }
    int status = 0;
    try {
        tq::content::ContentBuilder builder(options->paths[0], options->paths[1]);
        builder.setForce(options->force);
        tq::content::ContentBuilder::Report report = builder.build();
        for (const auto& name : report.built)
            fmt::print("built {}\n", name);
        if (report.built.empty())
            fmt::print("content is up to date\n");
        if (options->previewLayout)
            preview(options->paths[1], *options->previewLayout, options->previewFile);
    } catch (const std::exception& e) {
        fmt::print(stderr, "build-content: {}\n", e.what());
        status = 1;
    }
    if (options->sheets) {
        try {
            sheets(*options);
        } catch (const std::exception& e) {
            fmt::print(stderr, "build-content: {}\n", e.what());
            status = 1;
        }
    }
    // What the build made lives until the end of a frame, and this program has no frames.
    rt::Object::collect();
    return status;
}
