#pragma once

#include <initializer_list>
#include <utility>

#include "game/camera/config/Config.h"

// Short spellings for the parameter sets' tables of defaults.
namespace Game::Character::Config::Tables {

inline OwnedParam Range(float value, float min, float max) {
    return std::make_unique<RangeParam>(value, min, max);
}
inline OwnedParam Vector3(float x, float y, float z) {
    return std::make_unique<Vector3Param>(Vec3(x, y, z));
}
inline OwnedParam Vector2(float x, float y) {
    return std::make_unique<Vector2Param>(Vec2(x, y));
}
inline OwnedParam Flag(bool value) {
    return std::make_unique<BoolParam>(value);
}
inline OwnedParam Text(std::string value) {
    return std::make_unique<StringParam>(std::move(value));
}
inline OwnedParam Choice(int index, std::vector<std::string> options) {
    return std::make_unique<SelectionParam>(index, std::move(options));
}

/// A table from its entries, in order.
inline Config::Table Make(std::initializer_list<std::pair<std::string, OwnedParam>> entries) {
    Config::Table table;
    for (const auto& [key, param] : entries) table[key] = param;
    return table;
}

/// A copy of `base` with some entries replaced; keys and their order stay those of `base`.
inline Config::Table Except(const Config::Table& base,
                            std::initializer_list<std::pair<std::string, OwnedParam>> changes) {
    Config::Table table = base;
    for (const auto& [key, param] : changes) table.at(key) = param;
    return table;
}

/// Config modes that all hold the same table.
inline OrderedMap<std::string, Config::Table> Alike(std::initializer_list<std::string> modes,
                                                    const Config::Table& table) {
    OrderedMap<std::string, Config::Table> tables;
    for (const std::string& mode : modes) tables[mode] = table;
    return tables;
}

}  // namespace Game::Character::Config::Tables
