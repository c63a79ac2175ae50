/*
 * Draws built animations as PNG contact sheets, one per document with all its frames in a grid,
 * and one index per kind with a single picture for each document. Entries are grouped by kind, and
 * a kind whose images are all up to date is skipped. For the others, the calling thread reads the
 * packages, then pool threads decode the pictures, draw the sheets that are out of date and each
 * fill their own slots of the index. The index is written after the threads are joined.
 */
#include "tools/content/anim/ContactSheet.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <thread>

#include <fmt/format.h>

#include "runtime/load/Package.h"
#include "tools/content/ContentError.h"

namespace tq::content::anim {
namespace {

namespace fs = std::filesystem;

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

constexpr double BACKGROUND[] = {0.80, 0.75, 0.66};
constexpr double CELL[] = {0.87, 0.83, 0.75};
constexpr double GROUND[] = {0.62, 0.55, 0.45};
constexpr double ORIGIN[] = {0.75, 0.10, 0.10};
constexpr double TEXT[] = {0.18, 0.12, 0.08};
constexpr double SCRIPT[] = {0.10, 0.25, 0.60};
constexpr double SOUND[] = {0.10, 0.45, 0.15};
constexpr double BOUNDS[] = {0.35, 0.50, 0.75};
constexpr int PADDING = 14;
constexpr int MIN_CELL_WIDTH = 150;
// A layout is not shrunk below this scale, even if the sheet then stays above
// ContactSheet::MAX_AREA.
constexpr double MIN_SCALE = 0.35;
constexpr int FITTING_TRIES = 3;
constexpr int CAPTION = 44;
constexpr int TITLE = 34;
constexpr int ORIGIN_ARM = 6;
constexpr double FONT_SIZE = 11;
constexpr double TITLE_SIZE = 15;
constexpr const char* FONT = "DejaVu Sans";

void use(cairo_t* cr, const double (&colour)[3]) {
    cairo_set_source_rgb(cr, colour[0], colour[1], colour[2]);
}

void text(cairo_t* cr, double x, double y, double size, const std::string& words, bool bold = false) {
    cairo_select_font_face(cr, FONT, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, words.c_str());
}

// The read position within PNG data that belongs to someone else; the bytes must stay in place
// while cairo reads.
struct PngReader {
    const rt::Bytes& bytes;
    std::size_t at = 0;
};

// Called by cairo for successive pieces of the PNG. Cairo needs exactly length bytes each time, so
// a request past the end fails instead of giving a shorter piece, and the decoder then returns a
// surface in an error state.
cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    if (reader->at + length > reader->bytes.size())
        return CAIRO_STATUS_READ_ERROR;
    std::copy_n(reader->bytes.begin() + static_cast<std::ptrdiff_t>(reader->at), length, data);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
}

/// A built document: its frame table and the pictures under its keys.
struct Built {
    orvane::BmpDocument document;
    std::map<std::string, Surface> pictures;

    // Null for a frame without a key and for a picture that was not in the package or did not
    // decode; callers leave such a frame empty. The surface still belongs to the map.
    cairo_surface_t* pictureOf(const orvane::BmpFrameRecord& record) const {
        if (!record.key)
            return nullptr;
        auto found = pictures.find(*record.key);
        return found == pictures.end() ? nullptr : found->second.get();
    }
};

rt::Ref<rt::Package> readPackage(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The inner parentheses keep this line from being read as the declaration of a function.
    rt::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return rt::Package::read(std::move(bytes), file.filename().string());
}

/// What a sheet is drawn from, read from the built file: the frame table and the PNG data of
/// its pictures. Reading stays on one thread; decoding and drawing do not.
struct Read {
    // Points into the entries given to writeAll, which must outlive the reads.
    const AnimationEntry* entry = nullptr;
    orvane::BmpDocument document;
    std::map<std::string, rt::Bytes> pngs;
    bool sheetOutOfDate = false;
};

Read readBuilt(const AnimationEntry& entry, const fs::path& file) {
    rt::Ref<rt::Package> package = readPackage(file);
    Read read;
    read.entry = &entry;
    // The package shared by the built-in documents holds pictures only, so their frame table comes
    // from the source. Other documents carry their table in their own package.
    read.document = entry.isBuiltIn() ? entry.source.document : orvane::BmpDocument::fromPackage(package);
    read.document.library = nullptr;
    // Several frames may show one picture, so each key is copied once. A key that is no bitmap in
    // the package is left out, and its frames get cells without a picture.
    for (const orvane::BmpFrameRecord& record : read.document.arFrames)
        if (record.key && !read.pngs.count(*record.key) &&
            package->symbolKind(*record.key) == rt::SymbolKind::Bitmap)
            read.pngs.emplace(*record.key, package->bitmapBytes(*record.key));
    return read;
}

// Takes the document and the PNG data out of the read; afterwards only its entry and
// sheetOutOfDate are of use. A picture that fails to decode is dropped and does not stop the
// sheet.
Built decode(Read& read) {
    Built built;
    built.document = std::move(read.document);
    for (auto& [key, png] : read.pngs) {
        PngReader reader{png};
        Surface picture{cairo_image_surface_create_from_png_stream(readPng, &reader), cairo_surface_destroy};
        if (cairo_surface_status(picture.get()) == CAIRO_STATUS_SUCCESS)
            built.pictures.emplace(key, std::move(picture));
    }
    // Frees this document's PNG data now instead of holding it until the whole kind is drawn.
    read.pngs.clear();
    return built;
}

/// The box of every picture about the registration point, and the point itself.
struct Extent {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

Extent extentOf(const Built& built) {
    // The box starts as the point (0, 0), so the registration point is inside it even if no
    // picture covers it. One picture of 20 by 40 at (10, -40) gives left 0, top -40, right 30 and
    // bottom 0.
    Extent box;
    for (const orvane::BmpFrameRecord& record : built.document.arFrames) {
        cairo_surface_t* picture = built.pictureOf(record);
        if (!picture)
            continue;
        box.left = std::min(box.left, record.x);
        box.top = std::min(box.top, record.y);
        box.right = std::max(box.right, record.x + cairo_image_surface_get_width(picture));
        box.bottom = std::max(box.bottom, record.y + cairo_image_surface_get_height(picture));
    }
    return box;
}

std::string scriptOf(const orvane::BmpFrameRecord& record) {
    if (!record.asScript)
        return {};
    if (record.asPara.isNothing())
        return *record.asScript;
    return *record.asScript + " " + record.asPara.toString();
}

/// How the cells of a sheet stand: the pictures' box about the registration point, drawn at a
/// scale that keeps the whole sheet within a size that a screen shows at a glance.
struct Layout {
    Extent box;
    double scale = 1;
    int pictureWidth = 0;
    int pictureHeight = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int columns = 1;
    int width = 0;
    int height = 0;

    // Where the registration point falls in a cell whose left edge is x. As left is 0 or less,
    // subtracting it moves the point to the right: x 1, left -40 and scale 0.5 give 1 + 14 + 20 =
    // 35.
    double originX(double x) const { return x + PADDING - box.left * scale; }
    double originY(double y) const { return y + PADDING - box.top * scale; }
};

Layout layoutOf(const Extent& box, int frames, double scale) {
    Layout layout;
    layout.box = box;
    layout.scale = scale;
    layout.pictureWidth = static_cast<int>(std::ceil(box.width() * scale)) + 2 * PADDING;
    layout.pictureHeight = static_cast<int>(std::ceil(box.height() * scale)) + 2 * PADDING;
    // Wide enough for a caption, however small the pictures.
    layout.cellWidth = std::max(layout.pictureWidth, MIN_CELL_WIDTH);
    layout.cellHeight = layout.pictureHeight + CAPTION;
    // Each cell takes one more pixel for the line beside it. The count stays at 1 or more even if
    // a single cell is wider than MAX_WIDTH, and there are no more columns than frames.
    layout.columns = std::clamp(ContactSheet::MAX_WIDTH / (layout.cellWidth + 1), 1,
                                std::min(frames, ContactSheet::MAX_COLUMNS));
    // Rounds up, so that a part-filled last row has its place: 10 frames in 4 columns give (10 +
    // 3) / 4 = 3 rows.
    const int rows = (frames + layout.columns - 1) / layout.columns;
    layout.width = layout.columns * (layout.cellWidth + 1) + 1;
    layout.height = TITLE + rows * (layout.cellHeight + 1) + 1;
    return layout;
}

// Starts at full size and shrinks until the sheet fits. Area grows with the square of the scale,
// hence the root: a sheet four times too large is tried at half the scale. Padding, captions and
// the least cell width do not shrink and the columns may change, so one step can fall short and a
// few are allowed.
Layout fittingLayout(const Extent& box, int frames) {
    Layout layout = layoutOf(box, frames, 1);
    for (int tries = 0; tries < FITTING_TRIES; ++tries) {
        const double area = static_cast<double>(layout.width) * layout.height;
        if (area <= ContactSheet::MAX_AREA || layout.scale <= MIN_SCALE)
            break;
        layout = layoutOf(box, frames,
                          std::max(MIN_SCALE, layout.scale * std::sqrt(ContactSheet::MAX_AREA / area)));
    }
    return layout;
}

/// Where the document lets its pictures' top-left corners lie: a dashed box.
void drawBounds(cairo_t* cr, const orvane::AnimationSource& source, double originX, double originY,
                double scale) {
    if (!source.xBounds || !source.yBounds)
        return;
    const double dash = 3;
    use(cr, BOUNDS);
    cairo_set_line_width(cr, 1);
    cairo_set_dash(cr, &dash, 1, 0);
    // The half pixel puts a line of width 1 on the middle of a pixel row or column, where it stays
    // sharp instead of blurring over two.
    cairo_rectangle(cr, std::round(originX + source.xBounds->first * scale) + 0.5,
                    std::round(originY + source.yBounds->first * scale) + 0.5,
                    std::round((source.xBounds->second - source.xBounds->first) * scale),
                    std::round((source.yBounds->second - source.yBounds->first) * scale));
    cairo_stroke(cr);
    // The dash has to be cleared here, because drawOrigin strokes its cross next with the same
    // context state.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void drawPicture(cairo_t* cr, cairo_surface_t* picture, const orvane::BmpFrameRecord& record, double originX,
                 double originY, double scale) {
    cairo_save(cr);
    // With the origin moved and the scale set, record.x and record.y can be used as they are, in
    // pixels of the unscaled picture.
    cairo_translate(cr, originX, originY);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, record.x, record.y);
    // The filter belongs to the source pattern, so it must be set after the surface becomes the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

void drawOrigin(cairo_t* cr, double originX, double originY) {
    use(cr, ORIGIN);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, originX - ORIGIN_ARM, originY);
    cairo_line_to(cr, originX + ORIGIN_ARM, originY);
    cairo_move_to(cr, originX, originY - ORIGIN_ARM);
    cairo_line_to(cr, originX, originY + ORIGIN_ARM);
    cairo_stroke(cr);
}

void drawCaption(cairo_t* cr, const orvane::BmpFrameRecord& record, std::size_t index, double x, double y) {
    // The caption has three fixed rows, with baselines 13, 27 and 44 below y: number and label,
    // script, sound. A row without content stays blank, so a sound stands at the same height in
    // every cell.
    const double line = y + FONT_SIZE + 2;
    use(cr, TEXT);
    text(cr, x + 4, line, FONT_SIZE, std::to_string(index + 1), true);
    if (record.frameLabel)
        text(cr, x + 28, line, FONT_SIZE, *record.frameLabel);
    if (std::string script = scriptOf(record); !script.empty()) {
        use(cr, SCRIPT);
        cairo_rectangle(cr, x + 4, line + 6, 7, 7);
        cairo_fill(cr);
        text(cr, x + 14, line + FONT_SIZE + 3, FONT_SIZE, script);
    }
    if (record.sound) {
        use(cr, SOUND);
        cairo_arc(cr, x + 7.5, line + FONT_SIZE * 2 + 5, 3.5, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
        text(cr, x + 14, line + FONT_SIZE * 2 + 9, FONT_SIZE, *record.sound);
    }
}

void drawCell(cairo_t* cr, const orvane::AnimationSource& source, const Built& built, std::size_t index,
              double x, double y, const Layout& layout) {
    const orvane::BmpFrameRecord& record = built.document.arFrames[index];
    use(cr, CELL);
    cairo_rectangle(cr, x, y, layout.cellWidth, layout.cellHeight);
    cairo_fill(cr);

    // Whole pixels keep the ground line below sharp. The layout is the same for all cells, so the
    // registration point falls on the same spot in each and movement between frames can be
    // compared.
    const double originX = std::round(layout.originX(x));
    const double originY = std::round(layout.originY(y));
    cairo_save(cr);
    // Bounds may reach beyond the box of the pictures; the clip keeps them out of the caption and
    // the neighbouring cells. It ends with the restore, before the caption is drawn.
    cairo_rectangle(cr, x, y, layout.cellWidth, layout.pictureHeight);
    cairo_clip(cr);
    use(cr, GROUND);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x, originY + 0.5);
    cairo_line_to(cr, x + layout.cellWidth, originY + 0.5);
    cairo_stroke(cr);
    if (cairo_surface_t* picture = built.pictureOf(record))
        drawPicture(cr, picture, record, originX, originY, layout.scale);
    // Bounds and cross come after the picture, so that it does not hide them.
    drawBounds(cr, source, originX, originY, layout.scale);
    drawOrigin(cr, originX, originY);
    cairo_restore(cr);
    drawCaption(cr, record, index, x, y + layout.pictureHeight);
}

void writePng(cairo_surface_t* surface, const fs::path& file) {
    fs::create_directories(file.parent_path());
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw ContentError(file, 0, "cannot be written");
}

std::string titleOf(const orvane::AnimationSource& source, const Built& built, double scale) {
    std::string title = fmt::format("{}   {} frames, slow {}", source.name, built.document.arFrames.size(),
                                    built.document.slow);
    if (source.xBounds && source.yBounds)
        title += fmt::format("   corners x {} to {}, y {} to {}", source.xBounds->first,
                             source.xBounds->second, source.yBounds->first, source.yBounds->second);
    // The scale is told only when the sheet was shrunk: 0.5 adds "shown at 50%".
    if (scale < 1)
        title += fmt::format("   shown at {}%", static_cast<int>(std::round(scale * 100)));
    return title;
}

void writeSheet(const AnimationEntry& entry, const Built& built, const fs::path& file) {
    const int frames = static_cast<int>(built.document.arFrames.size());
    const Layout layout = fittingLayout(extentOf(built), frames);
    Surface sheet{cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout.width, layout.height),
                  cairo_surface_destroy};
    cairo_t* cr = cairo_create(sheet.get());
    use(cr, BACKGROUND);
    cairo_paint(cr);
    use(cr, TEXT);
    text(cr, 6, TITLE - 11, TITLE_SIZE, titleOf(entry.source, built, layout.scale), true);
    for (int i = 0; i < frames; ++i) {
        // The first column starts after the one-pixel edge. With 4 columns of 150, frame index 5
        // falls in column 1 of row 1, at x = 1 + 151 = 152.
        const double x = 1 + (i % layout.columns) * (layout.cellWidth + 1);
        const double y = TITLE + (i / layout.columns) * (layout.cellHeight + 1);
        drawCell(cr, entry.source, built, static_cast<std::size_t>(i), x, y, layout);
    }
    cairo_destroy(cr);
    writePng(sheet.get(), file);
}

/// The frame that stands for a document in an index: its first standing frame, or its first.
std::size_t representative(const orvane::BmpDocument& document) {
    for (std::size_t i = 0; i < document.arFrames.size(); ++i)
        if (document.arFrames[i].frameLabel == "idle_1")
            return i;
    return 0;
}

/// A document's place in an index: its name and the picture that stands for it.
struct IndexEntry {
    std::string name;
    // The null default lets the index be created at full size before the threads fill it; a null
    // pointer is destroyed without calling cairo.
    Surface picture{nullptr, cairo_surface_destroy};
};

// Moves the picture out of built, so it has to run after writeSheet, which still draws from it. A
// document without a usable picture gets an entry with its name alone.
IndexEntry indexEntryOf(const AnimationEntry& entry, Built& built) {
    IndexEntry made{entry.source.name};
    const orvane::BmpFrameRecord& record = built.document.arFrames[representative(built.document)];
    if (record.key)
        if (auto found = built.pictures.find(*record.key); found != built.pictures.end())
            made.picture = std::move(found->second);
    return made;
}

void writeIndex(const std::vector<IndexEntry>& documents, const fs::path& file) {
    const int cell = ContactSheet::INDEX_CELL;
    const int count = static_cast<int>(documents.size());
    const int columns = std::min(ContactSheet::INDEX_COLUMNS, count);
    // There is at least one document, because writeAll creates a kind only together with its first
    // entry, so columns is not 0 here.
    const int rows = (count + columns - 1) / columns;
    const int cellHeight = cell + 20;
    Surface sheet{
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * (cell + 1) + 1, rows * (cellHeight + 1) + 1),
        cairo_surface_destroy};
    cairo_t* cr = cairo_create(sheet.get());
    use(cr, BACKGROUND);
    cairo_paint(cr);
    for (int i = 0; i < count; ++i) {
        const IndexEntry& entry = documents[static_cast<std::size_t>(i)];
        const double x = 1 + (i % columns) * (cell + 1);
        const double y = 1 + (i / columns) * (cellHeight + 1);
        use(cr, CELL);
        cairo_rectangle(cr, x, y, cell, cellHeight);
        cairo_fill(cr);
        if (cairo_surface_t* picture = entry.picture.get()) {
            const double w = cairo_image_surface_get_width(picture);
            const double h = cairo_image_surface_get_height(picture);
            // Fits the longer side into the cell with 4 pixels free at each end. The cap of 1
            // leaves small pictures at their own size; one twice as large as the room gets scale
            // 0.5.
            const double scale = std::min(1.0, (cell - 8) / std::max(w, h));
            cairo_save(cr);
            // Centres the picture in the square part of the cell; the 20 pixels below it are for
            // the name.
            cairo_translate(cr, x + (cell - w * scale) / 2, y + (cell - h * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, picture, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        use(cr, TEXT);
        text(cr, x + 4, y + cellHeight - 6, FONT_SIZE, entry.name);
    }
    cairo_destroy(cr);
    writePng(sheet.get(), file);
}

// A made file that does not exist counts as older, and one of the same age does not. The other
// file must exist, or last_write_time throws.
bool olderThan(const fs::path& made, const fs::path& from) {
    return !fs::exists(made) || fs::last_write_time(made) < fs::last_write_time(from);
}

} // namespace

std::vector<fs::path> ContactSheet::writeAll(const std::vector<AnimationEntry>& entries,
                                             const fs::path& output, const fs::path& sheets) {
    // A kind whose sheets and index are all newer than its files is not read at all.
    std::map<std::string, std::vector<const AnimationEntry*>> byKind;
    std::map<std::string, bool> changed;
    for (const AnimationEntry& entry : entries) {
        fs::path file = AnimationBuilder::filePath(output, entry.source);
        // Documents that have not been built appear neither on a sheet nor in the index.
        if (!fs::exists(file))
            continue;
        const std::string& kind = entry.source.kind;
        byKind[kind].push_back(&entry);
        // Once true, the flag stays true for the kind: a single old sheet, or an old index, is
        // enough to read all its documents. Built-in documents share one package, so a newer
        // package makes all their sheets old together.
        changed[kind] = changed[kind] || olderThan(sheets / kind / (entry.source.name + ".png"), file) ||
                        olderThan(sheets / (kind + ".png"), file);
    }
    std::vector<fs::path> written;
    for (const auto& [kind, documents] : byKind) {
        if (!changed[kind])
            continue;
        std::vector<Read> reads;
        for (const AnimationEntry* entry : documents) {
            fs::path file = AnimationBuilder::filePath(output, entry->source);
            reads.push_back(readBuilt(*entry, file));
            // Documents with a current sheet are read as well, since the index needs their
            // picture. The flag spares them only the drawing.
            reads.back().sheetOutOfDate = olderThan(sheets / kind / (entry->source.name + ".png"), file);
        }
        // A folder of its own: a lambda may not take a structured binding under every compiler.
        const fs::path folder = sheets / kind;
        fs::create_directories(folder);
        // Sized before the threads start, so each writes only the slot of the index it drew from
        // the counter. That needs no lock and leaves the documents in the order of the entries.
        std::vector<IndexEntry> index(reads.size());
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            for (std::size_t i = next++; i < reads.size(); i = next++) {
                Built built = decode(reads[i]);
                if (reads[i].sheetOutOfDate)
                    writeSheet(*reads[i].entry, built, folder / (reads[i].entry->source.name + ".png"));
                index[i] = indexEntryOf(*reads[i].entry, built);
            }
        };
        std::vector<std::thread> pool;
        // At least one thread runs, even where the core count is unknown and given as 0. Threads
        // beyond the number of documents find nothing to take and end at once.
        for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
            pool.emplace_back(work);
        for (std::thread& thread : pool)
            thread.join();
        // The list is filled after the join, on one thread, so its order follows the entries and
        // not the order in which sheets were finished.
        for (const Read& read : reads)
            if (read.sheetOutOfDate)
                written.push_back(sheets / kind / (read.entry->source.name + ".png"));
        // Written last and whenever anything in the kind changed, even if each sheet was current
        // and only the index was old.
        writeIndex(index, sheets / (kind + ".png"));
        written.push_back(sheets / (kind + ".png"));
    }
    return written;
}

} // namespace tq::content::anim
