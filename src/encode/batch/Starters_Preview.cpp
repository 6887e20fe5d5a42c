#include "encode/batch/Starters.h"

#include "core/Preferences.h"
#include "core/TextRules.h"
#include "encode/batch/MainEngine.h"
#include "encode/commandline/EncodeFunctions.h"
#include "forms/kit/FormWindow.h"
#include "forms/tools/WindowFFmpegPlayer.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"

#include <QStringList>

namespace EncodeFunctions {

namespace {

    // The rows of the preview-player popup of the preferences: the built-in
    // pipe player and QuickTime Player always, then each outside player that
    // was found.
    // The preview player's popup has fixed rows, so a stored row always
    // names the same player (players missing here are disabled or hidden).
    QString previewPlayerText(Integer row)
    {
        static const QStringList rows { QStringLiteral("FFmpeg-Pipe"), QStringLiteral("QT Player"),
            QStringLiteral("VLC Player"), QStringLiteral("IINA Player"), QStringLiteral("MPV Player") };
        return row >= 0 && row < rows.size() ? rows.at(row) : QString();
    }

    // What the preview engine tells the runner about the outside player.
    QString outsidePlayerCode(const QString& rowText)
    {
        if (TextRules::equals(rowText, u"QT Player"))
            return QStringLiteral("QT");
        if (TextRules::equals(rowText, u"VLC Player"))
            return QStringLiteral("VLC");
        if (TextRules::equals(rowText, u"IINA Player"))
            return QStringLiteral("IINA");
        if (TextRules::equals(rowText, u"MPV Player"))
            return QStringLiteral("MPV");
        return {};
    }

} // namespace

void startEncodingPreview(qint64 index)
{
    const BatchItem item = batchItemAt(index);
    if (!item || itemIsBusy(*item))
        return;
    // Previews are single-pass only.
    if (item->EncodeGeneralObject.empty() || !item->EncodeGeneralObject.front()
        || item->EncodeGeneralObject.front()->EncodeOption_XPassEncoding >= 1)
        return;
    // Without an ffmpeg program there is nothing to preview with; the
    // windows that ask for previews say so themselves.
    if (Properties::FFmpegPath.isAbsent())
        return;
    if (!createCommandLine(index, kModePreview))
        return;

    const QString player = previewPlayerText(Preferences::shared().PrefPreviewPlayer);
    if (TextRules::equals(player, u"FFmpeg-Pipe") || TextRules::equals(player, u"ffPlay")) {
        FormWindow::instance<WindowFFmpegPlayer>().StartPreview(index, previewDecoderCommand());
        return;
    }

    // An outside player: the preview engine starts at once, not through the
    // scheduler, which its running engine keeps away from the item.
    item->setStatus(batchObject::kStatusQueued);
    auto* engine = new MainEngine;
    engine->batchNumber = index;
    engine->preview = true;
    engine->previewPlayer = outsidePlayerCode(player);
    item->Engine = ObjectRef::adopt(engine);
    engine->Initialize();
}

} // namespace EncodeFunctions
