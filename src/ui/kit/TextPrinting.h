#pragma once

// Printing of plain text with Qt Print Support: the system's print dialog,
// then the text laid out 540 points wide and printed in blocks of at most
// 720 points, one block per page from the top-left of the printable area.

#include <QString>

class QPrinter;

namespace TextPrinting {

// Prints `text` on `printer` without asking; returns the number of pages.
int printBlocks(QPrinter& printer, const QString& text);

// The print dialog, then printBlocks(); false when the user cancelled.
bool printWithDialog(const QString& text);

// Makes forms' TextPrinter print through printWithDialog().
void install();

} // namespace TextPrinting
