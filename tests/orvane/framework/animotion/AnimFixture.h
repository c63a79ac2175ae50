#pragma once
// Clips on the headless host: a content folder, a stage, the frame loop and the player, all
// ended at the end of each test. Frames of the documents it makes are one-pixel pictures of
// their own colour, so that what a clip shows tells which frame it is.

#include <optional>
#include <string>
#include <vector>

#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/display/Stage.h"
#include "runtime/load/PackageWriter.h"
#include "tests/orvane/support/ContentFixture.h"

namespace orvane::test {

/// A frame of a document made by a test.
struct FramePlan {
    std::optional<std::string> label;
    std::optional<std::string> script;
    rt::Value argument;
    std::optional<std::string> sound;
};

class AnimFixture : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        GLoader::INIT(10, "");
    }
    void tearDownContent() override {
        if (BmpPlayer* player = BmpPlayer::existing())
            player->dispose();
        GLoader::ClearQueue();
        EnterFrame::Instance().removeAll();
    }

    BmpPlayer& player() { return BmpPlayer::Instance(); }
    rt::Stage& stage() { return host_->stage(); }

    static std::string keyOf(const std::string& stem, int frame) {
        return stem + "_" + std::to_string(9000000 + frame - 1);
    }

    /// A document over pictures named by stem, and a package that holds both.
    static BmpDocument document(const std::string& stem, const std::vector<FramePlan>& frames, int slow = 0) {
        BmpDocument doc;
        doc.slow = slow;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            BmpFrameRecord record;
            record.key = keyOf(stem, static_cast<int>(i) + 1);
            record.x = static_cast<int>(i);
            record.y = -static_cast<int>(i);
            record.frameLabel = frames[i].label;
            record.asScript = frames[i].script;
            record.asPara = frames[i].argument;
            record.sound = frames[i].sound;
            doc.arFrames.push_back(record);
        }
        return doc;
    }
    static rt::Bytes package(const std::string& stem, const BmpDocument& doc) {
        rt::PackageWriter writer;
        writer.addBytes(stem, doc.encode());
        writer.setRoot(stem);
        for (std::size_t i = 0; i < doc.arFrames.size(); ++i) {
            rt::BitmapData picture(1, 1, true, 0xFF000000u | static_cast<std::uint32_t>(i + 1));
            writer.addBitmap(*doc.arFrames[i].key, picture);
        }
        return writer.write();
    }
    /// A clip of n plain frames built in memory, its document read from a package.
    rt::Ref<BmpMC> clipOf(const std::vector<FramePlan>& frames, int slow = 0, bool play = true,
                          std::optional<std::string> id = {}) {
        BmpDocument doc = document("Bmpd_1_" + std::to_string(++stems_), frames, slow);
        doc.library = rt::Package::read(package("doc", doc), "doc");
        return player().createMCBy(doc, play, std::move(id));
    }
    static std::vector<FramePlan> plain(int count) {
        return std::vector<FramePlan>(static_cast<std::size_t>(count));
    }

    /// The number of the frame whose picture the clip shows; 0 for none.
    static int shown(const BmpMC& clip) {
        const rt::BitmapData* picture = clip.holder().bitmapData();
        if (!picture)
            return 0;
        for (const auto& frame : clip.frames())
            if (frame->bitmapData().get() == picture)
                return frame->index();
        return -1;
    }
    /// What the clip shows after each of n frames of the host.
    std::vector<int> shownEachTick(const BmpMC& clip, int n) {
        std::vector<int> seen;
        for (int i = 0; i < n; ++i) {
            frames(1);
            seen.push_back(shown(clip));
        }
        return seen;
    }

private:
    int stems_ = 0;
};

/// Records what frame actions see.
struct Recorder : rt::Object {
    std::vector<std::string> calls;
    std::function<void()> then;
    void a(const Arguments&) {
        calls.push_back("a");
        if (then)
            then();
    }
    void b(const Arguments&) { calls.push_back("b"); }
    void c(const Arguments& args) {
        calls.push_back("c" + (args.empty() ? std::string() : args[0].toString()));
    }
    Handler A() { return handler(this, &Recorder::a); }
    Handler B() { return handler(this, &Recorder::b); }
    Handler C() { return handler(this, &Recorder::c); }
};

} // namespace orvane::test
