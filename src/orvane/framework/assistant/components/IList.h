#pragma once
// What every list offers its owner: a data array shown through renderers, and one selection.

#include <functional>
#include <vector>

#include "runtime/core/Value.h"

namespace orvane {

class ListItem;

/// Makes a new renderer of the list's renderer class.
using ItemRenderer = std::function<rt::Ref<ListItem>()>;

/// The renderer class T.
template <class T>
ItemRenderer rendererOf() {
    return [] { return rt::make<T>(); };
}

class IList {
public:
    virtual ~IList() = default;

    virtual const rt::Value& dataSource() const = 0;
    virtual void setDataSource(rt::Value data) = 0;
    virtual int numItems() const = 0;
    virtual void setNumItems(int count) = 0;
    /// The renderers in list order; a place not built yet is empty.
    virtual const std::vector<rt::Ref<ListItem>>& allItems() const = 0;
    virtual int selectedIndex() const = 0;
    virtual void setSelectedIndex(int index) = 0;
    virtual ListItem* selection() const = 0;
    virtual rt::Value selectedData() const = 0;
};

} // namespace orvane
