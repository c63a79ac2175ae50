#pragma once
// The loader of the game's data files: the configuration, the static data base, stage, map and
// skills files. Every address gets the application's version and the current time as query
// parameters, so that no cache ever answers a data load.

#include <optional>
#include <string>

#include "orvane/framework/assistant/loader/GBaseLoader.h"

namespace orvane {

class GURLLoader : public GBaseLoader {
public:
    explicit GURLLoader(std::optional<std::string> request = {});

    static void INIT(std::string version);
    static const std::string& version();

    /// Sets the data format (none leaves it as it is), adds each given listener after the
    /// loader's own, then loads the address.
    void LoadData(const std::string& url, rt::Listener complete = {}, rt::Listener progress = {},
                  rt::Listener ioError = {}, rt::Listener securityError = {},
                  std::optional<Format> format = std::nullopt);

protected:
    std::string _resetRequest(const std::string& request) override;
};

} // namespace orvane
