#include "encode/EncodeFunctions.h"

#include "core/TextRules.h"
#include "forms/WindowColorAdjustments.h"
#include "forms/WindowCropping.h"
#include "forms/WindowDelogo.h"
#include "forms/WindowOverlay.h"
#include "forms/WindowPreview.h"

namespace EncodeFunctions {

namespace {

    // An editor decides the start of a preview while it is shown and its own
    // preview button reads "Stop".
    template <class Window> bool editorAsksForPreview(const Window& window)
    {
        return window.shown() && TextRules::equals(window.ButtonPreview.caption(), u"Stop");
    }

} // namespace

void previewStartStep(qint64 itemIndex, CommandLinePieces& pieces)
{
    const BatchItem item = batchItemAt(itemIndex);
    // The windows are asked in this order; the last one that qualifies
    // decides where the preview starts.
    const WindowPreview& preview = FormWindow::instance<WindowPreview>();
    if (preview.shown())
        TrimSSValue = QStringLiteral(" -ss ") + preview.timeCode;
    if (item) {
        if (const auto* colour = item->ColorAdjustmentWindow.as<WindowColorAdjustments>();
            colour && editorAsksForPreview(*colour))
            TrimSSValue = QStringLiteral(" -ss ") + colour->timeCode;
    }
    if (const auto& cropping = FormWindow::instance<WindowCropping>(); editorAsksForPreview(cropping))
        TrimSSValue = QStringLiteral(" -ss ") + cropping.timeCode;
    if (const auto& overlay = FormWindow::instance<WindowOverlay>(); editorAsksForPreview(overlay))
        TrimSSValue = QStringLiteral(" -ss ") + overlay.timeCode;
    if (const auto& delogo = FormWindow::instance<WindowDelogo>(); editorAsksForPreview(delogo))
        TrimSSValue = QStringLiteral(" -ss ") + delogo.timeCode;
    // Copied timestamps would keep the preview from starting at zero.
    pieces.advancedPart = TextRules::replaceFirst(pieces.advancedPart, u" -copyts", u"");
}

} // namespace EncodeFunctions
