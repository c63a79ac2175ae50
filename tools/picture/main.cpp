// render-picture SVG PNG: draws one SVG source at the size it states into a PNG file. The build
// uses it for the pictures that the client carries inside itself, such as the splash.

#include <cstdio>
#include <exception>
#include <fstream>

#include "tools/content/PictureRenderer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: render-picture SVG PNG\n");
        return 2;
    }
    try {
        rt::Bytes png = tq::content::PictureRenderer::renderPng(argv[1]);
        std::ofstream out(argv[2], std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out)
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render-picture: %s\n", e.what());
        return 1;
    }
    return 0;
}
