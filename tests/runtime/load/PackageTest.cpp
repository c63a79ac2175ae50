/*
 * Checks the package format from both ends: PackageWriter builds zip archives with a manifest, and
 * Package::read() takes them apart or throws a PackageError. Broken manifests, exceeded limits and
 * damaged bytes are covered along with correct packages. The last tests put packages into
 * PackageDomain, a list shared by the whole process that answers a symbol name from the first
 * package that has it. The fixture therefore empties the domain after each test and then checks
 * that no Object is left.
 */
#include <gtest/gtest.h>

#include <random>

#include "runtime/load/Package.h"
#include "runtime/load/PackageDomain.h"
#include "runtime/load/PackageWriter.h"

namespace rt {
namespace {

Bytes bytesOf(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

/// Not a real picture: reading a package never decodes its pictures.
const Bytes fakePng = bytesOf("\x89PNG\r\n\x1a\n not decoded here");

// Three symbols plus the manifest make four entries. The limit tests below rely on that count and
// on the 5000 bytes of KUI_MainUI.
Bytes samplePackage() {
    PackageWriter writer;
    writer.addBytes("BSIceAni", bytesOf("the animation document"));
    writer.addBitmap("Bmpd_1_2_9000000", fakePng);
    writer.addBytes("KUI_MainUI", Bytes(5000, 'x'));
    writer.setRoot("BSIceAni");
    return writer.write();
}

// Puts a handwritten manifest in front of the given entries, which allows manifests that
// PackageWriter would refuse to write.
Bytes zipWithManifest(const std::string& manifest, std::vector<PackageWriter::ZipEntry> more = {}) {
    more.insert(more.begin(), {"manifest.xml", bytesOf(manifest)});
    return PackageWriter::writeZip(more);
}

class PackageTest : public ::testing::Test {
protected:
    void SetUp() override { before_ = Object::liveCount(); }
    void TearDown() override {
        // The domain holds its packages, so without this they would be counted as leaks.
        PackageDomain::clear();
        Object::collect();
        EXPECT_EQ(Object::liveCount(), before_);
    }
    std::size_t before_ = 0;
};

TEST_F(PackageTest, SymbolsComeBackAsWrittenInManifestOrder) {
    Ref<Package> package = Package::read(samplePackage(), "assets/res/effects/BSIceAni");
    EXPECT_EQ(package->symbolNames(),
              (std::vector<std::string>{"BSIceAni", "Bmpd_1_2_9000000", "KUI_MainUI"}));
    EXPECT_EQ(package->symbolKind("Bmpd_1_2_9000000"), SymbolKind::Bitmap);
    EXPECT_EQ(package->bytes("KUI_MainUI"), Bytes(5000, 'x'));
    EXPECT_EQ(package->bitmapBytes("Bmpd_1_2_9000000"), fakePng);
    EXPECT_EQ(package->rootName(), "BSIceAni");
    EXPECT_EQ(package->root(), bytesOf("the animation document"));
    EXPECT_FALSE(package->hasSymbol("KUI_Missing"));
    EXPECT_THROW(package->bytes("KUI_Missing"), PackageError);
    EXPECT_THROW(package->bytes("Bmpd_1_2_9000000"), PackageError); // a picture, not bytes
    EXPECT_THROW(package->bitmapBytes("KUI_MainUI"), PackageError);
}

TEST_F(PackageTest, TheSameSymbolsMakeTheSameBytes) {
    // Equal input must give equal bytes, so nothing such as the current time may get into the
    // archive.
    EXPECT_EQ(samplePackage(), samplePackage());
}

TEST_F(PackageTest, AWriterRefusesTwiceNamedSymbolsAndABadRoot) {
    PackageWriter twice;
    twice.addBytes("a", {});
    twice.addBitmap("a", fakePng);
    // The add calls accept the second "a"; the clash is reported by write().
    EXPECT_THROW(twice.write(), PackageError);
    PackageWriter badRoot;
    badRoot.addBitmap("picture", fakePng);
    badRoot.setRoot("picture");
    // The root has to be a symbol of kind bytes, so naming an existing picture is refused too.
    EXPECT_THROW(badRoot.write(), PackageError);
}

TEST_F(PackageTest, ABrokenManifestIsRefusedWithItsReason) {
    const std::string good = R"(<package format="1"><symbol name="a" kind="bytes" entry="a.bin"/></package>)";
    // The correct manifest is read first with the same a.bin. This shows that the refusals below
    // come from the manifest and not from the way the archive is put together.
    ASSERT_NO_THROW(Package::read(zipWithManifest(good, {{"a.bin", bytesOf("A")}})));
    struct Case {
        std::string manifest;
        std::string reason;
    };
    std::vector<Case> cases = {
        {"<package format='1'", "well-formed"},
        {"<other/>", "<package>"},
        {"<package format='2'/>", "format"},
        {"<package/>", "format"},
        {"<package format='1'><symbol name='a' kind='code' entry='a.bin'/></package>", "unknown kind"},
        {"<package format='1'><symbol name='a' kind='bytes' entry='gone.bin'/></package>", "not there"},
        {"<package format='1'><symbol name='' kind='bytes' entry='a.bin'/></package>", "name"},
        {"<package format='1'><symbol name='a' kind='bytes' entry='a.bin'/>"
         "<symbol name='a' kind='bytes' entry='a.bin'/></package>",
         "twice"},
        {"<package format='1' root='b'><symbol name='a' kind='bytes' entry='a.bin'/></package>", "root"},
    };
    for (const auto& c : cases) {
        try {
            Package::read(zipWithManifest(c.manifest, {{"a.bin", bytesOf("A")}}));
            ADD_FAILURE() << "accepted: " << c.manifest;
        } catch (const PackageError& e) {
            // Comparing a part of the message makes sure that the package was refused for the
            // reason meant and not for some other fault.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    // An archive without manifest.xml is no package, even if it is a valid zip.
    EXPECT_THROW(Package::read(PackageWriter::writeZip({{"a.bin", bytesOf("A")}})), PackageError);
}

TEST_F(PackageTest, OversizedEntriesTooManyEntriesAndZipBombsAreRefused) {
    PackageLimits small;
    small.maxEntryBytes = 4000;
    EXPECT_THROW(Package::read(samplePackage(), "big", small), PackageError); // KUI_MainUI has 5000
    // Goes back to the default limits, so that one limit at a time is tight.
    small = {};
    // One less than the four entries of the sample.
    small.maxEntries = 3;
    EXPECT_THROW(Package::read(samplePackage(), "many", small), PackageError);
    small = {};
    // KUI_MainUI alone uses up the 5000 bytes, and the 22 of the animation document go beyond
    // them.
    small.maxTotalBytes = 5000;
    EXPECT_THROW(Package::read(samplePackage(), "whole", small), PackageError);

    // Eight megabytes of zeros deflate to a few kilobytes: far beyond what real data does.
    PackageWriter bomb;
    // Deflate shrinks data to about a thousandth at best, which leaves some 8 KB of these 8388608
    // bytes.
    bomb.addBytes("zeros", Bytes(8u << 20, 0));
    try {
        Package::read(bomb.write(), "bomb");
        ADD_FAILURE() << "the bomb was read";
    } catch (const PackageError& e) {
        EXPECT_NE(std::string(e.what()).find("inflates"), std::string::npos) << e.what();
    }
}

/// Reads everything a package holds; any failure must be a PackageError.
void readAll(const Bytes& data) {
    Ref<Package> package = Package::read(data);
    // Opening a package is not enough to find all damage, so each symbol is also read through the
    // call that fits its kind.
    for (const auto& name : package->symbolNames()) {
        if (package->symbolKind(name) == SymbolKind::Bytes)
            package->bytes(name);
        else
            package->bitmapBytes(name);
    }
}

TEST_F(PackageTest, DamagedPackagesGiveAnErrorAndNeverACrash) {
    Bytes good = samplePackage();
    // Starts with empty input and stops short of the full size. A zip keeps its directory at the
    // end, so each cut loses a part of it and must be refused.
    for (std::size_t cut = 0; cut < good.size(); cut += 7) {
        Bytes truncated(good.begin(), good.begin() + static_cast<long>(cut));
        EXPECT_THROW(readAll(truncated), PackageError) << "cut at " << cut;
    }
    // The fixed seed gives the same damage in each run, so a failure can be repeated.
    std::mt19937 random(418);
    for (int round = 0; round < 2000; ++round) {
        Bytes damaged = good;
        // Rounds 0 to 3 make 1 to 4 changes, then the count starts over. The XOR value lies
        // between 1 and 255, never 0, so each change really alters its byte.
        for (int flips = 1 + round % 4; flips > 0; --flips)
            damaged[random() % damaged.size()] ^= static_cast<std::uint8_t>(1 + random() % 255);
        // Some damage may go unnoticed, so reading without an error is accepted as well. Another
        // type of exception is not caught here and fails the test.
        try {
            readAll(damaged);
        } catch (const PackageError&) {
        }
        Object::collect();
    }
}

TEST_F(PackageTest, TheDomainFindsSymbolsInLoadOrder) {
    PackageWriter first;
    first.addBytes("KUI_Shared", bytesOf("first"));
    PackageWriter second;
    second.addBytes("KUI_Shared", bytesOf("second"));
    second.addBytes("KUI_Own", bytesOf("own"));
    Ref<Package> a = Package::read(first.write(), "a");
    Ref<Package> b = Package::read(second.write(), "b");

    // Reading a package does not add it to the domain; that takes a call of add().
    EXPECT_FALSE(PackageDomain::hasSymbol("KUI_Shared"));
    PackageDomain::add(a);
    PackageDomain::add(b);
    // Adding the same package again neither lists it twice nor moves it behind b.
    PackageDomain::add(a);
    EXPECT_EQ(PackageDomain::size(), 2u);
    EXPECT_EQ(PackageDomain::bytes("KUI_Shared"), bytesOf("first"));
    EXPECT_EQ(PackageDomain::bytes("KUI_Own"), bytesOf("own"));
    EXPECT_THROW(PackageDomain::bytes("KUI_None"), PackageError);
    PackageDomain::remove(a.get());
    // With a gone, the symbol of the same name in b comes into view.
    EXPECT_EQ(PackageDomain::bytes("KUI_Shared"), bytesOf("second"));
    EXPECT_EQ(PackageDomain::find("KUI_Own"), b);
}

TEST_F(PackageTest, TheSameAddressLoadedAgainTakesThePlaceOfTheCopyBefore) {
    PackageWriter writer;
    writer.addBytes("KUI_Shared", bytesOf("again"));
    Ref<Package> a = Package::read(writer.write(), "ui/main.pkg");
    Ref<Package> other = Package::read(writer.write(), "ui/other.pkg");
    // The address given to read() is what identifies a package here: this one is a separate object
    // but shares its address with a.
    Ref<Package> again = Package::read(writer.write(), "ui/main.pkg");
    PackageDomain::add(a);
    PackageDomain::add(other);
    PackageDomain::add(again);
    EXPECT_EQ(PackageDomain::size(), 2u);
    EXPECT_FALSE(PackageDomain::contains(a.get()));
    // Both listed packages have this symbol. Finding it in the new copy shows that it took the old
    // one's place at the front; added at the end, it would stand behind other.
    EXPECT_EQ(PackageDomain::find("KUI_Shared"), again);
}

} // namespace
} // namespace rt
