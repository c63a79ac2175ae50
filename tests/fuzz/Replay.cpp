// The short form of a fuzz target: a plain program that runs the target on every file of its
// corpus and then on a bounded number of mutations of them, drawn from a fixed seed so that every
// run tries the same inputs. A find shows as it does under the fuzzer: an uncaught exception, a
// sanitizer report, or an input that takes longer than the time allowed.
//
//     fuzz-<target>-replay <corpus folder> [mutations]

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

// Defined by the target that is linked with this program, one target to each replay.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Weak, so that a target without an initializer still links; the address is then null, which main
// tests before calling.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

using Input = std::vector<std::uint8_t>;

constexpr unsigned SEED = 20260101;
constexpr unsigned SECONDS_PER_INPUT = 10;
constexpr std::size_t MAX_GROWN_BYTES = 1u << 20;

// The terminate and alarm handlers take no argument of ours, so run leaves here what they need.
// Both pointers borrow from run's caller and hold only while that call lasts.
const char* current = "";
const Input* currentInput = nullptr;

// An uncaught exception ends the program as it would the fuzzer; the input is kept beside it to
// be minimised and added to the corpus.
void keepInputAndAbort() {
    // Stays as it is when what escaped does not derive from std::exception, or when terminate was
    // called with no exception at all.
    std::string what = "not a standard exception";
    try {
        if (std::exception_ptr escaped = std::current_exception())
            std::rethrow_exception(escaped);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::fprintf(stderr, "fuzz replay: uncaught exception on %s (%s); the input is in fuzz-replay-find\n",
                 current, what.c_str());
    // Null until the first input runs, so a failure while the corpus is being read leaves no file.
    if (currentInput) {
        std::ofstream out("fuzz-replay-find", std::ios::binary);
        out.write(reinterpret_cast<const char*>(currentInput->data()),
                  static_cast<std::streamsize>(currentInput->size()));
    }
    std::abort();
}

// A signal handler may interrupt anything, an allocation included, so it keeps to write and _Exit
// and avoids stdio. _Exit also skips destructors and exit handlers, which could hang on the state
// that was interrupted.
void onAlarm(int) {
    static const char message[] = "fuzz replay: an input took too long: ";
    (void)!write(2, message, sizeof message - 1);
    (void)!write(2, current, std::char_traits<char>::length(current));
    (void)!write(2, "\n", 1);
    std::_Exit(3);
}

std::vector<std::pair<std::string, Input>> readCorpus(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    // Directory order is unspecified, and mutate picks entries by index, so without the sort the
    // same random numbers would choose different files on another machine.
    std::sort(files.begin(), files.end());
    std::vector<std::pair<std::string, Input>> corpus;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        corpus.emplace_back(file.filename().string(), Input(std::istreambuf_iterator<char>(in), {}));
    }
    return corpus;
}

void flipBits(Input& input, std::mt19937& random) {
    if (input.empty())
        return;
    // One to four flips. The same bit may be drawn twice, which puts it back.
    int flips = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < flips; ++i)
        input[random() % input.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
}

void setBytes(Input& input, std::mt19937& random) {
    static constexpr std::uint8_t interesting[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, '<', '>', '"', '&', '/'};
    if (input.empty())
        return;
    int sets = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < sets; ++i)
        input[random() % input.size()] = interesting[random() % std::size(interesting)];
}

void cut(Input& input, std::mt19937& random) {
    if (input.empty())
        return;
    // The length is drawn from what is left after the start, so the range never passes the end:
    // with 10 bytes and a start of 7 it is 1 to 3. The other branch drops everything from the
    // start on, which leaves an empty input when that is 0.
    std::size_t from = random() % input.size();
    std::size_t length = 1 + random() % (input.size() - from);
    if (random() % 2)
        input.resize(from);
    else
        input.erase(input.begin() + static_cast<std::ptrdiff_t>(from),
                    input.begin() + static_cast<std::ptrdiff_t>(from + length));
}

void splice(Input& input, const Input& other, std::mt19937& random) {
    // The size is checked before the insertion, so an input at the limit can still grow by one
    // more piece.
    if (other.empty() || input.size() > MAX_GROWN_BYTES)
        return;
    // The extra one lets the piece go after the last byte as well as before any other.
    std::size_t at = input.empty() ? 0 : random() % (input.size() + 1);
    std::size_t from = random() % other.size();
    std::size_t length = 1 + random() % (other.size() - from);
    input.insert(input.begin() + static_cast<std::ptrdiff_t>(at),
                 other.begin() + static_cast<std::ptrdiff_t>(from),
                 other.begin() + static_cast<std::ptrdiff_t>(from + length));
}

Input mutate(const std::vector<std::pair<std::string, Input>>& corpus, std::mt19937& random) {
    // A copy, so the corpus stays unchanged for later mutations, and splice can take an entry into
    // itself without inserting a vector's own range. The corpus must not be empty, which main has
    // checked.
    Input input = corpus[random() % corpus.size()].second;
    int steps = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < steps; ++i) {
        switch (random() % 4) {
        case 0: flipBits(input, random); break;
        case 1: setBytes(input, random); break;
        case 2: cut(input, random); break;
        default: splice(input, corpus[random() % corpus.size()].second, random); break;
        }
    }
    return input;
}

void run(const std::string& name, const Input& input) {
    current = name.c_str();
    currentInput = &input;
    // The timer covers the target alone; the zero afterwards cancels it, so making the next
    // mutation is not counted.
    alarm(SECONDS_PER_INPUT);
    LLVMFuzzerTestOneInput(input.data(), input.size());
    alarm(0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus folder> [mutations]\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::signal(SIGALRM, onAlarm);
    std::set_terminate(keepInputAndAbort);
    auto corpus = readCorpus(argv[1]);
    if (corpus.empty()) {
        std::fprintf(stderr, "fuzz replay: no inputs in %s\n", argv[1]);
        return 2;
    }
    // Text that is not a number gives 0, and then only the corpus itself is run.
    long mutations = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 2000;

    for (const auto& [name, input] : corpus)
        run(name, input);
    // The generator's sequence is fixed by the C++ standard, and the mutations reduce its raw
    // numbers with a remainder rather than a library distribution, whose results may differ
    // between implementations.
    std::mt19937 random(SEED);
    std::string name;
    for (long i = 0; i < mutations; ++i) {
        name = "mutation " + std::to_string(i);
        run(name, mutate(corpus, random));
    }
    // Reached only when no input ended the program, so this line and exit code 0 mean that the
    // whole run passed.
    std::printf("fuzz replay: %zu inputs and %ld mutations\n", corpus.size(), mutations);
    return 0;
}
