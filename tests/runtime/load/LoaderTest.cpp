/*
 * Checks that a Loader turns a picture into a Bitmap and a package into a PackageContent, whether
 * they come from a file, from the site or from bytes in memory. Loads finish during host_->turn(),
 * and the event log shows in which order. A loaded package also offers its symbols through the
 * shared PackageDomain until it is unloaded, unless the loader was told not to share. Packages and
 * pictures are built here with PackageWriter and encodePng().
 */
#include "runtime/load/Loader.h"

#include <algorithm>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/load/Package.h"
#include "runtime/load/PackageContent.h"
#include "runtime/load/PackageWriter.h"
#include "tests/runtime/load/LoadFixture.h"

namespace rt {
namespace {

using Types = std::vector<std::string>;

// The colour is written as 0xAARRGGBB, so 0xFF336699 is opaque.
Bytes picturePng(int width, int height, std::uint32_t colour) {
    return make<BitmapData>(width, height, true, colour)->encodePng();
}

Bytes skinPackage() {
    PackageWriter writer;
    writer.addBytes("KUI_MainUI", Bytes{0x0A, 0x0B});
    writer.addBitmap("KUI_IconNoFrameBmpd", *make<BitmapData>(6, 5, true, 0xFF112233));
    // Has the PNG signature but no picture behind it. A package with such an entry still loads,
    // and the error comes when the picture is asked for.
    writer.addBitmap("KUI_Broken", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3});
    writer.setRoot("KUI_MainUI");
    return writer.write();
}

class LoaderTest : public test::LoadFixture {};

TEST_F(LoaderTest, APictureBecomesABitmapOfItsPixels) {
    writeFile("assets/res/city/part1.png", picturePng(4, 3, 0xFF336699));
    auto loader = make<Loader>();
    log_->listenTo(*loader);
    loader->load("assets/res/city/part1.png?version=1.0.1");
    EXPECT_TRUE(log_->types.empty());
    host_->turn();
    EXPECT_EQ(log_->types, (Types{Event::OPEN, ProgressEvent::PROGRESS, Event::COMPLETE}));
    ASSERT_EQ(loader->kind(), Loader::Kind::Picture);
    auto bitmap = cast<Bitmap>(loader->content());
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->bitmapData()->width(), 4);
    // The last pixel of a 4 by 3 picture, which shows that the whole of it was decoded.
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(3, 2), 0xFF336699u);
    EXPECT_FALSE(loader->package());
}

TEST_F(LoaderTest, APackageFromTheSiteJoinsTheDomainUntilUnloaded) {
    served_["assets/ui/KUI_Main.pkg"] = skinPackage();
    auto loader = make<Loader>();
    log_->listenTo(*loader);
    loader->load(onSite("assets/ui/KUI_Main.pkg?subVer=3&version=1.0.1"));
    host_->turn();
    EXPECT_EQ(requested_, (Types{onSite("assets/ui/KUI_Main.pkg?subVer=3&version=1.0.1")}));
    EXPECT_EQ(log_->types.back(), Event::COMPLETE);
    ASSERT_EQ(loader->kind(), Loader::Kind::Package);
    auto content = cast<PackageContent>(loader->content());
    ASSERT_TRUE(content);
    EXPECT_EQ(content->package(), loader->package());
    EXPECT_EQ(loader->package()->root(), (Bytes{0x0A, 0x0B}));

    EXPECT_EQ(PackageDomain::bytes("KUI_MainUI"), (Bytes{0x0A, 0x0B}));
    Ref<BitmapData> icon = PackageDomain::bitmapData("KUI_IconNoFrameBmpd");
    EXPECT_EQ(icon->getPixel32(5, 4), 0xFF112233u);
    loader->unload();
    // Unloading takes the symbols out of the domain, so later lookups no longer find them.
    EXPECT_FALSE(PackageDomain::hasSymbol("KUI_MainUI"));
    EXPECT_FALSE(loader->content());
    EXPECT_EQ(icon->width(), 6); // taken pictures live on
}

TEST_F(LoaderTest, PicturesOfAPackageAreSharedWhileHeldAndDecodedAgainOnceGone) {
    Ref<Package> package = Package::read(skinPackage(), "skin");
    Ref<BitmapData> first = package->bitmapData("KUI_IconNoFrameBmpd");
    // While the picture is held, asking again gives the same object, so a change made to it would
    // be seen by all holders. createBitmapData() below gives a separate copy with equal pixels.
    EXPECT_EQ(package->bitmapData("KUI_IconNoFrameBmpd"), first);
    Ref<BitmapData> own = package->createBitmapData("KUI_IconNoFrameBmpd");
    EXPECT_FALSE(own == first);
    EXPECT_TRUE(own->equals(*first));

    // A disposed picture must not be handed out again, even though the reference to it is still
    // held here. The package decodes a new one.
    first->dispose();
    Ref<BitmapData> again = package->bitmapData("KUI_IconNoFrameBmpd");
    EXPECT_FALSE(again == first);
    EXPECT_EQ(again->width(), 6);
    EXPECT_THROW(package->bitmapData("KUI_Broken"), PackageError);
    // This symbol exists but holds bytes, and its kind is checked as well as its name.
    EXPECT_THROW(package->bitmapData("KUI_MainUI"), PackageError);
}

TEST_F(LoaderTest, BytesAreTurnedIntoContentInALaterTurn) {
    auto loader = make<Loader>();
    log_->listenTo(*loader);
    // Without sharing, the package belongs to this loader alone and its names cannot hide those of
    // other packages.
    loader->setSharesSymbols(false);
    loader->loadBytes(skinPackage(), "an avatar");
    EXPECT_TRUE(log_->types.empty());
    host_->turn();
    // Nothing is fetched, so there is no OPEN and no PROGRESS.
    EXPECT_EQ(log_->types, (Types{Event::COMPLETE}));
    EXPECT_EQ(loader->kind(), Loader::Kind::Package);
    EXPECT_FALSE(PackageDomain::hasSymbol("KUI_MainUI"));

    // The same loader is used again, and the new picture takes the place of the package.
    loader->loadBytes(picturePng(2, 2, 0xFFFF0000));
    host_->turn();
    EXPECT_EQ(loader->kind(), Loader::Kind::Picture);
}

TEST_F(LoaderTest, WhatCannotBeShownGivesAnIOErrorAndNoContent) {
    writeFile("notes.txt", bytesOf("plain words"));
    writeFile("broken.png", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0});
    writeFile("broken.pkg", Bytes{'P', 'K', 3, 4, 0, 0});
    // A package that opens, but with a picture that is no PNG, or an entry whose bytes changed:
    // found when it is loaded, not when the picture is first shown.
    PackageWriter notPng;
    notPng.addBitmap("KUI_Icon", bytesOf("no picture"));
    writeFile("notPng.pkg", notPng.write());
    Bytes png = picturePng(8, 8, 0xFF336699);
    PackageWriter stored;
    stored.addBitmap("KUI_Icon", png);
    Bytes damaged = stored.write();
    // The PNG bytes can be found in the archive because the writer stores pictures without
    // compressing them. Should that change, the assertion below stops the test before it damages
    // the wrong place.
    auto at = std::search(damaged.begin(), damaged.end(), png.begin(), png.end());
    ASSERT_NE(at, damaged.end());
    // Flipping all bits is sure to change the byte. The middle of the picture lies well past its
    // signature, so a check of the first bytes alone would miss the damage.
    at[static_cast<std::ptrdiff_t>(png.size() / 2)] ^= 0xFF;
    writeFile("damaged.pkg", damaged);
    for (const char* address :
         {"notes.txt", "broken.png", "broken.pkg", "missing.png", "notPng.pkg", "damaged.pkg"}) {
        auto loader = make<Loader>();
        auto log = make<test::EventLog>();
        log->listenTo(*loader);
        loader->load(address);
        host_->turn();
        ASSERT_FALSE(log->types.empty()) << address;
        // Other events may come before the error, so only the last one is compared.
        EXPECT_EQ(log->types.back(), IOErrorEvent::IO_ERROR) << address;
        EXPECT_NE(log->lastError.find(address), std::string::npos) << log->lastError;
        EXPECT_FALSE(loader->content()) << address;
        EXPECT_FALSE(loader->loading());
    }
    auto outside = make<Loader>();
    log_->listenTo(*outside);
    outside->load("../../etc/passwd");
    host_->turn();
    // The address is refused before anything is opened, so the error is the only event.
    EXPECT_EQ(log_->types, (Types{SecurityErrorEvent::SECURITY_ERROR}));
}

TEST_F(LoaderTest, CloseKeepsWhatWasLoadedAndSilencesALoadUnderWay) {
    writeFile("a.png", picturePng(1, 1, 0xFF00FF00));
    auto loader = make<Loader>();
    loader->load("a.png");
    host_->turn();
    Ref<DisplayObject> shown = loader->content();
    // The load is already finished, so there is nothing to stop and the content stays.
    loader->close();
    EXPECT_EQ(loader->content(), shown);

    // The log joins after the first load so that it hears only the two loads closed below.
    log_->listenTo(*loader);
    loader->load("a.png"); // a new load lets the old content go
    EXPECT_FALSE(loader->content());
    loader->close();
    loader->loadBytes(picturePng(3, 3, 0xFF0000FF));
    // Both loads, one from a file and one from bytes, were closed before a turn ran, and neither
    // may report in the turn that follows.
    loader->close();
    host_->turn();
    EXPECT_TRUE(log_->types.empty());
    EXPECT_FALSE(loader->loading());
}

} // namespace
} // namespace rt
