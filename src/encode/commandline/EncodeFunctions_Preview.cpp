#include "encode/commandline/EncodeFunctions.h"

#include "core/TextRules.h"
#include "forms/settings/WindowSettings.h"
#include "forms/tools/WindowColorAdjustments.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowDelogo.h"
#include "forms/tools/WindowIMT.h"
#include "forms/tools/WindowMerging.h"
#include "forms/tools/WindowOverlay.h"
#include "forms/tools/WindowPreview.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"

#include <QStringList>

namespace EncodeFunctions {

namespace {

    // An editor decides the start of a preview while it is shown and its own
    // preview button reads "Stop".
    template <class Window> bool editorAsksForPreview(const Window& window)
    {
        return window.shown() && TextRules::equals(window.ButtonPreview.caption(), u"Stop");
    }

    // An editor whose time slider has not reported a time yet shows the
    // start of the source.
    QString editorStart(const QString& timeCode) { return timeCode.isEmpty() ? QStringLiteral("0") : timeCode; }

    // Where the window that asks for the preview starts it.
    std::optional<QString> previewStartFromWindows(qint64 itemIndex)
    {
        const BatchItem item = batchItemAt(itemIndex);
        // The windows are asked in this order; the last one that qualifies
        // decides where the preview starts.
        std::optional<QString> start;
        const WindowPreview& preview = FormWindow::instance<WindowPreview>();
        if (preview.shown())
            start = preview.timeCode;
        if (item) {
            if (const auto* colour = item->ColorAdjustmentWindow.as<WindowColorAdjustments>();
                colour && editorAsksForPreview(*colour))
                start = editorStart(colour->timeCode);
        }
        if (const auto& cropping = FormWindow::instance<WindowCropping>(); editorAsksForPreview(cropping))
            start = editorStart(cropping.timeCode);
        if (const auto& overlay = FormWindow::instance<WindowOverlay>(); editorAsksForPreview(overlay))
            start = editorStart(overlay.timeCode);
        if (const auto& delogo = FormWindow::instance<WindowDelogo>(); editorAsksForPreview(delogo))
            start = editorStart(delogo.timeCode);
        return start;
    }

} // namespace

BuildRequest requestFromWindows(qint64 itemIndex, const QString& mode)
{
    BuildRequest request;
    request.mode = mode;
    // Chapter list edits that no close has written yet go to the chapter
    // file the line reads.
    const BatchItem item = batchItemAt(itemIndex);
    if (item && !item->EncodeGeneralObject.empty() && item->EncodeGeneralObject.front()
        && FormWindow::hasInstance<WindowSettings>())
        FormWindow::instance<WindowSettings>().writeChapterListFor(*item);
    if (TextRules::equals(mode, kModePreview)) {
        request.previewStart = previewStartFromWindows(itemIndex);
        request.mute = FormWindow::instance<WindowPreview>().CheckBoxMuteAudio.value();
    } else if (TextRules::equals(mode, kModeConcatMerge)) {
        const WindowMerging& merging = FormWindow::instance<WindowMerging>();
        request.mergeCopySubtitles = merging.MergingCopySubtitles.value();
        request.mergeCopyAllStreams = merging.MergingCopyAllStreams.value();
    } else if (TextRules::equals(mode, kModeITM)) {
        const WindowIMT& window = FormWindow::instance<WindowIMT>();
        request.movieRate = window.ImageSourceFPS.text();
        request.movieLength = window.ImageSourceLength.text();
    }
    return request;
}

bool createCommandLine(qint64 itemIndex, const QString& mode)
{
    return createCommandLine(itemIndex, requestFromWindows(itemIndex, mode));
}

void previewStartStep(const BuildRequest& request, CommandLinePieces& pieces)
{
    if (request.previewStart)
        TrimSSValue = QStringLiteral(" -ss ") + *request.previewStart;
    // Copied timestamps would keep the preview from starting at zero.
    pieces.advancedPart = TextRules::replaceFirst(pieces.advancedPart, u" -copyts", u"");
}

QString previewDecoderCommand()
{
    return ShellWords::escape(Properties::FFmpegPath.path())
        + QStringLiteral(" -nostdin -hide_banner -loglevel error -i pipe:0 -map 0:v:0? -map 0:a:0? -sn -dn -vf ")
        + QStringLiteral("\"scale=800:800:force_original_aspect_ratio=decrease,"
                         "scale=trunc(iw*sar/2)*2:trunc(ih/2)*2,setsar=1\"")
        + QStringLiteral(" -fps_mode cfr -c:v mjpeg -q:v 3 -pix_fmt yuvj420p -c:a pcm_s16le -ar 48000 -ac 2 -f avi "
                         "-flush_packets 1 pipe:1");
}

} // namespace EncodeFunctions
