#pragma once
// What the targets share: the end of each input, a headless host for as long as the program runs,
// a log that keeps quiet (a reader logs what it skips, and the fuzzer would spend its time
// printing), and the files of the built content that a target reads once to stand on.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"

namespace fuzz {

/// Frees at the end of an input what it let go of, as the host does at the end of each frame:
/// an object whose count reaches zero waits for that.
struct EndOfInput {
    EndOfInput() = default;
    EndOfInput(const EndOfInput&) = delete;
    EndOfInput& operator=(const EndOfInput&) = delete;
    ~EndOfInput() { rt::Object::collect(); }
};

/// Made at the first call and kept to the end, as the game keeps its host.
inline rt::HeadlessHost& host() {
    static rt::HeadlessHost* running = [] {
        rt::setLogSink([](std::string_view) {});
        return new rt::HeadlessHost();
    }();
    return *running;
}

/// A file of the built content, by its path below the content folder.
inline rt::Bytes builtFile(const std::string& path) {
    std::filesystem::path file = std::filesystem::path(TQ_BUILT_CONTENT) / path;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("the fuzz target needs the built content: " + file.string());
    return rt::Bytes(std::istreambuf_iterator<char>(in), {});
}

} // namespace fuzz
