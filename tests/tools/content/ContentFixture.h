#pragma once
// A content source folder of the test's own, built by the content builder into the content root
// of a headless host whose layout manager then reads the packages.

#include <fstream>
#include <string>

#include "orvane/framework/OrvaneFactory.h"
#include "runtime/load/Package.h"
#include "runtime/load/PackageDomain.h"
#include "tests/orvane/framework/kui/KUIFixture.h"
#include "tools/content/ContentBuilder.h"

namespace tq::content::test {

class ContentBuilderFixture : public orvane::test::KUIFixture {
protected:
    void SetUp() override {
        // Guide tips announce themselves on the global bus, which lives as long as the program.
        orvane::OrvaneFactory::GBC();
        KUIFixture::SetUp();
    }
    std::filesystem::path sources() const { return folder_ / "sources"; }
    std::filesystem::path sourcePath(const std::string& file) const { return sources() / "ui" / file; }

    /// Writes <library>/<file>, a layout source of one <ui> element around the text.
    std::filesystem::path layouts(const std::string& file, const std::string& body) {
        return text(file, "<ui>\n" + body + "</ui>\n");
    }
    std::filesystem::path text(const std::string& file, const std::string& content) {
        std::filesystem::path path = sourcePath(file);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    /// A flat picture of that size, as a drawing would state it.
    std::filesystem::path picture(const std::string& file, int width, int height,
                                  const std::string& colour = "#c0602a") {
        return text(file,
                    fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\">"
                                "<rect width=\"{0}\" height=\"{1}\" fill=\"{2}\"/></svg>\n",
                                width, height, colour));
    }

    ContentBuilder::Report build(const std::filesystem::path& from, bool force = false) {
        ContentBuilder builder(from, folder_);
        builder.setForce(force);
        builder.setLayoutsOnly(true);
        return builder.build();
    }
    ContentBuilder::Report build() { return build(sources()); }

    std::filesystem::path packageOf(const std::string& library) const {
        return ContentBuilder::packagePath(folder_, library);
    }
    /// Reads the built package of the library into the shared class space.
    void load(const std::string& library) {
        std::ifstream in(packageOf(library), std::ios::binary);
        rt::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        rt::PackageDomain::add(rt::Package::read(std::move(bytes), "assets/ui/" + library + ".pkg"));
    }
};

} // namespace tq::content::test
