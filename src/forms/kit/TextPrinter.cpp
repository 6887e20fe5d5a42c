#include "forms/kit/TextPrinter.h"

namespace TextPrinter {

namespace {
    Printer& installed()
    {
        static Printer printer;
        return printer;
    }
} // namespace

Printer install(Printer printer) { return std::exchange(installed(), std::move(printer)); }

bool print(const QString& text)
{
    const Printer printer = installed();
    return printer ? printer(text) : false;
}

} // namespace TextPrinter
