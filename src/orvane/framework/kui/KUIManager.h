#pragma once
// The entry point of the layout layer. It decodes each library item of the skin libraries once
// and keeps it, builds layout elements from library items and child descriptors, and keeps the
// shared bitmaps of the layer: one bitmap per library name, handed to every element that shows
// it and freed when the last of them gives it back. Made on first use, it installs itself as the
// asset utility's preferred source of sprites; after dispose() the next use makes a new one.

#include <functional>
#include <string>
#include <unordered_map>

#include "orvane/framework/kui/vo/lib/LibItems.h"
#include "runtime/core/Object.h"

namespace rt {
class BitmapData;
class DisplayObject;
class Sprite;
} // namespace rt

namespace orvane {

class KUIButton;
class KUIImage;
class KUISprite;

class KUIManager final : public rt::Object {
public:
    /// Builds the element of a descriptor of one record type.
    using ElementFactory = std::function<rt::Ref<rt::DisplayObject>(const rt::Ref<KUIChildVO>&)>;

    static KUIManager& Instance();
    /// Whether a manager exists, without making one.
    static bool exists();

    /// Gives back one reference that the holder took; the bitmap is disposed when none is left,
    /// or at once when the manager does not count it. A holder that gives back more than it
    /// took changes nothing, so the others keep their picture.
    void recycleBitmapData(const rt::Ref<rt::BitmapData>& bitmap, const void* holder);
    /// The shared bitmap of that library name, with one more reference held by the holder; empty
    /// when the symbol is not a picture. Throws Error when no package holds the name.
    rt::Ref<rt::BitmapData> getBitmapData(const std::string& name, const void* holder);
    /// How many references to the name's bitmap are out (0 when it is not in the table).
    int bitmapCount(const std::string& name) const;

    /// The whole button item stored under the name.
    rt::Ref<KUIButton> getButton(const std::string& name);
    rt::Ref<KUIImage> getImageByVO(const rt::Ref<KUIImageChildVO>& vo);
    rt::Ref<KUIImage> getImage(const std::string& name);
    /// The whole layout stored under the name. Throws Error for a name that no package holds or
    /// whose item is not a sprite item.
    rt::Ref<KUISprite> getSprite(const std::string& name);
    /// The decoded item, the same object for every caller; callers never change it.
    rt::Ref<KUILibItemVO> getLibItemVOBy(const std::string& name);
    /// A new element of the kind that the descriptor's record type selects; it keeps the
    /// descriptor that it is given.
    rt::Ref<rt::DisplayObject> createChild(const rt::Ref<KUIChildVO>& vo);
    /// Lets a later kind of element take over the descriptors of its record type.
    void setElementFactory(const rt::ClassInfo& recordType, ElementFactory factory);

    /// Frees every shared bitmap and retires this manager.
    void dispose() override;

private:
    KUIManager();
    void installBuiltInElements();
    rt::Ref<rt::Sprite> preferredSprite(const std::string& name);
    rt::Ref<KUILibItemVO> decode(const std::string& name);
    const ElementFactory* factoryFor(const rt::ClassInfo& recordType) const;

    struct Shared {
        rt::Ref<rt::BitmapData> bitmap;
        int count = 0;
        /// The references each holder took, which are all it may give back.
        std::unordered_map<const void*, int> holders;
    };
    std::unordered_map<std::string, Shared> bitmaps_;
    std::unordered_map<const rt::BitmapData*, std::string> bitmapNames_;
    std::unordered_map<std::string, rt::Ref<KUILibItemVO>> items_;
    std::unordered_map<const rt::ClassInfo*, ElementFactory> factories_;
};

} // namespace orvane
