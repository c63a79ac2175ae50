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
    std::size_t size() const { return keys_.size(); }
    bool isEmpty() const { return keys_.empty(); }

    /// A copy of the keys in insertion order; changing it leaves the map alone.
    std::vector<K> keys() const { return keys_; }
    /// A copy of the values in key order.
    std::vector<V> values() const {
        std::vector<V> out;
        out.reserve(keys_.size());
        for (const K& key : keys_)
            out.push_back(values_.at(key));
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
        return found == values_.end() ? nullptr : &found->second;
    }
    V* lookup(const K& key) {
        auto found = values_.find(key);
        return found == values_.end() ? nullptr : &found->second;
    }
    /// The value of the key at that place of the order, or V{} when there is none.
    V getAt(std::size_t index) const { return index < keys_.size() ? values_.at(keys_[index]) : V{}; }

    /// A new key goes to the end of the order; a known key keeps its place and takes the value.
    V add(const K& key, V value) {
        auto [at, isNew] = values_.insert_or_assign(key, std::move(value));
        if (isNew)
            keys_.push_back(key);
        return at->second;
    }
    /// The removed value, or V{} when the key was absent.
    V remove(const K& key) {
        auto found = values_.find(key);
        if (found == values_.end())
            return V{};
        V removed = std::move(found->second);
        values_.erase(found);
        keys_.erase(std::find(keys_.begin(), keys_.end(), key));
        return removed;
    }

    bool hasKey(const K& key) const { return values_.count(key) != 0; }
    bool hasValue(const V& value) const {
        return std::any_of(values_.begin(), values_.end(),
                           [&](const auto& entry) { return entry.second == value; });
    }

    /// Adds every entry of the other map in its order.
    void addMap(const HashMap& other) {
        for (const K& key : other.keys_)
            add(key, other.values_.at(key));
    }
    /// Adds every entry of a table of (key, value) pairs, in the table's own order.
    template <class Table>
    void addDictionary(const Table& table) {
        for (const auto& [key, value] : table)
            add(key, value);
    }

    HashMap clone() const { return *this; }
    void clear() {
        keys_.clear();
        values_.clear();
    }

private:
    std::vector<K> keys_;
    std::unordered_map<K, V, Hash> values_;
};

} // namespace orvane
