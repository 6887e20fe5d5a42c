#pragma once

// Popup fields store the row a user chose; tables of the literals that rows
// stand for are indexed by it. A row outside its table adds nothing.

#include "model/FieldTypes.h"

#include <array>

namespace Rows {

// The literal of a row, or "" for a row outside the table.
template <std::size_t N> constexpr const char* literal(const std::array<const char*, N>& table, Integer row)
{
    return row >= 0 && row < Integer(N) ? table[std::size_t(row)] : "";
}

} // namespace Rows
