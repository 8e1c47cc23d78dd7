#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// A map that keeps its entries in insertion order. The save record and the rule modules iterate
// their heroes, skills and materials in this order, and random draws and reward lists follow it,
// so the order is part of the saved state. Look-ups walk the entries: the maps hold a few dozen
// entries at most.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    V* find(const K& key) {
        auto it = locate(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const V* find(const K& key) const {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    bool contains(const K& key) const { return find(key) != nullptr; }

    // The value of key; a default value is appended at the end when the key is new.
    V& operator[](const K& key) {
        if (V* v = find(key)) return *v;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    // Replaces the value of key in place, or appends the entry at the end.
    void set(const K& key, V value) { (*this)[key] = std::move(value); }
    bool erase(const K& key) {
        auto it = locate(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }

    void clear() { entries_.clear(); }
    void reserve(std::size_t n) { entries_.reserve(n); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<Entry>& entries() { return entries_; }

    bool operator==(const OrderedMap&) const = default;

private:
    iterator locate(const K& key) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> entries_;
};
