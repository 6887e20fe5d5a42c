#include "tools/Functions_Disc.h"

#include "core/Functions.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowMakeISO.h"
#include "forms/tools/WindowMerging.h"
#include "model/Properties.h"

namespace Functions {

namespace {

    // One fact compared over the batch: the first non-empty value is the
    // reference; a later value that differs (letter case ignored) makes it
    // differ. Empty values before the reference do not count.
    struct Fact {
        QString reference;
        bool allEqual = false;
        void compare(const QString& value)
        {
            if (reference.isEmpty()) {
                reference = value;
                allEqual = true;
            } else if (!TextRules::equals(value, reference)) {
                allEqual = false;
            }
        }
    };

    // "h264 (High) (avc1 / 0x31637661)" names "h264".
    QString codecName(const QString& codec)
    {
        const qsizetype bracket = codec.indexOf(QLatin1Char('('));
        const QString name = bracket > 0 ? codec.left(bracket).trimmed() : QString();
        return name.isEmpty() ? codec.trimmed() : name;
    }

} // namespace

bool ScannenBatchfiles()
{
    Fact resolution, videoCodec, audioCodec, fps, aspect;
    for (const BatchItem& item : std::as_const(Properties::batchList)) {
        resolution.compare(item->VideoResolution);
        videoCodec.compare(codecName(item->VideoCodec));
        const QString audio = codecName(item->AudioCodec);
        if (audio.isEmpty() && item->EncodeAudioStreamsObjects.empty()) {
            // The joined output has no place for audio that one part lacks.
            auto& first = Properties::batchList.at(0)->EncodeAudioStreamsObjects;
            if (!first.empty())
                first.erase(first.begin());
            FormWindow::instance<MainWindowForm>().populateSettingsListbox();
        }
        audioCodec.compare(audio);
        fps.compare(item->VideoFPS);
        aspect.compare(item->VideoSARDAR);
    }
    bool mismatch = false;
    QString resolutionText;
    if (aspect.allEqual) {
        resolutionText = resolution.reference + QStringLiteral(" (") + aspect.reference + QLatin1Char(')');
    } else {
        resolutionText = resolution.reference + QStringLiteral(" (Different Aspect Ratios)");
        mismatch = true;
    }
    const auto verdict = [&mismatch](const Fact& fact, const QString& same, const char* different) {
        if (fact.allEqual)
            return same;
        mismatch = true;
        return QString::fromLatin1(different);
    };
    WindowMerging& merge = FormWindow::instance<WindowMerging>();
    merge.mergerresolutionLabel.setText(verdict(resolution, resolutionText, "Different Resolutions Found."));
    merge.mergeFPSLabel.setText(verdict(fps, fps.reference, "Different Framerates Found."));
    merge.mergeVideoCodecLabel.setText(verdict(videoCodec, videoCodec.reference, "Different Video Codecs Found."));
    merge.mergeAudioCodecLabel.setText(verdict(audioCodec, audioCodec.reference, "Different Audio Codecs Found."));
    merge.mergeFilesLabel.setText(QString::number(Properties::batchList.size()));
    if (!Properties::batchList.isEmpty())
        merge.mergePresetLabel.setText(Properties::batchList.at(0)->EncodePresetName);
    merge.MergeModeOptions.setSelectedRowIndex(mismatch ? 1 : 0);
    return true;
}

void createDVDISO()
{
    if (Properties::batchList.isEmpty() || checkIfEncoding())
        return;
    if (Properties::batchList.at(0)->EncodeVideoStreamsObjects.empty()) {
        DialogService::message(QStringLiteral(
            "No video stream found in the batch files\n\nPlease add a file with video and audio streams."));
        return;
    }
    Properties::selectedBatch = 0;
    Properties::isMakeISOorMerging = true;
    FormWindow::instance<WindowMakeISO>().show();
    ScannenBatchfiles();
}

} // namespace Functions
