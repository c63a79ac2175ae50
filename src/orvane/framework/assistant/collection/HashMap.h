#pragma once
// A map that remembers the order in which its keys were first added. The frame loop calls its
// callbacks, the timer manager advances its timers and the deferred-call queues run their calls in
// that order. Keys compare as their type does: callbacks and references by identity, texts and
// numbers by value.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvane {

template <class K, class V, class Hash = std::hash<K>>
class HashMap {
public:
    HashMap() = default;
    HashMap(const HashMap& other) { addMap(other); }
    HashMap(HashMap&&) noexcept = default;
    HashMap& operator=(const HashMap& other) {
        if (this != &other) {
            HashMap copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    HashMap& operator=(HashMap&&) noexcept = default;

    std::size_t size() const { return values_.size(); }
    bool isEmpty() const { return values_.empty(); }
    /// A copy of the keys in insertion order; changing it leaves the map alone.
    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(values_.size());
        for (const Node* node : order_)
            if (node)
                out.push_back(node->first);
        return out;
    }
    /// A copy of the values in key order.
    std::vector<V> values() const {
        std::vector<V> out;
        out.reserve(values_.size());
        for (const Node* node : order_)
            if (node)
                out.push_back(node->second.value);
        return out;
    }
    /// A copy of the keys in insertion order, each with its stored value. A value stays where it
    /// is until its key is removed or the map is cleared, whatever else is added or removed.
    std::vector<std::pair<K, const V*>> entries() const {
        std::vector<std::pair<K, const V*>> out;
        out.reserve(values_.size());
        for (const Node* node : order_)
            if (node)
                out.emplace_back(node->first, &node->second.value);
        return out;
    }
    /// The value, or an empty value (V{}) when the key is absent.
    V find(const K& key) const {
        const V* found = lookup(key);
        return found ? *found : V{};
    }
    /// The stored value, or nullptr when the key is absent; good until the map changes.
    const V* lookup(const K& key) const {
        auto found = values_.find(key);
        return found == values_.end() ? nullptr : &found->second.value;
    }
    V* lookup(const K& key) {
        auto found = values_.find(key);
        return found == values_.end() ? nullptr : &found->second.value;
    }
    /// The value of the key at that place of the order, or V{} when there is none.
    V getAt(std::size_t index) const {
        closeGaps();
        return index < order_.size() ? order_[index]->second.value : V{};
    }
    /// A new key goes to the end of the order; a known key keeps its place and takes the value.
    V add(const K& key, V value) {
        auto found = values_.find(key);
        if (found != values_.end()) {
            found->second.value = std::move(value);
            return found->second.value;
        }
        auto at = values_.emplace(key, Entry{std::move(value), order_.size()}).first;
        order_.push_back(&*at);
        return at->second.value;
    }
    /// The removed value, or V{} when the key was absent. The key's place in the order is left
    /// empty and the gaps are closed now and then, so that taking keys out one by one from a
    /// large map stays cheap.
    V remove(const K& key) {
        auto found = values_.find(key);
        if (found == values_.end())
            return V{};
        V removed = std::move(found->second.value);
        order_[found->second.place] = nullptr;
        values_.erase(found);
        if (++gaps_ > LEAST_GAPS_CLOSED && gaps_ * 2 > order_.size())
            closeGaps();
        return removed;
    }
    bool hasKey(const K& key) const { return values_.count(key) != 0; }
    bool hasValue(const V& value) const {
        return std::any_of(values_.begin(), values_.end(),
                           [&](const auto& entry) { return entry.second.value == value; });
    }
    /// Adds every entry of the other map in its order.
    void addMap(const HashMap& other) {
        for (const Node* node : other.order_)
            if (node)
                add(node->first, node->second.value);
    }
    /// Adds every entry of a table of (key, value) pairs, in the table's own order.
    template <class Table>
    void addDictionary(const Table& table) {
        for (const auto& [key, value] : table)
            add(key, value);
    }
    HashMap clone() const { return *this; }
    void clear() {
        order_.clear();
        values_.clear();
        gaps_ = 0;
    }

private:
    static constexpr std::size_t LEAST_GAPS_CLOSED = 16;

    struct Entry {
        V value;
        /// Where the key stands in the order.
        std::size_t place;
    };

    void closeGaps() const {
        if (gaps_ == 0)
            return;
        std::size_t to = 0;
        for (std::size_t from = 0; from < order_.size(); ++from) {
            if (!order_[from])
                continue;
            order_[from]->second.place = to;
            order_[to++] = order_[from];
        }
        order_.resize(to);
        gaps_ = 0;
    }

    using Node = typename std::unordered_map<K, Entry, Hash>::value_type;

    /// The entries in insertion order, with an empty place where one was removed. The map's
    /// entries stay where they are while they are in it, so the order points at them.
    mutable std::vector<Node*> order_;
    mutable std::unordered_map<K, Entry, Hash> values_;
    mutable std::size_t gaps_ = 0;
};

} // namespace orvane
