#pragma once
// Everything that the layouts may name, gathered from all sources before any layout is built:
// the library items by id, with their kind, and the pictures by name.

#include <filesystem>
#include <map>
#include <string>

#include "tools/content/SourceDocument.h"

namespace tq::content {

enum class ItemKind { Sprite, Button, ScrollBar, Number, GuideTip };

struct ContentCatalog {
    struct Item {
        ItemKind kind;
        std::shared_ptr<const std::filesystem::path> file;
        int line = 0;
    };

    std::map<std::string, Item, std::less<>> items;
    std::map<std::string, std::filesystem::path, std::less<>> pictures;

    /// Takes an item element; throws ContentError for an id given twice or an unknown item tag.
    void declareItem(const SourceNode& item);
    /// Throws ContentError (at line 0 of the file) for a picture name given twice.
    void declarePicture(const std::string& name, const std::filesystem::path& file);

    static const std::map<std::string, ItemKind, std::less<>>& itemTags();
};

} // namespace tq::content
