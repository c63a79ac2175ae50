#pragma once
// The framework's access to the classes and symbols of the program and of loaded packages by
// qualified name, and the binder that copies the named children of a skin into the public fields
// of the object that drives it. A "class" is either a display class that the program registers by
// name, or a symbol of a loaded package: a picture or a byte buffer. A package holds data only,
// never code. Also carries a few display-tree helpers.
//
// Windows and components bind their skins with transferDefinitions(); the layout manager installs
// itself as the preferred source of sprites, so that getSpriteBy() builds a layout by name when
// one exists and falls back to a plain symbol.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Describe.h"
#include "runtime/load/Package.h"

namespace rt {
class BitmapData;
class ByteArray;
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
} // namespace rt

namespace orvane {

/// A class found by name: a registered program class, or a symbol of a package.
struct AssetClass {
    using Factory = std::function<rt::Ref<rt::Object>()>;

    std::string name;
    /// For a program class.
    Factory factory;
    /// For a symbol: the package that holds it, and its kind.
    rt::Ref<rt::Package> package;
    rt::SymbolKind kind = rt::SymbolKind::Bytes;

    /// A new instance: the program's object, a picture of its own, or a byte array.
    rt::Ref<rt::Object> create() const;
};

class AssetUtil {
public:
    /// The qualified name of the components' base class: a field of a type that derives from it
    /// receives a component that wraps the child, not the child itself.
    static constexpr std::string_view COMPONENT_BASE = "orvane.framework.assistant.components.BaseComponent";

    using SpriteFunction = rt::Callback<rt::Ref<rt::Sprite>(const std::string&)>;
    /// Whether a field of that name takes part; an empty filter lets every field take part.
    using Filter = std::function<bool(const std::string&)>;

    /// The one instance, built on first use; it survives a game reset.
    static AssetUtil& Instance();

    /// Makes a display class of the program reachable by its qualified name.
    void registerClass(std::string qualifiedName, AssetClass::Factory factory);
    void unregisterClass(std::string_view qualifiedName);

    void setPreferredGettingSpriteFunction(SpriteFunction function) { preferred_ = std::move(function); }
    const SpriteFunction& preferredGettingSpriteFunction() const { return preferred_; }

    // Display-tree helpers.
    /// Hides every child and shows the one at the index; throws for an index outside.
    rt::Ref<rt::DisplayObject> showAt(rt::DisplayObjectContainer& container, int index);
    /// Throws Error for a child of another parent.
    void showChild(rt::DisplayObjectContainer& container, rt::DisplayObject& child);
    /// Empty, with every child hidden, when no child has the name.
    rt::Ref<rt::DisplayObject> showByName(rt::DisplayObjectContainer& container, const std::string& name);
    void setChildrenVisible(rt::DisplayObjectContainer& container, bool visible);
    std::vector<rt::Ref<rt::DisplayObject>> getChildrenWithVisible(rt::DisplayObjectContainer& container,
                                                                   bool visible);
    /// Stops the clips among the direct children, and theirs in turn; with stopSelf the
    /// container too. Clips inside a plain container are left alone.
    void stopAll(rt::DisplayObject* container, bool stopSelf = false);
    /// Removes every child; unless shallow, each child is emptied first (one level).
    void removeAll(rt::DisplayObjectContainer* container, bool shallow = true);
    void setMouseChildren(rt::DisplayObjectContainer* container, bool enabled);

    // Classes and symbols by qualified name. Each throws Error "指定的类定义不存在：" + name when
    // neither the program nor a loaded package knows the name.
    AssetClass getClass(std::string_view name) const;
    bool hasClass(std::string_view name) const;
    rt::Ref<rt::Object> getByClassName(std::string_view name) const;
    /// A display object or a picture: something that a picture can be drawn of; else empty.
    rt::Ref<rt::Object> getDrawableBy(std::string_view name) const;
    rt::Ref<rt::Object> getMCBy(std::string_view name) const;
    rt::Ref<rt::BitmapData> getBitmapDataBy(std::string_view name) const;
    rt::Ref<rt::ByteArray> getBytesBy(std::string_view name) const;
    rt::Ref<rt::DisplayObject> getAssetBy(std::string_view name) const;
    /// From the preferred function first (a failure there is logged and counts as no answer),
    /// else a new instance of the class as a sprite (empty when it is not one).
    rt::Ref<rt::Sprite> getSpriteBy(const std::string& name) const;

    // Binding of a skin's named children to public fields. The description defaults to the
    // target's own class; only variables take part, never accessors, constants or methods.
    void transferDefinitions(rt::DisplayObjectContainer* container, rt::Object* target,
                             const rt::ClassInfo* description = nullptr, const Filter& filter = {}) const;
    /// Empties the fields that transferDefinitions() would bind; components in them are dropped,
    /// not disposed.
    void releaseReferences(rt::Object* target, rt::DisplayObjectContainer* container,
                           const rt::ClassInfo* description = nullptr, const Filter& filter = {}) const;
    /// Empties every variable and read-write accessor that is not a number or a flag.
    void releaseAllReferences(rt::Object* target, const rt::ClassInfo* description = nullptr,
                              const Filter& filter = {}) const;
    /// Whether the class derives from the class of that qualified name; not from itself.
    bool isExtends(const rt::ClassInfo& type, std::string_view baseName) const;

    /// Collection of unused objects is the runtime's own business (counted objects are freed at
    /// the end of each frame), so a request for one changes nothing.
    void doGC(bool now = false) const { (void)now; }

private:
    AssetUtil() = default;
    std::optional<AssetClass> findClass(std::string_view name) const;
    /// The child named so, or else the element's child kept under that name.
    static rt::Ref<rt::DisplayObject> childFor(rt::DisplayObjectContainer& container,
                                               const std::string& name);
    void bindField(rt::Object& target, const rt::Member& field,
                   const rt::Ref<rt::DisplayObject>& child) const;

    std::map<std::string, AssetClass::Factory, std::less<>> classes_;
    SpriteFunction preferred_;
};

} // namespace orvane
