/*
 * Loads the start-up XML, turns it into lookup tables and then sends PreloadCommand. A load ends
 * in onConfigLoaded or onConfigFailed; a failed load and a text that does not parse both reach
 * reportFailure, whose retry starts loadMainConfig again. Each reader empties its own list before
 * filling it, so parsing again replaces the old settings instead of adding to them. The
 * directories have to be read before the files, whose addresses are built from them.
 */
#include "game/modules/config/models/ConfigModel.h"

#include <cctype>
#include <functional>

#include "game/common/commands/PreloadCommand.h"
#include "game/common/components/LoadFailureNotice.h"
#include "game/common/language/Language.h"
#include "game/common/platform/Platform.h"
#include "orvane/framework/OrvaneFactory.h"
#include "runtime/host/Host.h"
#include "runtime/load/ErrorEvent.h"

namespace game {

namespace {

// The elements and attributes of the file.
constexpr std::string_view SERVER_TAG = "server";
constexpr std::string_view TIP_TAG = "tip";
constexpr std::string_view FILE_TAG = "file";
constexpr std::string_view LANGUAGE_TAG = "language";
constexpr std::string_view DIRS_TAG = "dirs";
constexpr std::string_view VALUE_ATTRIBUTE = "value";
/// The platform part of a file that every platform keeps.
constexpr std::string_view EVERY_PLATFORM = "*";
/// The preload value of a file that is preloaded.
constexpr long PRELOADED = 1;

// A missing attribute and an empty one give the same empty text, so callers cannot tell them
// apart.
std::string attributeOf(const rt::XmlNode& node, std::string_view name) {
    const std::string* value = node.attribute(name);
    return value ? *value : std::string();
}

// Looks at direct children only and takes the first match. The pointer leads into the node's own
// tree and is good only as long as that tree is.
const rt::XmlNode* childNamed(const rt::XmlNode& node, std::string_view tag) {
    for (const rt::XmlNode& child : node.children)
        if (child.tag == tag)
            return &child;
    return nullptr;
}

/// Every element of that tag below the node, in document order.
void forEachBelow(const rt::XmlNode& node, std::string_view tag,
                  const std::function<void(const rt::XmlNode&)>& visit) {
    for (const rt::XmlNode& child : node.children) {
        if (child.tag == tag)
            visit(child);
        // The search also goes into elements that matched, so a nested match is visited after the
        // one around it.
        forEachBelow(child, tag, visit);
    }
}

/// The integer that the text begins with, as a lenient integer reading does; 0 without digits.
long leadingInteger(const std::string& text) {
    // Leading space and one sign are accepted, and reading stops at the first other character: "
    // -12px" gives -12, and "px" gives 0.
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    long value = 0;
    // The bound is tested before each digit, so at most seven significant digits are taken and the
    // value cannot overflow: "12345678" gives 1234567.
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && value < 1000000; ++at)
        value = value * 10 + (text[at] - '0');
    return negative ? -value : value;
}

// Parts are compared whole and without trimming: "a,b" keeps the file on "b", but "a, b" does not,
// because the second part is " b". An empty list is one empty part, so a file without platforms is
// dropped on any platform that has a name.
bool keptOn(const std::string& platforms, const std::string& platform) {
    std::size_t start = 0;
    while (true) {
        std::size_t comma = platforms.find(',', start);
        // For the last part comma is npos; the count is then larger than the text, and substr
        // stops at its end.
        std::string_view part = std::string_view(platforms).substr(start, comma - start);
        if (part == platform || part == EVERY_PLATFORM)
            return true;
        if (comma == std::string::npos)
            return false;
        start = comma + 1;
    }
}

} // namespace

void ConfigModel::loadMainConfig() {
    // A new call gives up the load under way, so loader_ holds just the latest one.
    if (loader_)
        loader_->close();
    loader_ = orvane::OrvaneFactory::LoadData(
        std::string(CONFIG_PATH), rt::listener(this, &ConfigModel::onConfigLoaded), {},
        rt::listener(this, &ConfigModel::onConfigFailed), rt::listener(this, &ConfigModel::onConfigFailed));
}

void ConfigModel::onConfigLoaded(rt::Event& event) {
    // The text is copied out first, since clearing loader_ may release the loader it came from.
    std::string text = static_cast<orvane::GURLLoader*>(event.target())->text();
    loader_ = nullptr;
    try {
        parse(text);
    } catch (const rt::DataError& error) {
        reportFailure(error.what());
        // Preloading is not started with a text that failed to parse; the player's retry begins
        // again from the load.
        return;
    }
    sendCommand<PreloadCommand>();
}

void ConfigModel::onConfigFailed(rt::Event& event) {
    loader_ = nullptr;
    // Both failure listeners arrive here, and an event that is no ErrorEvent has no error text, so
    // its description is shown instead.
    auto* error = dynamic_cast<rt::ErrorEvent*>(&event);
    reportFailure(error ? error->text() : event.describe());
}

void ConfigModel::reportFailure(const std::string& reason) {
    // The notice can outlive the model. A weak reference does not keep the model alive, and a
    // retry after it is gone does nothing.
    rt::Weak<ConfigModel> self(this);
    LoadFailureNotice::show(std::string(CONFIG_PATH), reason, [self] {
        if (rt::Ref<ConfigModel> model = self.lock())
            model->loadMainConfig();
    });
}

void ConfigModel::parse(std::string_view text) {
    // A malformed text throws here, before any member is changed, so settings of an earlier parse
    // stay whole.
    data_ = rt::XmlTree::parse(text);
    version_ = attributeOf(data_, "version");
    // Without a language element the present language stays; an element without a value sets it to
    // empty text.
    if (const rt::XmlNode* language = childNamed(data_, LANGUAGE_TAG))
        Language::language = attributeOf(*language, VALUE_ATTRIBUTE);
    readServers(data_);
    readTips(data_);
    // Must come before readFiles, because keepFile asks getDir for the prefix of each address.
    readDirs(data_);
    readFiles(data_, Platform::Instance().current());
    uploadBinding("filesPreloading");
}

void ConfigModel::readServers(const rt::XmlNode& node) {
    servers_ = rt::Value::array();
    forEachBelow(node, SERVER_TAG, [this](const rt::XmlNode& server) {
        rt::Value zone = rt::Value::object();
        // The port stays text like the other two, and a missing attribute becomes an empty member,
        // so each zone has all three.
        for (std::string_view field : {"name", "ip", "port"})
            zone.set(field, attributeOf(server, field));
        servers_.push(zone);
    });
}

void ConfigModel::readTips(const rt::XmlNode& node) {
    tips_.clear();
    forEachBelow(node, TIP_TAG, [this](const rt::XmlNode& tip) { tips_.push_back(tip.text); });
}

void ConfigModel::readDirs(const rt::XmlNode& root) {
    dirs_.clear();
    // The tag of each child is the file type it serves, and its value is the prefix. If a tag
    // occurs twice, the later value wins.
    if (const rt::XmlNode* dirs = childNamed(root, DIRS_TAG))
        for (const rt::XmlNode& dir : dirs->children)
            dirs_[dir.tag] = attributeOf(dir, VALUE_ATTRIBUTE);
}

void ConfigModel::readFiles(const rt::XmlNode& node, const std::string& platform) {
    files_.clear();
    filesPreloading_.clear();
    forEachBelow(node, FILE_TAG, [&](const rt::XmlNode& element) {
        if (keptOn(attributeOf(element, "platform"), platform))
            keepFile(element);
    });
}

void ConfigModel::keepFile(const rt::XmlNode& element) {
    auto file = rt::make<ConfigFileVO>();
    file->id = attributeOf(element, "id");
    file->type = attributeOf(element, "type");
    // Joined without a separator, so the directory value has to bring its own slash: "data/" and
    // "a.bin" give "data/a.bin". A type without a directory leaves the address as written.
    file->url = getDir(file->type) + attributeOf(element, "url");
    file->description = attributeOf(element, "description");
    // "1" and "1x" count as preloaded; "2", "true" and a missing attribute do not.
    file->isPreload = leadingInteger(attributeOf(element, "preload")) == PRELOADED;
    file->platform = attributeOf(element, "platform");
    file->version = attributeOf(element, "ver");
    // A later file with the same id replaces the earlier one in this lookup, while
    // filesPreloading_ keeps an entry for each preloaded element.
    files_[file->id] = file;
    if (file->isPreload)
        filesPreloading_.push_back(file);
}

rt::Ref<ConfigFileVO> ConfigModel::getFileVO(std::string_view id) const {
    auto found = files_.find(std::string(id));
    return found == files_.end() ? nullptr : found->second;
}

std::string ConfigModel::getDir(std::string_view type) const {
    auto found = dirs_.find(std::string(type));
    return found == dirs_.end() ? std::string() : found->second;
}

std::string ConfigModel::randomTip() const {
    if (tips_.empty())
        return std::string(NO_TIP);
    auto index = static_cast<std::size_t>(rt::toInt(rt::Host::current().random() * double(tips_.size())));
    // With 4 tips a random 0.75 gives index 3. The limit keeps a random value of exactly 1, which
    // would give 4, inside the list.
    return tips_.at(std::min(index, tips_.size() - 1));
}

void ConfigModel::dispose() {
    if (loader_)
        loader_->close();
    loader_ = nullptr;
    BaseModel::dispose();
}

void ConfigModel::declare(rt::Describer<ConfigModel>& d) {
    d.accessor("version", &ConfigModel::version);
    d.accessor("servers", &ConfigModel::servers);
    d.accessor("filesPreloading", &ConfigModel::filesPreloading);
    d.accessor("tips", &ConfigModel::tips);
}

} // namespace game
