#pragma once

// The colour rows an item takes from its source: the colour facts that the
// import read from the source's media report (colour range, matrix
// coefficients, primaries, transfer characteristics), recognised by a fixed
// table of texts, become rows of the advanced settings' colour popups.

#include <QString>

#include <optional>

namespace ColoursFromSource {

struct Rows {
    std::optional<int> range; // row of "Color range"
    std::optional<int> space; // row of "Colorspace"
    std::optional<int> primaries; // row of "Color primaries"
    std::optional<int> transfer; // row of "Color transfer characteristic"
};

// The rows for the four probe texts: in each group the first sought text
// that the probe text contains (ignoring letter case) gives its row; a group
// without a match gives none.
Rows rowsFor(const QString& range, const QString& matrix, const QString& primaries, const QString& transfer);

} // namespace ColoursFromSource
