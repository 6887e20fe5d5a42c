#pragma once

// Printing of a window's text. The GUI installs the printer that asks the
// user through the system's print dialog and lays the text out in blocks
// kBlockWidthPoints wide and at most kBlockHeightPoints high, one block per
// page from the top-left corner of the printable area. Without a printer
// installed (tests, no display), printing does nothing.

#include <QString>

#include <functional>

namespace TextPrinter {

constexpr int kBlockWidthPoints = 540;
constexpr int kBlockHeightPoints = 720;

// Prints `text`; returns whether anything was printed (false when the user
// cancelled the print dialog).
using Printer = std::function<bool(const QString& text)>;

// Installs `printer` (empty for none) and returns the one it replaces.
Printer install(Printer printer);

bool print(const QString& text);

} // namespace TextPrinter
