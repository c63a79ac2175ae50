// build-content [--force] SOURCE OUTPUT: builds the sample content's text sources into the files
// that the client loads, and says which packages it wrote.

#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "tools/content/ContentBuilder.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> paths;
    bool force = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--force")
            force = true;
        else
            paths.push_back(argument);
    }
    if (paths.size() != 2) {
        fmt::print(stderr, "usage: build-content [--force] SOURCE OUTPUT\n");
        return 2;
    }
    try {
        tq::content::ContentBuilder builder(paths[0], paths[1]);
        builder.setForce(force);
        tq::content::ContentBuilder::Report report = builder.build();
        for (const auto& name : report.built)
            fmt::print("built {}\n", name);
        if (report.built.empty())
            fmt::print("content is up to date\n");
        return 0;
    } catch (const std::exception& e) {
        fmt::print(stderr, "build-content: {}\n", e.what());
        return 1;
    }
}
