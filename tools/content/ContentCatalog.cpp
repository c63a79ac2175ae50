/*
 * Fills the catalog of library items and pictures and refuses a name that is already taken,
 * pointing to the place that took it.
 */
#include "tools/content/ContentCatalog.h"

#include "tools/content/ContentError.h"

namespace tq::content {

const std::map<std::string, ItemKind, std::less<>>& ContentCatalog::itemTags() {
    // Built at the first call and shared from then on. A new tag also needs its name in the error
    // text of declareItem.
    static const std::map<std::string, ItemKind, std::less<>> tags{{"layout", ItemKind::Sprite},
                                                                   {"button", ItemKind::Button},
                                                                   {"scrollbar", ItemKind::ScrollBar},
                                                                   {"number", ItemKind::Number},
                                                                   {"guidetip", ItemKind::GuideTip}};
    return tags;
}

void ContentCatalog::declareItem(const SourceNode& item) {
    auto tag = itemTags().find(item.tag);
    if (tag == itemTags().end())
        item.fail("<" + item.tag +
                  "> is not a kind of library item (layout, button, scrollbar, number, guidetip)");
    const std::string& id = item.required("id");
    // Looked up first, since emplace would quietly keep the old entry and the duplicate would go
    // unnoticed.
    if (auto found = items.find(id); found != items.end())
        item.fail("the item " + id + " is defined already, at " + found->second.file->string() + ":" +
                  std::to_string(found->second.line));
    // File and line are kept so that a later duplicate can name this place.
    items.emplace(id, Item{tag->second, item.file, item.line});
}

void ContentCatalog::declarePicture(const std::string& name, const std::filesystem::path& file) {
    if (auto found = pictures.find(name); found != pictures.end())
        throw ContentError(file, 0,
                           "the picture " + name + " is drawn already, in " + found->second.string());
    pictures.emplace(name, file);
}

} // namespace tq::content
