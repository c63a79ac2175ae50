#pragma once
// The fixed registry of the table models of the static data base: the decoder finds the model of a
// table by its qualified class name, package + table key + "DBModel", and only the 29 tables of
// the game are known.

#include <string>
#include <string_view>
#include <vector>

#include "game/modules/config/models/DBModel.h"

namespace game {

class DBTables {
public:
    DBTables() = delete;

    /// The package of every table model, with its closing dot.
    static constexpr std::string_view MODEL_PACKAGE = "game.modules.config.models.";

    /// The model class of that qualified name, or null when no table has it.
    static const rt::ClassInfo* modelClassNamed(std::string_view qualifiedName);
    /// The model class of the table key, or null.
    static const rt::ClassInfo* modelClassOf(std::string_view key);
    /// Package + key + "DBModel".
    static std::string qualifiedModelName(std::string_view key);
    /// Every table key, in the order of the game's list.
    static std::vector<std::string_view> keys();
};

} // namespace game
