#pragma once
// What a list asks of each of its item renderers: an index in the list, a datum to show, a skin
// and a selected flag. A renderer announces its own selection with CompEvent::ITEM_SELECTED.

#include "runtime/core/Value.h"

namespace rt {
class DisplayObjectContainer;
} // namespace rt

namespace orvane {

class IListItem {
public:
    virtual ~IListItem() = default;

    virtual void setInitValue(int index, bool autoDispose = false) = 0;
    virtual int index() const = 0;
    virtual const rt::Value& data() const = 0;
    virtual void setData(rt::Value data) = 0;
    virtual rt::DisplayObjectContainer* skin() const = 0;
    virtual bool selected() const = 0;
    virtual void setSelected(bool selected) = 0;
    /// Whether setting the datum it shows already skips the update of the skin.
    virtual bool ingroeSameData() const = 0;
    virtual void setIngroeSameData(bool on) = 0;
    /// Renumbers the renderer after the list moved it.
    virtual void resetIndex(int index) = 0;
};

} // namespace orvane
