/*
 * Sizes the button table: highest entry 8, so nine slots.
 */
#include "core/button_rec.hpp"

#include "core/command_table.hpp"

namespace fraktalas {

ButtonTable::ButtonTable() : entries_(buttonTableSize) {}

}  // namespace fraktalas
