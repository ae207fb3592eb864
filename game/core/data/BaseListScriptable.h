#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "game/Game.h"

namespace Game {

/// A list of records that designers fill, shared as a data asset.
template <class T>
class BaseListScriptable {
public:
    int Count() const { return static_cast<int>(items.size()); }
    const T& operator[](int index) const { return items.at(index); }
    void Clear() { items.clear(); }
    void Add(T item) { items.push_back(std::move(item)); }

    const std::vector<T>& Items() const { return items; }

protected:
    std::vector<T> items;
};

}  // namespace Game
