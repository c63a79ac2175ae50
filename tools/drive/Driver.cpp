/*
 * Runs the game inside this process on a headless host and turns text commands into input, frames
 * and queries. A line goes from run to runCommand, which checks its arguments and calls the host
 * or the public methods that C++ callers use too; run then compares the count of reported errors
 * with the last known one. What the game sends passes through a Recorder, which notes it before
 * the server or the network gets it. Press, move and tap leave their window position in pointerX_
 * and pointerY_, where a later release lands. The content root, the platform and the loader queue
 * are shared by the process, so release clears them in a fixed order.
 */
#include "tools/drive/Driver.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <typeinfo>

#include <fmt/format.h>

#include "game/Game.h"
#include "game/common/platform/Platform.h"
#include "game/modules/main/commands/ExitGameCommand.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/event/EventDispatcher.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/load/ContentRoot.h"
#include "runtime/load/PackageDomain.h"
#include "runtime/net/AmfPacket.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/net/GatewayTransport.h"
#include "runtime/net/LocalTransport.h"
#include "runtime/text/TextField.h"
#include "tools/drive/StageSearch.h"
#include "tools/server/PracticeServer.h"

namespace drive {
namespace {

// Splits at any white space, so repeated blanks and the "\r" of a CRLF script leave no word, and a
// blank line gives an empty list.
std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

/// The rest of the line after its first word, as typed.
std::string restAfterCommand(const std::string& line) {
    // Leading blanks are passed first, or the gap would be found before the command. For "  type
    // a b" start is 2, gap 6 and text 8, which gives "a b": blanks before the text go, those
    // inside it stay.
    std::size_t start = line.find_first_not_of(" \t");
    std::size_t gap = line.find_first_of(" \t", start);
    if (gap == std::string::npos)
        return {};
    std::size_t text = line.find_first_not_of(" \t", gap);
    return text == std::string::npos ? std::string() : line.substr(text);
}

double number(const std::string& word) {
    char* end = nullptr;
    double value = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it cannot read, so "12px" leaves end at "p" and is
    // refused. An empty word would pass that test as 0 and has its own.
    if (word.empty() || *end != '\0')
        throw DriveError("not a number: " + word);
    return value;
}

// Tries a key's name in any case, then a single character, then a numeric key code.
std::uint32_t keyCodeOf(const std::string& word) {
    using K = rt::Keyboard;
    static const std::map<std::string, std::uint32_t> named = {
        {"escape", K::ESCAPE}, {"back", K::BACK},           {"enter", K::ENTER}, {"space", K::SPACE},
        {"tab", K::TAB},       {"backspace", K::BACKSPACE}, {"left", K::LEFT},   {"right", K::RIGHT},
        {"up", K::UP},         {"down", K::DOWN},           {"shift", K::SHIFT}, {"delete", K::DELETE}};
    std::string lower;
    for (char c : word)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (auto found = named.find(lower); found != named.end())
        return found->second;
    // A letter's key code is that of its capital: "a" gives 65. A lone digit is the digit's key,
    // not a code: "8" gives 56, so codes below 10 cannot be written as one digit.
    if (word.size() == 1)
        return static_cast<std::uint32_t>(std::toupper(static_cast<unsigned char>(word[0])));
    return static_cast<std::uint32_t>(number(word));
}

std::string classNameOf(const rt::DisplayObject& object) {
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : typeid(object).name();
    // The demangler allocates its result with malloc and leaves it to the caller; the name is
    // copied by now, and free accepts the null of a failed call.
    std::free(readable);
    return name;
}

// Depth first: the object itself, then each child's whole subtree before the next child. Null when
// there is no field.
rt::TextField* firstTextField(rt::DisplayObject& object) {
    if (auto* field = dynamic_cast<rt::TextField*>(&object))
        return field;
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            if (rt::TextField* found = firstTextField(*child))
                return found;
    return nullptr;
}

// The target of the packet's first message stands for the whole request. A body that does not
// decode gives an empty method instead of an exception, so that noting a request cannot stop it
// from being sent.
std::string methodOf(const rt::HttpRequest& request) {
    if (request.body.empty())
        return {};
    try {
        rt::AmfPacket packet = rt::AmfPacket::decode(request.body);
        return packet.messages.empty() ? std::string() : packet.messages.front().target;
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

// Notes every request and sends it on to the inner transport.
class Driver::Recorder : public rt::Transport {
public:
    explicit Recorder(std::unique_ptr<rt::Transport> inner) : inner_(std::move(inner)) {}

    Id send(rt::HttpRequest request, OnDone done, OnProgress progress) override {
        // Must come before the next line, which moves the request away.
        requests.push_back({request.url, methodOf(request)});
        return inner_->send(std::move(request), std::move(done), std::move(progress));
    }
    void cancel(Id id) override { inner_->cancel(id); }
    void poll() override { inner_->poll(); }
    bool busy() const override { return inner_->busy(); }

    std::vector<Request> requests;

private:
    std::unique_ptr<rt::Transport> inner_;
};

// Tells whether a press reached an object: the press passes through it when it lands on it or
// on anything inside it.
class Driver::PressProbe : public rt::Object {
public:
    void onPress(rt::Event&) { reached = true; }
    bool reached = false;
};

Driver::Driver(Options options) : options_(std::move(options)) {
    rt::ContentRoot::setCurrent(rt::ContentRoot(std::filesystem::absolute(options_.content)));
    std::unique_ptr<rt::Transport> inner;
    if (options_.gateway.empty()) {
        practice::PracticeServer::Options serverOptions;
        serverOptions.content = options_.content;
        serverOptions.store = ":memory:";
        // The server takes its time from the host's virtual clock, though the host is made only
        // further down. The lambda looks host_ up at each call, so nothing may ask the clock
        // before host_ is set.
        serverOptions.clock = [this] { return host_->epochMillis(); };
        server_ = std::make_unique<practice::PracticeServer>(serverOptions);
        if (options_.network)
            inner = options_.network(*server_);
        else
            inner = std::make_unique<rt::LocalTransport>(
                [server = server_.get()](const rt::HttpRequest& request) {
                    // Answers within the call itself. The plain server pointer holds because
                    // release destroys the host, and the transport with it, before the server.
                    return std::optional<rt::HttpResponse>(server->answer(request));
                });
    } else {
        inner = std::make_unique<rt::CurlTransport>();
    }
    auto recorder = std::make_unique<Recorder>(std::move(inner));
    // Ownership moves on into the transport and then the host; this plain pointer stays valid as
    // long as host_ does.
    recorder_ = recorder.get();
    std::unique_ptr<rt::Transport> transport = std::move(recorder);
    // The recorder lies inside the gateway transport, so it notes requests as that one hands them
    // on, not as the game made them.
    if (!options_.gateway.empty())
        transport = std::make_unique<rt::GatewayTransport>(std::move(transport), options_.gateway);

    rt::HeadlessHost::Options hostOptions;
    hostOptions.width = options_.width;
    hostOptions.height = options_.height;
    hostOptions.seed = options_.seed;
    hostOptions.processorName = options_.processorName;
    hostOptions.drawFrames = options_.drawFrames;
    hostOptions.drawInterval = options_.drawInterval;
    hostOptions.transport = std::move(transport);
    if (options_.accountService)
        hostOptions.accountService = options_.accountService();
    // Local storage.
    if (options_.storage)
        hostOptions.storage = options_.storage();
    host_ = std::make_unique<rt::HeadlessHost>(std::move(hostOptions));
    // The count belongs to the process, so it is a baseline, not zero. Taken before the game is
    // made, it leaves errors of the game's start to be charged to the first command run.
    errorsBefore_ = rt::reportedErrorCount();
    game_ = rt::make<game::Game>();
    host_->stage().addChild(game_);
    // A release before any press or move lands in the middle of the window: (640, 384) at the
    // default size.
    pointerX_ = options_.width / 2.0;
    pointerY_ = options_.height / 2.0;
}

Driver::~Driver() {
    release();
}

// The order matters: the game ends while its host still stands, the host goes before the server
// that its transport may call, and the collection comes last, when game_ and the host have let go
// of their objects.
void Driver::release() {
    if (game_) {
        rt::guarded("ending the game", [&] { game_->dispose(); });
        game_ = nullptr;
    }
    game::Platform::shutDown();
    orvane::GLoader::ClearQueue();
    host_.reset();
    server_.reset();
    rt::PackageDomain::clear();
    rt::ContentRoot::setCurrent(rt::ContentRoot());
    rt::Object::collect();
}

// ---- commands ----

std::string Driver::run(const std::string& line) {
    std::vector<std::string> words = wordsOf(line);
    if (words.empty())
        return {};
    std::string printed;
    // Handled here because it needs the line as typed; splitting into words would lose the blanks
    // between them.
    if (words[0] == "type")
        host_->type(restAfterCommand(line));
    else
        printed = runCommand(words);
    // A command that throws skips this check, so errors reported meanwhile are charged to the next
    // line that completes. The same holds for errors during direct calls from C++, such as tap or
    // frames.
    checkNoNewErrors(line);
    return printed;
}

std::string Driver::runCommand(const std::vector<std::string>& words) {
    const std::string& command = words[0];
    auto needs = [&](std::size_t count) {
        // The command is itself one of the words, hence the one more.
        if (words.size() != count + 1)
            throw DriveError(fmt::format("{} takes {} argument{}", command, count, count == 1 ? "" : "s"));
    };
    // Two arguments are a window position and one is a name. Any other number falls to the next
    // branch, where needs refuses it.
    if (command == "tap" && words.size() == 3) {
        tapAt(number(words[1]), number(words[2]));
    } else if (command == "tap") {
        needs(1);
        tap(words[1]);
    } else if (command == "press" || command == "move") {
        needs(2);
        pointerX_ = number(words[1]);
        pointerY_ = number(words[2]);
        if (command == "press")
            host_->press(pointerX_, pointerY_);
        else
            host_->move(pointerX_, pointerY_);
    } else if (command == "release") {
        needs(0);
        host_->release(pointerX_, pointerY_);
    } else if (command == "key") {
        needs(2);
        if (words[2] != "down" && words[2] != "up")
            throw DriveError("key K down|up");
        host_->key(keyCodeOf(words[1]), words[2] == "down");
    } else if (command == "frames") {
        needs(1);
        // Fractions are cut off: "2.9" runs two frames.
        frames(static_cast<int>(number(words[1])));
    } else if (command == "wait") {
        needs(1);
        wait(words[1]);
    } else if (command == "text") {
        needs(1);
        return text(words[1]) + "\n";
    } else if (command == "tree") {
        needs(0);
        return tree();
    } else if (command == "requests") {
        needs(0);
        std::string out;
        for (const Request& request : requests())
            out += request.method.empty() ? request.url + "\n" : request.method + " " + request.url + "\n";
        return out;
    } else if (command == "shot") {
        needs(1);
        shot(words[1]);
    } else if (command == "resize") {
        needs(2);
        resize(static_cast<int>(number(words[1])), static_cast<int>(number(words[2])));
    } else if (command == "focus") {
        needs(1);
        // Checked first, since the call below would take any word but "gained" as a loss.
        if (words[1] != "lost" && words[1] != "gained")
            throw DriveError("focus lost|gained");
        focus(words[1] == "gained");
    } else if (command == "reset") {
        needs(0);
        resetGame();
    } else {
        throw DriveError("unknown command: " + command);
    }
    return {};
}

void Driver::checkNoNewErrors(const std::string& line) {
    std::size_t now = rt::reportedErrorCount();
    if (now == errorsBefore_)
        return;
    std::size_t count = now - errorsBefore_;
    // Moved up before the throw, so that each error is charged once: from 3 to 5 the line fails
    // with 2 errors, and the next starts from 5.
    errorsBefore_ = now;
    throw DriveError(
        fmt::format("the game reported {} uncaught error{} during: {}", count, count == 1 ? "" : "s", line));
}

int Driver::runScript(std::istream& script, std::ostream& out, std::ostream& errors) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Skipped lines count too, so the number matches the script as an editor shows it. It
        // starts at 1, which leaves 0 free to mean success.
        ++number;
        std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;
        try {
            out << run(line);
            out.flush();
        } catch (const std::exception& error) {
            // The script stops at its first failure, whatever standard exception caused it, as
            // later lines build on the state that earlier ones left.
            errors << "line " << number << ": " << line << ": " << error.what() << "\n";
            return number;
        }
    }
    return 0;
}

void Driver::tap(const std::string& name) {
    rt::DisplayObject* target = find(name);
    if (!target)
        throw DriveError("nothing visible is called " + name);
    rt::Stage& stage = host_->stage();
    // Bounds are in stage coordinates while the host takes window ones, so the middle is
    // converted: x 100 and width 50 give 125 on the stage, then the window point that shows it.
    rt::Rectangle bounds = target->getBounds(&stage);
    rt::Point middle{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    rt::Point window = stage.stageToWindow().transformPoint(middle);

    // The press runs the game's handlers, which may take the target off the stage; this reference
    // keeps it alive until the listener is removed.
    rt::Ref<rt::DisplayObject> keep(target);
    auto probe = rt::make<PressProbe>();
    target->addEventListener(rt::MouseEvent::MOUSE_DOWN, rt::listener(probe.get(), &PressProbe::onPress));
    host_->press(window.x, window.y);
    target->removeEventListener(rt::MouseEvent::MOUSE_DOWN, rt::listener(probe.get(), &PressProbe::onPress));
    pointerX_ = window.x;
    pointerY_ = window.y;
    // The press has already gone to whatever lies on top. Cancelling the pointer ends it without
    // the release that would complete a click there.
    if (!probe->reached) {
        // What covers it gets no click.
        rt::guarded("a cancelled press", [&] { host_->stage().pointerCancel(rt::Stage::MOUSE_POINTER_ID); });
        throw DriveError(fmt::format("{} is covered at ({}, {})", name, window.x, window.y));
    }
    host_->release(window.x, window.y);
}

// Unlike a tap by name, this does not check what is hit: whatever lies at that window position
// takes it.
void Driver::tapAt(double x, double y) {
    pointerX_ = x;
    pointerY_ = y;
    host_->tap(x, y);
}

void Driver::frames(int count) {
    host_->frames(count);
}

void Driver::wait(const std::string& name, int maxFrames) {
    // Looks before each frame, so an object already there costs none. With a limit of 2 it looks,
    // runs, looks, runs, and the test after the loop sees the result of the last frame.
    for (int i = 0; i < maxFrames; ++i) {
        if (find(name))
            return;
        host_->frames(1);
    }
    if (!find(name))
        throw DriveError(fmt::format("{} did not show within {} frames", name, maxFrames));
}

std::string Driver::text(const std::string& name) {
    rt::DisplayObject* target = find(name);
    if (!target)
        throw DriveError("nothing visible is called " + name);
    rt::TextField* field = firstTextField(*target);
    if (!field)
        throw DriveError(name + " holds no text");
    return field->text();
}

// The pointer is not owning: running frames or input may remove the object, so find it again
// afterwards.
rt::DisplayObject* Driver::find(const std::string& name) {
    return findShown(host_->stage(), name);
}

std::string Driver::tree() {
    std::string out;
    // The lambda takes itself as an argument in order to recurse. A hidden object leaves out its
    // whole subtree.
    auto visit = [&](auto& self, rt::DisplayObject& object, int depth) -> void {
        if (!object.visible())
            return;
        // These are stage coordinates; "tap X Y" takes window ones, and the two differ whenever
        // the stage is scaled or shifted in its window.
        rt::Rectangle bounds = object.getBounds(&host_->stage());
        // An empty string padded to twice the depth makes the indent: four blanks at depth 2.
        out += fmt::format("{:{}}{} {} ({:.0f}, {:.0f}, {:.0f} x {:.0f})\n", "", depth * 2,
                           object.name().empty() ? "-" : object.name(), classNameOf(object), bounds.x,
                           bounds.y, bounds.width, bounds.height);
        if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object))
            for (const auto& child : container->children())
                self(self, *child, depth + 1);
    };
    visit(visit, host_->stage(), 0);
    return out;
}

void Driver::shot(const std::filesystem::path& file) {
    std::vector<std::uint8_t> png = host_->screenshotPng();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A file that did not open also fails the write, so one test covers both.
    if (!out)
        throw DriveError("cannot write " + file.string());
}

// The remembered pointer position is not converted: a release after a resize still uses the old
// window coordinates.
void Driver::resize(int width, int height) {
    rt::guarded("a resize", [&] { host_->stage().resize(width, height); });
}

void Driver::focus(bool gained) {
    rt::guarded(gained ? "the focus gained" : "the focus lost", [&] {
        if (gained)
            host_->stage().focusGained();
        else
            host_->stage().focusLost();
    });
}

// Only the game starts over, by its own command; the host, its clock, the server and the recorded
// requests carry on.
void Driver::resetGame() {
    rt::guarded("a reset", [&] { orvane::MVCCharge::Instance().sendCommand<game::ExitGameCommand>(); });
}

// This is the live list: it grows as the game sends, which can invalidate iterators and references
// to its entries.
const std::vector<Driver::Request>& Driver::requests() const {
    return recorder_->requests;
}

} // namespace drive
