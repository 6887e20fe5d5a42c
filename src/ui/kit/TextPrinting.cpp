#include "ui/kit/TextPrinting.h"

#include "forms/kit/TextPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace TextPrinting {

int printBlocks(QPrinter& printer, const QString& text)
{
    QTextDocument document;
    document.setPlainText(text);
    document.documentLayout()->setPaintDevice(&printer);
    // Points to the printer's device pixels.
    const double scale = printer.resolution() / 72.0;
    const double blockWidth = TextPrinter::kBlockWidthPoints * scale;
    const double blockHeight = TextPrinter::kBlockHeightPoints * scale;
    document.setTextWidth(blockWidth);
    const double total = document.size().height();

    // Where a page may end: below a whole line, so no line is cut in two.
    QList<double> lineBottoms;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const double top = document.documentLayout()->blockBoundingRect(block).top();
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lineBottoms << top + line.y() + line.height();
        }
    }

    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    int pages = 0;
    double offset = 0;
    do {
        if (pages > 0)
            printer.newPage();
        double cut = offset + blockHeight;
        double lastWhole = offset;
        for (double bottom : std::as_const(lineBottoms)) {
            if (bottom > offset && bottom <= cut)
                lastWhole = bottom;
        }
        // A line taller than a block is cut where the block ends.
        if (lastWhole > offset && cut < total)
            cut = lastWhole;
        painter.save();
        painter.translate(0, -offset);
        const QRectF block(0, offset, blockWidth, cut - offset);
        painter.setClipRect(block);
        document.drawContents(&painter, block);
        painter.restore();
        ++pages;
        offset = cut;
        // The workers go on while a long text prints.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } while (offset < total - 0.5);
    painter.end();
    return pages;
}

bool printWithDialog(const QString& text)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return printBlocks(printer, text) > 0;
}

void install() { TextPrinter::install(&printWithDialog); }

} // namespace TextPrinting
