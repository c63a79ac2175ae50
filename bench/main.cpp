// Draws one game-like frame through the display list and the same pictures as bare Cairo paints,
// and prints "name value" lines: the time of each in milliseconds and their ratio. Usage:
// bench [FRAME.png]
//
// The frame: 3 backdrops of 1280 x 768 (one opaque, two with open sky), 40 figures of 260 px at
// fractional positions (half of them mirrored), 20 buttons (a picture over a drawn rounded
// frame) and 20 labels (text fields with Chinese text; the bare side paints each label's picture).
// Every frame one figure moves, so that every frame is drawn again.

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"

namespace {

using namespace rt;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 768;
constexpr int BACKDROPS = 3;
constexpr int FIGURES = 40;
constexpr int FIGURE_SIZE = 260;
constexpr int BUTTONS = 20;
constexpr int BUTTON_WIDTH = 110;
constexpr int BUTTON_HEIGHT = 64;
constexpr double BUTTON_CORNER = 16;
constexpr double BUTTON_LINE = 3;
constexpr int LABELS = 20;
constexpr int LABEL_WIDTH = 110;
constexpr int LABEL_HEIGHT = 26;
constexpr int WARM_UP_FRAMES = 10;
constexpr int ROUNDS = 7;
constexpr int FRAMES_PER_ROUND = 30;
constexpr double CHANNEL = 255.0;

std::uint32_t argb(int a, int r, int g, int b) {
    auto c = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

// A painted backdrop: a sky gradient, and for the layers in front, hills over an open sky.
Ref<BitmapData> backdrop(int layer) {
    bool opaque = layer == 0;
    auto bmp = make<BitmapData>(WIDTH, HEIGHT, !opaque, 0);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            double hill = HEIGHT * (0.45 + 0.12 * layer) + 40 * std::sin(x * 0.01 * (layer + 1) + layer);
            std::uint32_t colour;
            if (opaque)
                colour = argb(255, 60 + y / 6, 90 + y / 8, 160 + y / 10);
            else if (y > hill)
                colour = argb(255, 90 - 20 * layer + x % 7, 110 - 15 * layer + y % 5, 50 + layer * 10);
            else
                colour = y > hill - 3 ? argb(128, 40, 40, 30) : 0;
            bmp->setPixel32(x, y, colour);
        }
    }
    return bmp;
}

// A posed figure: a body in a soft-edged oval with a dark outline, on a clear ground.
Ref<BitmapData> figure(int kind) {
    auto bmp = make<BitmapData>(FIGURE_SIZE, FIGURE_SIZE, true, 0);
    double cx = FIGURE_SIZE / 2.0, cy = FIGURE_SIZE * 0.55;
    for (int y = 0; y < FIGURE_SIZE; ++y) {
        for (int x = 0; x < FIGURE_SIZE; ++x) {
            double dx = (x - cx) / (FIGURE_SIZE * 0.3), dy = (y - cy) / (FIGURE_SIZE * 0.42);
            double d = std::sqrt(dx * dx + dy * dy);
            if (d > 1.02)
                continue;
            int alpha = d > 0.97 ? static_cast<int>((1.02 - d) / 0.05 * 255) : 255;
            bool outline = d > 0.93;
            bmp->setPixel32(x, y,
                            outline ? argb(alpha, 30, 20, 15)
                                    : argb(alpha, 150 + kind * 20, 90 + (x + y) % 40, 60 + kind * 30));
        }
    }
    return bmp;
}

Ref<BitmapData> flatPicture(int width, int height, std::uint32_t colour) {
    auto bmp = make<BitmapData>(width, height, true, 0);
    bmp->fillRect({4, 4, width - 8.0, height - 8.0}, colour);
    return bmp;
}

struct Placement {
    double x, y;
    bool mirrored;
};

struct Scene {
    std::vector<Ref<BitmapData>> backdrops;
    std::vector<Ref<BitmapData>> figures;
    Ref<BitmapData> buttonFace;
    std::vector<Ref<TextField>> labels;
    std::vector<Ref<BitmapData>> labelPictures;
    std::vector<Placement> figureAt;
    std::vector<Placement> buttonAt;
    std::vector<Placement> labelAt;
};

Ref<TextField> label(int i) {
    static const char* const words[] = {"金币",   "钻石", "体力", "竞技场", "英雄试炼",
                                        "神兽洞", "背包", "强化", "商城",   "挖宝"};
    auto field = make<TextField>();
    TextFormat format;
    format.size = 18;
    format.color = 0xFFF0C8;
    format.bold = true;
    field->setDefaultTextFormat(format);
    field->setWidth(LABEL_WIDTH);
    field->setHeight(LABEL_HEIGHT);
    field->setText(std::string(words[i % 10]) + " " + std::to_string(1000 + i * 37));
    return field;
}

Scene makeScene() {
    Scene s;
    for (int i = 0; i < BACKDROPS; ++i)
        s.backdrops.push_back(backdrop(i));
    for (int i = 0; i < 4; ++i)
        s.figures.push_back(figure(i));
    s.buttonFace = flatPicture(BUTTON_WIDTH - 12, BUTTON_HEIGHT - 12, argb(255, 200, 150, 70));
    for (int i = 0; i < FIGURES; ++i)
        s.figureAt.push_back({40.3 + (i % 10) * 115.7, 180.6 + (i / 10) * 110.2, i % 2 == 1});
    for (int i = 0; i < BUTTONS; ++i)
        s.buttonAt.push_back({20.0 + (i % 10) * 125, 600.0 + (i / 10) * 80, false});
    for (int i = 0; i < LABELS; ++i) {
        s.labelAt.push_back({30.0 + (i % 10) * 125, 20.0 + (i / 10) * 40, false});
        s.labels.push_back(label(i));
        auto picture = make<BitmapData>(LABEL_WIDTH, LABEL_HEIGHT, true, 0);
        picture->draw(*s.labels.back());
        s.labelPictures.push_back(picture);
    }
    return s;
}

// The display list ------------------------------------------------------------------------------

struct ListScene {
    Ref<Stage> stage;
    std::vector<Ref<Sprite>> figures;
};

ListScene buildList(const Scene& s) {
    ListScene list{make<Stage>(WIDTH, HEIGHT), {}};
    for (const auto& b : s.backdrops)
        list.stage->addChild(make<Bitmap>(b));
    for (int i = 0; i < FIGURES; ++i) {
        // A unit: a container holding its body picture, mirrored as a whole to face left.
        auto unit = make<Sprite>();
        unit->addChild(make<Bitmap>(s.figures[static_cast<std::size_t>(i) % s.figures.size()]));
        const Placement& p = s.figureAt[static_cast<std::size_t>(i)];
        unit->setX(p.mirrored ? p.x + FIGURE_SIZE : p.x);
        unit->setY(p.y);
        unit->setScaleX(p.mirrored ? -1 : 1);
        list.stage->addChild(unit);
        list.figures.push_back(unit);
    }
    for (const Placement& p : s.buttonAt) {
        auto button = make<Sprite>();
        button->graphics().lineStyle(BUTTON_LINE, 0x3A2410);
        button->graphics().beginFill(0x8A5A2B);
        button->graphics().drawRoundRect(0, 0, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_CORNER);
        button->graphics().endFill();
        auto face = make<Bitmap>(s.buttonFace);
        face->setX(6);
        face->setY(6);
        button->addChild(face);
        button->setX(p.x);
        button->setY(p.y);
        list.stage->addChild(button);
    }
    for (std::size_t i = 0; i < s.labels.size(); ++i) {
        s.labels[i]->setX(s.labelAt[i].x);
        s.labels[i]->setY(s.labelAt[i].y);
        list.stage->addChild(s.labels[i]);
    }
    return list;
}

void listFrame(ListScene& list, int frame) {
    Sprite& mover = *list.figures[static_cast<std::size_t>(frame) % list.figures.size()];
    mover.setY(mover.y() + (frame % 2 == 0 ? 1 : -1));
    list.stage->render();
}

// Bare drawing --------------------------------------------------------------------------------------

cairo_surface_t* surfaceOver(const BitmapData& bmp) {
    PixelSpan p = bmp.pixels();
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(p.data),
                                               bmp.transparent() ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
                                               p.width, p.height, p.stride * 4);
}

struct BareScene {
    cairo_surface_t* frame;
    std::vector<cairo_surface_t*> backdrops;
    std::vector<cairo_surface_t*> figures;
    cairo_surface_t* buttonFace;
    std::vector<cairo_surface_t*> labels;
};

BareScene buildBare(const Scene& s) {
    BareScene bare{cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT),
                   {},
                   {},
                   surfaceOver(*s.buttonFace),
                   {}};
    for (const auto& l : s.labelPictures)
        bare.labels.push_back(surfaceOver(*l));
    for (const auto& b : s.backdrops)
        bare.backdrops.push_back(surfaceOver(*b));
    for (const auto& f : s.figures)
        bare.figures.push_back(surfaceOver(*f));
    return bare;
}

void paintAt(cairo_t* cr, cairo_surface_t* surface, double x, double y, bool mirrored) {
    cairo_identity_matrix(cr);
    cairo_translate(cr, std::round(x), std::round(y));
    if (mirrored)
        cairo_scale(cr, -1, 1);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void bareFrame(const Scene& s, BareScene& bare, int frame) {
    cairo_t* cr = cairo_create(bare.frame);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (cairo_surface_t* b : bare.backdrops)
        paintAt(cr, b, 0, 0, false);
    for (int i = 0; i < FIGURES; ++i) {
        const Placement& p = s.figureAt[static_cast<std::size_t>(i)];
        double wobble = i == frame % FIGURES && frame % 2 == 0 ? 1 : 0;
        paintAt(cr, bare.figures[static_cast<std::size_t>(i) % bare.figures.size()],
                p.mirrored ? p.x + FIGURE_SIZE : p.x, p.y + wobble, p.mirrored);
    }
    for (const Placement& p : s.buttonAt) {
        cairo_identity_matrix(cr);
        cairo_translate(cr, p.x, p.y);
        roundRect(cr, 0, 0, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_CORNER / 2);
        cairo_set_source_rgb(cr, 0x8A / CHANNEL, 0x5A / CHANNEL, 0x2B / CHANNEL);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, BUTTON_LINE);
        cairo_set_source_rgb(cr, 0x3A / CHANNEL, 0x24 / CHANNEL, 0x10 / CHANNEL);
        cairo_stroke(cr);
        paintAt(cr, bare.buttonFace, p.x + 6, p.y + 6, false);
    }
    for (std::size_t i = 0; i < s.labelAt.size(); ++i)
        paintAt(cr, bare.labels[i], s.labelAt[i].x, s.labelAt[i].y, false);
    cairo_destroy(cr);
    cairo_surface_flush(bare.frame);
}

template <class F>
double bestRoundMillis(F&& frame) {
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        frame(i);
    double best = 1e300;
    int n = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < FRAMES_PER_ROUND; ++i)
            frame(n++);
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / FRAMES_PER_ROUND);
    }
    return best;
}

} // namespace

namespace {

// With a file name, also writes the display list's frame there as PNG, to look at.
int run(int argc, char** argv) {
    Scene scene = makeScene();
    ListScene list = buildList(scene);
    BareScene bare = buildBare(scene);

    double sceneMs = bestRoundMillis([&](int f) { listFrame(list, f); });
    double blitMs = bestRoundMillis([&](int f) { bareFrame(scene, bare, f); });

    std::printf("objects %d\n", list.stage->numChildren());
    std::printf("frame_size %dx%d\n", WIDTH, HEIGHT);
    std::printf("scene_ms %.3f\n", sceneMs);
    std::printf("blit_ms %.3f\n", blitMs);
    std::printf("scene_over_blit %.3f\n", sceneMs / blitMs);
    if (argc > 1) {
        std::vector<std::uint8_t> png = list.stage->screenshotPng();
        std::ofstream(argv[1], std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    for (cairo_surface_t* s : bare.backdrops)
        cairo_surface_destroy(s);
    for (cairo_surface_t* s : bare.figures)
        cairo_surface_destroy(s);
    cairo_surface_destroy(bare.buttonFace);
    for (cairo_surface_t* s : bare.labels)
        cairo_surface_destroy(s);
    cairo_surface_destroy(bare.frame);
    list.stage->dispose();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int result = run(argc, argv);
    // Objects are freed at the end of a frame; this is the last one.
    Object::collect();
    return result;
}
