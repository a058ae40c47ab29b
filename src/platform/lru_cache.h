/*
 * Pairs a list, ordered from the latest used to the oldest, with an index from each key to its
 * list node. Lookups move a node to the front, and insertions drop nodes from the back.
 */
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace doors {

/// Keeps values up to a total cost, and drops the least recently used first. The newest always stays.
template <class T>
class LruCache {
public:
    explicit LruCache(std::size_t budget) : budget_(budget) {}

    /// Null if the key is not held.
    std::shared_ptr<T> find(const std::string& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        // `splice` relinks the node without copying it, so the iterators in `index_` stay valid.
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->value;
    }

    void insert(const std::string& key, std::shared_ptr<T> value, std::size_t cost) {
        // Takes an older value's cost off first, so that a replacement is not counted twice. With
        // a budget of 10 and 9 spent, adding 3 then drops entries from the back until 7 or less is
        // spent.
        erase(key);
        while (!entries_.empty() && spent_ + cost > budget_) erase(entries_.back().key);
        entries_.push_front({key, std::move(value), cost});
        index_[key] = entries_.begin();
        spent_ += cost;
    }

    void clear() { *this = LruCache(budget_); }

private:
    struct Entry {
        std::string key;
        std::shared_ptr<T> value;
        std::size_t cost;
    };

    void erase(const std::string& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return;
        spent_ -= found->second->cost;
        entries_.erase(found->second);
        // Erased by iterator, as `key` may refer to the entry destroyed just above.
        index_.erase(found);
    }

    std::size_t budget_;
    std::size_t spent_ = 0;
    std::list<Entry> entries_;
    std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};

}  // namespace doors
