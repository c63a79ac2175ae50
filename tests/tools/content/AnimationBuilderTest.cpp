/*
 * Checks the building of animation packages from XML sources, using a painter that draws plain
 * boxes so that sizes and offsets can be worked out by hand. A test writes documents and looks
 * into a folder of its own, runs build() or fault(), and reads the resulting packages back through
 * the runtime's own classes. Covered are trimming and offsets, the shared built-in package, fault
 * messages, rebuilding after edits, threads and contact sheets. State passes from one build to the
 * next through files on disk, since each build uses a new builder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "orvane/framework/animotion/BmpDocument.h"
#include "runtime/core/Object.h"
#include "runtime/display/BitmapData.h"
#include "runtime/load/Package.h"
#include "tools/content/ContentError.h"
#include "tools/content/anim/AnimationBuilder.h"
#include "tools/content/anim/ContactSheet.h"

namespace tq::content::anim {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

/// Paints a filled box from its art: left, top, right and bottom about the registration point,
/// the right edge moving by `grow` pixels a step.
class BoxPainter : public ArtPainter {
public:
    // Refuses a misspelt attribute instead of ignoring it. The text is what the fault test expects
    // after the animation's name, as in "Odd: a box knows no colour".
    void check(const orvane::AnimationSource& animation) const override {
        for (const rt::XmlAttribute& attribute : animation.art.items)
            if (!std::set<std::string>{"art", "left", "top", "right", "bottom", "grow"}.count(attribute.name))
                throw ArtError("a box knows no " + attribute.name);
    }
    void paint(cairo_t* cr, const FrameArt& frame) const override {
        double left = number(frame, "left"), top = number(frame, "top");
        // The step starts at 0: with right 10 and grow 4 the edge stands at 10, 14 and 18 in the
        // first three frames.
        double right = number(frame, "right") + number(frame, "grow") * frame.step;
        double bottom = number(frame, "bottom");
        // Drawing nothing is a valid result, which the first test uses to get an empty frame by
        // setting right equal to left.
        if (right <= left)
            return;
        cairo_rectangle(cr, left, top, right - left, bottom - top);
        cairo_set_source_rgb(cr, 0.8, 0.4, 0.1);
        cairo_fill(cr);
    }

private:
    // An attribute that is left out counts as 0, so a look states just the edges that are not on
    // the registration point.
    static double number(const FrameArt& frame, std::string_view name) {
        const std::string* text = frame.art(name);
        return text ? std::stod(*text) : 0;
    }
};

// Built at first use and shared by the tests. "box" is the one painter it holds, so a look with
// art="oil" names none.
const ArtCatalog& boxes() {
    static const ArtCatalog catalog = [] {
        ArtCatalog made;
        made.add("box", std::make_unique<BoxPainter>());
        return made;
    }();
    return catalog;
}

class AnimationBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and the test's name keep test programs that run at the same time out
        // of each other's files.
        folder =
            fs::temp_directory_path() / ("tq-animations-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same name may have left.
        fs::remove_all(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        rt::Object::collect(); // the packages that the test read
    }

    // `file` may contain a folder, such as "looks/units.xml", hence the creation of the parent.
    // The stream is a temporary and is closed at the end of its statement, so the file is complete
    // when the path is returned.
    fs::path source(const std::string& file, const std::string& text) {
        fs::path path = folder / "sources" / "animations" / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    fs::path documents(const std::string& file, const std::string& body, const std::string& kind = "effect",
                       const std::string& where = "assets/res/effects") {
        return source(file, "<animations kind=\"" + kind + "\" folder=\"" + where + "\">\n" + body +
                                "</animations>\n");
    }
    fs::path looks(const std::string& file, const std::string& body) {
        return source(file, "<looks>\n" + body + "</looks>\n");
    }
    // Makes a new builder each time, so a build can learn of earlier ones just from the files on
    // disk.
    ContentBuilder::Report build(bool force = false, unsigned threads = 0, const fs::path& into = {}) {
        AnimationBuilder builder(boxes());
        builder.setForce(force);
        builder.setThreads(threads);
        ContentBuilder::Report report;
        builder.build(folder / "sources", into.empty() ? output() : into, report);
        return report;
    }
    /// The message of the build's fault.
    std::string fault() {
        // A build that succeeds gives "no fault", which matches none of the expected messages and
        // so fails the comparison.
        try {
            build();
        } catch (const ContentError& e) {
            return e.what();
        }
        return "no fault";
    }
    fs::path output() const { return folder / "out"; }
    rt::Ref<rt::Package> package(const std::string& path) const {
        std::ifstream in(output() / path, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as the
        // declaration of a function.
        rt::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return rt::Package::read(std::move(bytes), path);
    }

    fs::path folder;
};

TEST_F(AnimationBuilderTest, AFileHoldsTheDocumentAndPicturesTrimmedToTheirPixelsAtTheirOffsets) {
    documents("effects.xml", R"(
    <animation name="Spark" frames="4" slow="2" stem="Bmpd_1_2">
        <segment label="fly" frames="1-3" close="gotoAndPlay fly"/>
        <frame at="2" sound="Spark.mp3"/>
    </animation>
)");
    // Frame 4 overrides the look's right edge with its left one, so nothing is drawn there.
    looks("looks/effects.xml", R"(
    <look name="Spark" art="box" left="-30" top="-20" right="10" bottom="-5" grow="4">
        <frame at="4" right="-30" grow="0"/>
    </look>
)");
    EXPECT_EQ(build().built, std::vector<std::string>{"Spark"});

    rt::Ref<rt::Package> file = package("assets/res/effects/Spark.bin");
    EXPECT_EQ(file->rootName(), "Spark");
    orvane::BmpDocument document = orvane::BmpDocument::fromPackage(file);
    ASSERT_EQ(document.arFrames.size(), 4u);
    EXPECT_EQ(document.slow, 2);
    EXPECT_EQ(document.arFrames[0].frameLabel, "fly");
    // The closing script of a segment lands on its last frame, here frame 3, with the label "fly"
    // kept apart from the command.
    EXPECT_EQ(document.arFrames[2].asScript, "gotoAndPlay");
    EXPECT_EQ(document.arFrames[1].sound, "Spark.mp3");
    for (int frame = 1; frame <= 3; ++frame) {
        const orvane::BmpFrameRecord& record = document.arFrames[static_cast<std::size_t>(frame - 1)];
        // The left and top edges do not move, so the offset is the same in these frames while the
        // width grows.
        EXPECT_EQ(record.x, -30);
        EXPECT_EQ(record.y, -20);
        rt::Ref<rt::BitmapData> picture = file->createBitmapData(*record.key);
        // From -30 to 10, 14 and 18 gives widths of 40, 44 and 48, and from -20 to -5 a height of
        // 15. The opaque corner shows that no empty margin was left around the box.
        EXPECT_EQ(picture->width(), 40 + 4 * (frame - 1)) << frame;
        EXPECT_EQ(picture->height(), 15);
        EXPECT_EQ(picture->getPixel32(0, 0) >> 24, 0xFFu);
    }
    // A frame that draws nothing is one transparent pixel on the registration point.
    rt::Ref<rt::BitmapData> empty = file->createBitmapData(*document.arFrames[3].key);
    EXPECT_EQ(empty->width(), 1);
    EXPECT_EQ(empty->getPixel32(0, 0) >> 24, 0u);
    EXPECT_EQ(document.arFrames[3].x, 0);
    EXPECT_EQ(document.arFrames[3].y, 0);
}

TEST_F(AnimationBuilderTest, OffsetsAreBroughtInsideTheirBoundsAndFixedOffsetsCutThePicture) {
    documents("units.xml", R"(
    <animation name="Tall" frames="2" slow="0" stem="Bmpd_3_4" x="-100 -10" y="-100 -30"/>
    <animation name="Low" frames="1" slow="0" stem="Bmpd_5_6" x="-100 -10" y="-100 -30"/>
    <animation name="Pinned" frames="1" slow="0" stem="Bmpd_7_8">
        <frame at="1" x="-30" y="-40"/>
    </animation>
)");
    looks("looks/units.xml", R"(
    <look name="Tall" art="box" left="-200" top="-60" right="0" bottom="0">
        <frame at="2" left="-50"/>
    </look>
    <look name="Low" art="box" left="-40" top="-20" right="-5" bottom="-10"/>
    <look name="Pinned" art="box" left="-50" top="-50" right="-10" bottom="-10"/>
)");
    build();

    // Painted again at half its size, every frame alike, so that the widest reaches -100.
    orvane::BmpDocument tall = orvane::BmpDocument::fromPackage(package("assets/res/effects/Tall.bin"));
    // Half of -200 is -100, half of -60 is -30, and the second frame's -50 becomes -25 although it
    // would have fitted at full size. The tolerance of 1 leaves room for whole pixels.
    EXPECT_NEAR(tall.arFrames[0].x, -100, 1);
    EXPECT_NEAR(tall.arFrames[0].y, -30, 1);
    EXPECT_NEAR(tall.arFrames[1].x, -25, 1);

    // Short of the greatest bounds: padded with transparent pixels above.
    rt::Ref<rt::Package> low = package("assets/res/effects/Low.bin");
    orvane::BmpDocument lowDocument = orvane::BmpDocument::fromPackage(low);
    EXPECT_EQ(lowDocument.arFrames[0].x, -40);
    EXPECT_EQ(lowDocument.arFrames[0].y, -30);
    rt::Ref<rt::BitmapData> padded = low->createBitmapData(*lowDocument.arFrames[0].key);
    // The box reaches from -20 to -10, but its offset may not be greater than -30. Ten transparent
    // rows are added on top, giving 20 rows with the box in the lower half, so row 0 is clear and
    // row 19 opaque.
    EXPECT_EQ(padded->height(), 20);
    EXPECT_EQ(padded->getPixel32(0, 0) >> 24, 0u);
    EXPECT_EQ(padded->getPixel32(0, 19) >> 24, 0xFFu);

    // From the fixed offset to the far edge of the drawing.
    rt::Ref<rt::Package> pinned = package("assets/res/effects/Pinned.bin");
    orvane::BmpDocument pinnedDocument = orvane::BmpDocument::fromPackage(pinned);
    EXPECT_EQ(pinnedDocument.arFrames[0].x, -30);
    EXPECT_EQ(pinnedDocument.arFrames[0].y, -40);
    rt::Ref<rt::BitmapData> cut = pinned->createBitmapData(*pinnedDocument.arFrames[0].key);
    // The box spans -50 to -10 both ways. Cut at x -30 and y -40, it keeps 20 columns and 30 rows.
    EXPECT_EQ(cut->width(), 20);
    EXPECT_EQ(cut->height(), 30);
}

TEST_F(AnimationBuilderTest, BuiltInDocumentsShareOnePackageOfPicturesWithoutARoot) {
    // The kind "builtin", passed below, is what sends both documents into one package instead of a
    // file for each.
    documents("builtin/builtin.xml", R"(
    <animation name="Banner" frames="2" slow="1" stem="Bmpd_9_1">
        <frame at="1-2" x="-20" y="-10"/>
    </animation>
    <animation name="Hint" frames="1" slow="0" stem="Bmpd_9_2" x="-3 9" y="-4 0"/>
)",
              "builtin", "assets/res");
    looks("looks/effects.xml", R"(
    <look name="Banner" art="box" left="-20" top="-10" right="20" bottom="10"/>
    <look name="Hint" art="box" left="-5" top="-5" right="5" bottom="5"/>
)");
    EXPECT_EQ(build().built, (std::vector<std::string>{"Banner", "Hint"}));
    rt::Ref<rt::Package> shared = package(AnimationBuilder::BUILT_IN_PACKAGE);
    // With several documents inside, there is no single one to name as the root.
    EXPECT_FALSE(shared->rootName());
    EXPECT_EQ(shared->createBitmapData("Bmpd_9_1_9000001")->width(), 40);
    // A frame whose offset the source leaves open is cut from the least corner of the bounds.
    rt::Ref<rt::BitmapData> hint = shared->createBitmapData("Bmpd_9_2_9000000");
    // The least corner is x -3 and y -4 and the box ends at 5 both ways, which leaves 5 + 3 = 8
    // columns and 5 + 4 = 9 rows.
    EXPECT_EQ(hint->width(), 8);
    EXPECT_EQ(hint->height(), 9);
    // Nothing was edited since the first build, so the shared package must count as up to date for
    // both documents.
    EXPECT_TRUE(build().built.empty());
}

TEST_F(AnimationBuilderTest, FaultsNameTheirFileAndLineAndTheOtherDocumentsAreStillBuilt) {
    struct Case {
        const char* what;
        const char* document;
        const char* look;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"a look of no document", "", R"(<look name="Ghost" art="box"/>)",
         "looks.xml:3: a look of Ghost, which no document defines"},
        {"a document without a look", R"(<animation name="Bare" frames="1" slow="0"/>)", "",
         "effects.xml:2: Bare: has no look"},
        {"no such painter", R"(<animation name="Odd" frames="1" slow="0"/>)",
         R"(<look name="Odd" art="oil"/>)", "looks.xml:3: Odd: animation Odd: no painter is called oil"},
        {"art the painter refuses", R"(<animation name="Odd" frames="1" slow="0"/>)",
         R"(<look name="Odd" art="box" colour="red"/>)", "looks.xml:3: Odd: a box knows no colour"},
        {"a segment the document lacks", R"(<animation name="Odd" frames="1" slow="0"/>)",
         "<look name=\"Odd\" art=\"box\">\n<segment label=\"fly\"/></look>",
         "looks.xml:4: Odd: the look names a segment \"fly\""},
        {"frames past the end", R"(<animation name="Odd" frames="2" slow="0"/>)",
         "<look name=\"Odd\" art=\"box\">\n<frame at=\"2-3\"/></look>", "looks.xml:4: Odd: a look's <frame>"},
        {"a source error", "\n<animation name=\"Odd\" frames=\"x\" slow=\"0\"/>",
         R"(<look name="Odd" art="box"/>)", "effects.xml:3: frames=\"x\" is not a whole number"},
        {"a document twice",
         "<animation name=\"Two\" frames=\"1\" slow=\"0\"/>\n"
         "<animation name=\"Two\" frames=\"1\" slow=\"0\"/>",
         R"(<look name="Two" art="box"/>)", "effects.xml:3: animation Two is defined already"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a Fine.bin from the case before would satisfy the check at the end of the
        // loop.
        fs::remove_all(folder);
        documents("effects.xml",
                  std::string(c.document) +
                      "\n<animation name=\"Fine\" frames=\"1\" slow=\"0\" stem=\"Bmpd_1_1\"/>\n");
        looks("looks.xml",
              std::string("<look name=\"Fine\" art=\"box\" right=\"3\" bottom=\"3\"/>\n") + c.look + "\n");
        // The fine document comes after the faulty one and is built all the same.
        std::string message = fault();
        EXPECT_THAT(message, HasSubstr(c.fault));
        EXPECT_TRUE(fs::exists(output() / "assets/res/effects/Fine.bin"));
    }
}

TEST_F(AnimationBuilderTest, AUnitThatBreaksTheGrammarIsRefusedWhereItIsWritten) {
    documents("units.xml", R"(
    <animation name="Blob" frames="4" slow="3" stem="Bmpd_6_1" x="-50 0" y="-60 -1">
        <segment label="idle_1" frames="1-4"/>
    </animation>)",
              "unit", "assets/res/units");
    looks("looks/units.xml", R"(<look name="Blob" art="box" left="-20" top="-30" right="20" bottom="0"/>)");
    EXPECT_THAT(fault(), HasSubstr("units.xml:3: Blob: there is no \"dead_1\" segment"));
    // A refused document leaves no package behind.
    EXPECT_FALSE(fs::exists(output() / "assets/res/units/Blob.bin"));
}

TEST_F(AnimationBuilderTest, OnlyDocumentsWhoseSourceOrLookChangedArePaintedAgain) {
    fs::path sparks = documents("sparks.xml", R"(
    <animation name="Red" frames="3" slow="0" stem="Bmpd_2_1"/>
    <animation name="Blue" frames="3" slow="0" stem="Bmpd_2_2"/>
)");
    documents("glows.xml", R"(<animation name="Glow" frames="2" slow="0" stem="Bmpd_2_3"/>)");
    fs::path glowLook = looks("looks/glows.xml", R"(<look name="Glow" art="box" right="4" bottom="4"/>)");
    looks("looks/sparks.xml", R"(
    <look name="Red" art="box" right="4" bottom="4"/>
    <look name="Blue" art="box" right="4" bottom="4"/>
)");
    // Times of our own, all later than the program: each build's files after the edits before it.
    auto later = fs::file_time_type::clock::now() + std::chrono::hours(1);
    // Dates the outputs after the edits made so far, and `edit` below dates one source after those
    // outputs. Files written in quick succession could otherwise carry equal times, and the
    // outcome would depend on the file system's clock.
    auto settle = [&] {
        later += std::chrono::minutes(1);
        for (const auto& entry : fs::recursive_directory_iterator(output()))
            fs::last_write_time(entry.path(), later);
    };
    auto edit = [&](const fs::path& file) {
        later += std::chrono::minutes(1);
        fs::last_write_time(file, later);
    };
    // The files come in the order of their names, glows.xml before sparks.xml, and the documents
    // of one file in the order written.
    EXPECT_EQ(build().built, (std::vector<std::string>{"Glow", "Red", "Blue"}));
    settle();
    EXPECT_TRUE(build().built.empty());
    edit(glowLook);
    // Just the look was touched, and that is enough to paint its document again.
    EXPECT_EQ(build().built, std::vector<std::string>{"Glow"});
    settle();
    edit(sparks);
    ContentBuilder::Report report = build();
    // Changes are noticed by file, so both documents of sparks.xml are built again while Glow
    // stays.
    EXPECT_EQ(report.built, (std::vector<std::string>{"Red", "Blue"}));
    EXPECT_EQ(report.upToDate, std::vector<std::string>{"Glow"});
    // Force paints all three, whether or not anything changed.
    EXPECT_EQ(build(true).built.size(), 3u);
}

TEST_F(AnimationBuilderTest, ManyThreadsWriteWhatOneWrites) {
    std::string body, art;
    for (int i = 0; i < 12; ++i) {
        body += fmt::format(
            "<animation name=\"D{0}\" frames=\"6\" slow=\"0\" stem=\"Bmpd_4_{0}\" x=\"-50 0\"/>\n", i);
        // The left edges run from -20 to -119. From D4 on, at -56, they pass the bound of -50
        // given above, so the documents differ in the work they need and the threads finish at
        // different times.
        art += fmt::format(
            "<look name=\"D{}\" art=\"box\" left=\"-{}\" top=\"-30\" bottom=\"-2\" grow=\"3\"/>\n", i,
            20 + 9 * i);
    }
    documents("many.xml", body);
    looks("looks/many.xml", art);
    // Each build gets an output folder of its own, or the second would find the files up to date
    // and write nothing.
    build(false, 1, folder / "one");
    build(false, 6, folder / "six");
    for (int i = 0; i < 12; ++i) {
        std::string file = fmt::format("assets/res/effects/D{}.bin", i);
        std::ifstream one(folder / "one" / file, std::ios::binary),
            six(folder / "six" / file, std::ios::binary);
        std::string a((std::istreambuf_iterator<char>(one)), {}),
            b((std::istreambuf_iterator<char>(six)), {});
        // Two missing files would both read as empty and compare equal, so emptiness is ruled out
        // first.
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, b) << file;
    }
}

TEST_F(AnimationBuilderTest, ContactSheetsShowEveryBuiltDocumentAndAreDrawnAgainOnlyWhenItIs) {
    documents("effects.xml", R"(
    <animation name="Spark" frames="14" slow="0" stem="Bmpd_5_1">
        <segment label="fly" frames="1-13" close="gotoAndPlay fly" action="4"/>
        <frame at="2" sound="Spark.mp3"/>
    </animation>
    <animation name="Unbuilt" frames="1" slow="0" stem="Bmpd_5_2"/>
)");
    // "oil" is a painter the catalog lacks, so Unbuilt fails while Spark is still written. The
    // sheets below are thus drawn from a partly successful build.
    looks("looks/effects.xml", R"(
    <look name="Spark" art="box" left="-30" top="-60" right="10" bottom="-5" grow="4"/>
    <look name="Unbuilt" art="oil"/>
)");
    EXPECT_THROW(build(), ContentError);
    AnimationBuilder::Sources sources = AnimationBuilder(boxes()).read(folder / "sources");
    // Reading collects the problem of Unbuilt instead of throwing, so the entries can still be
    // used.
    EXPECT_EQ(sources.problems.size(), 1u);
    fs::path sheets = folder / "sheets";
    // The document's own sheet comes first and the one for the whole kind after it. Unbuilt has no
    // package and gets no sheet.
    EXPECT_EQ(ContactSheet::writeAll(sources.entries, output(), sheets),
              (std::vector<fs::path>{sheets / "effect/Spark.png", sheets / "effect.png"}));
    cairo_surface_t* sheet = cairo_image_surface_create_from_png((sheets / "effect/Spark.png").c_str());
    // Fourteen frames of a box growing to 92 pixels wrap into two rows.
    EXPECT_GT(cairo_image_surface_get_width(sheet), 10 * 92);
    EXPECT_GT(cairo_image_surface_get_height(sheet), 2 * 55);
    cairo_surface_destroy(sheet);
    // No package changed since the sheets were drawn, so the second call writes none.
    EXPECT_TRUE(ContactSheet::writeAll(sources.entries, output(), sheets).empty());
}

} // namespace
} // namespace tq::content::anim
