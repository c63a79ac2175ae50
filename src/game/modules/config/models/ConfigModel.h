#pragma once
// The start-up settings of "config/config.xml": the data version, the server zones, the language,
// the directories of the loadable files, the files by id with the list of those preloaded, and the
// loading tips. Filled once per run of the start-up road; every later question for a file, a
// directory or a tip is answered here.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/modules/config/models/vo/ConfigFileVO.h"
#include "orvane/framework/assistant/loader/GURLLoader.h"
#include "orvane/mvc/BaseModel.h"
#include "runtime/text/XmlTree.h"

namespace game {

class ConfigModel : public orvane::BaseModel {
    RT_CLASS(ConfigModel, orvane::BaseModel, "game.modules.config.models")

public:
    static constexpr std::string_view CONFIG_PATH = "config/config.xml";

    /// Loads the file through the framework's data loader and parses it when it arrives.
    void loadMainConfig();
    /// Parses the text of the file (what loadMainConfig does on arrival). Throws rt::DataError
    /// naming the line when it is not well formed.
    void parse(std::string_view text);

    /// The kept entry of that id, or null.
    rt::Ref<ConfigFileVO> getFileVO(std::string_view id) const;
    /// The prefix of the files of that type; empty when the file has no such directory.
    std::string getDir(std::string_view type) const;
    /// One of the tips, chosen at random; "^_^ Welcome ^_^" when there are none.
    std::string randomTip() const;

    const std::string& version() const { return version_; }
    /// One plain object per server zone, with the text members name, ip and port.
    const rt::Value& servers() const { return servers_; }
    const std::vector<rt::Ref<ConfigFileVO>>& filesPreloading() const { return filesPreloading_; }
    const std::vector<std::string>& tips() const { return tips_; }
    /// The parsed file.
    const rt::XmlNode& data() const { return data_; }

    /// The text of randomTip when the file has no tip at all.
    static constexpr std::string_view NO_TIP = "^_^ Welcome ^_^";

    /// Filled by nothing in the file; the first gateway address is formed from them.
    std::string host;
    std::string port;

    /// Stops a load under way.
    void dispose() override;

    static void declare(rt::Describer<ConfigModel>& d);

private:
    void onConfigLoaded(rt::Event& event);
    void onConfigFailed(rt::Event& event);
    /// Tells the player which file failed and why, and lets them load it again.
    void reportFailure(const std::string& reason);
    void readServers(const rt::XmlNode& node);
    void readTips(const rt::XmlNode& node);
    void readDirs(const rt::XmlNode& root);
    void readFiles(const rt::XmlNode& node, const std::string& platform);
    void keepFile(const rt::XmlNode& element);

    rt::Ref<orvane::GURLLoader> loader_;
    rt::XmlNode data_;
    std::string version_;
    rt::Value servers_;
    std::vector<rt::Ref<ConfigFileVO>> filesPreloading_;
    std::vector<std::string> tips_;
    std::unordered_map<std::string, rt::Ref<ConfigFileVO>> files_;
    std::unordered_map<std::string, std::string> dirs_;
};

} // namespace game
