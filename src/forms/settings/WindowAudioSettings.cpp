#include "forms/settings/WindowAudioSettings.h"

#include "core/ApplicationLog.h"
#include "core/ChannelLayouts.h"
#include "core/FFmpegCapabilities.h"
#include "core/FileTypes.h"
#include "core/MediaProbe.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/EncoderRows.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/StreamRows.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "model/AdvancedTables.h"
#include "model/ModelTables.h"
#include "model/Properties.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

struct WindowAudioSettings::Probe {
    QFutureWatcher<QString> watcher;
};

WindowAudioSettings::WindowAudioSettings()
    : SettingsWindow(QStringLiteral("WindowAudioSettings"))
{
    setTitle(QStringLiteral("Audio Options"));
    ResizeWindow(540, 615);
    buildPages();
    Convert_AudioExternalFileDisplay.setReadOnly(true);
    Convert_AudioExternalFileDisplay.setFileDropHandler(
        [this](const QStringList& paths) { Convert_AudioExternalFileDisplay_DropObject(paths); });
    Convert_AudioExternalFileDisplay.setText(QStringLiteral("Drag audio file here"));
    Convert_Audioitoffset.setText(QStringLiteral("0"));
    LabelBitrateNote.setVisible(false);
    // The CoreAudio encoders exist only where the ffmpeg in use has them.
    Convert_AudioHardwareAccelerated.setVisible(Properties::hasAACAudioCoreSuppport);

    Convert_AudioCodec.setChangeHandler([this] { Convert_AudioCodec_Change(); });
    Convert_AudioStream.setChangeHandler([this] { Convert_AudioStream_SelectionChanged(); });
    Convert_AudioHardwareAccelerated.setChangeHandler([this] { Convert_AudioHardwareAccelerated_ValueChanged(); });
    PushButton1.setChangeHandler([this] { PushButton1_Pressed(); });
    PushButton4.setChangeHandler([this] { PushButton4_Pressed(); });
    PushButton7.setChangeHandler([this] { PushButton7_Pressed(); });
    Convert_AudioBitrate.setKeyUpHandler(
        [this] { storeAudio([this](AudioObject& a) { a.bitrate = Convert_AudioBitrate.text(); }); });
    Convert_AudioSaveSeperate.setChangeHandler([this] { Convert_AudioSaveSeperate_ValueChanged(); });
    Convert_AudioSplitChannels.setChangeHandler([this] { Convert_AudioSplitChannels_ValueChanged(); });
}

WindowAudioSettings::~WindowAudioSettings()
{
    // A probe still running finishes on its own; its result goes nowhere.
    if (m_probe)
        m_probe->watcher.disconnect();
}

AudioObject* WindowAudioSettings::editedStream()
{
    const BatchItem item = Functions::selectedItem();
    const Integer stream = Properties::selectedAudioStream;
    if (!item || stream < 0 || stream >= Integer(item->EncodeAudioStreamsObjects.size()))
        return nullptr;
    return item->EncodeAudioStreamsObjects[size_t(stream)].get();
}

template <class Store> void WindowAudioSettings::storeAudio(Store store) const
{
    if (Properties::dontChange)
        return;
    if (AudioObject* stream = editedStream())
        store(*stream);
}

void WindowAudioSettings::applyCodecStates()
{
    offerEncoderRows();
    const bool copied = Convert_AudioCodec.SelectedRowIndex() == 0;
    for (Control* control :
        std::initializer_list<Control*> { &Convert_AudioSampleRate, &Convert_AudioBitrate, &Convert_AudioChannels,
            &Convert_AudioSync, &Convert_AudioNormalisation, &Convert_AudioNormalisationTreshold })
        control->setEnabled(!copied);
    for (Control* control : std::initializer_list<Control*> {
             &Convert_AudioLanguage, &Convert_AudioSplitChannels, &Convert_AudioMetaDataName })
        control->setEnabled(true);

    // The CoreAudio encoders of AAC and ALAC. An ffmpeg without them (every
    // ffmpeg on Linux) leaves both boxes off, without a message on every
    // codec choice.
    const QString codec = Convert_AudioCodec.text();
    const bool coreAudio = (TextRules::equals(codec, u"AAC") || TextRules::equals(codec, u"ALAC"))
        && Properties::hasAACAudioCoreSuppport;
    Convert_AudioHardwareAccelerated.setEnabled(coreAudio);
    Convert_AudioHardwareAccelerated.setValue(coreAudio);

    const bool noBitrate = !copied && !ModelTables::audioTakesBitrate(codec);
    Convert_AudioBitrate.setEnabled(!copied && !noBitrate);
    LabelBitrateNote.setText(
        noBitrate ? QStringLiteral("The bitrate does not apply to %1, which is lossless.").arg(codec) : QString());
    LabelBitrateNote.setVisible(noBitrate);
    FormWindow::instance<WindowAdvancedSettings>().ContainerControladvanced1.VideoHWCoreAudio.setValue(coreAudio);

    if (TextRules::equals(codec, u"mp2"))
        Convert_AudioBitrate.setSelectedRowIndex(3);
    if (TextRules::equals(codec, u"DTS") && Convert_AudioChannels.rowCount() >= 3) {
        // DTS wants a layout it can carry: stereo unless the source's own
        // layout is one.
        const int channelsRow = Convert_AudioChannels.SelectedRowIndex();
        if (channelsRow == 0) {
            const BatchItem item = Functions::selectedItem();
            const QString source = item ? item->AudioChannels : QString();
            const bool sourceFits = TextRules::equals(source, u"Mono") || TextRules::equals(source, u"Stereo")
                || TextRules::contains(source, u"5.0") || TextRules::contains(source, u"5.1");
            if (!sourceFits)
                Convert_AudioChannels.setSelectedRowIndex(2);
        } else if (channelsRow < 1 || channelsRow > 3) {
            Convert_AudioChannels.setSelectedRowIndex(2);
        }
    }
}

void WindowAudioSettings::offerEncoderRows()
{
    const BatchItem item = target().item;
    ModelTables::AudioEncoderInputs inputs;
    inputs.libopusAvailable = Properties::libopusAvailable;
    inputs.libvorbisAvailable = Properties::LibVorbisAvailable;
    if (item) {
        inputs.containerKey = item->EncodeContainer;
        if (!item->EncodeAdvancedObject.empty()) {
            const AdvancedObject& advanced = *item->EncodeAdvancedObject.front();
            inputs.libopusChosen
                = advanced.EncodeOption_AudioOpusEncoder == qint64(AdvancedTables::OpusEncoder::LibOpus);
            inputs.libvorbisChosen
                = advanced.EncodeOption_AudioVorbisEncoder == qint64(AdvancedTables::VorbisEncoder::LibVorbis);
            const qint64 aac = advanced.EncodeOption_AudioAACEncoder;
            if (aac > 0 && aac < qint64(AdvancedTables::kAacEncoders.size()))
                inputs.aacEncoder = QLatin1String(AdvancedTables::kAacEncoders[size_t(aac)]);
        }
    }
    const QString codec = Convert_AudioCodec.text();
    const bool copied = Convert_AudioCodec.SelectedRowIndex() == 0 || codec.isEmpty();
    const FFmpegCapabilities::EncoderLimits limits = copied
        ? FFmpegCapabilities::EncoderLimits {}
        : FFmpegCapabilities::encoderLimits(ModelTables::audioEncoder(codec, inputs));
    const auto logged = [&codec](const std::optional<EncoderRows::Moved>& moved, const char* what) {
        if (moved)
            ApplicationLog::addEntry(QStringLiteral("Audio %1 %2 becomes %3: %4 does not take it")
                                         .arg(QLatin1String(what), moved->from, moved->to, codec));
    };
    logged(EncoderRows::offerRates(Convert_AudioSampleRate, limits.sampleRates), "rate");
    logged(EncoderRows::offerChannels(Convert_AudioChannels, limits.mostChannels), "channels");
}

void WindowAudioSettings::Convert_AudioCodec_Change()
{
    applyCodecStates();
    if (Properties::dontChange)
        return;
    const BatchItem item = Functions::selectedItem();
    if (item && Convert_AudioCodec.SelectedRowIndex() == 0 && Functions::hasAudioFilter(*item)) {
        DialogService::message(QStringLiteral("You cannot set the audio codec to 'Passthru' when audio filters are "
                                              "present.\n\nFirst remove all audio filters in the right pane."));
        return;
    }
    if (AudioObject* stream = editedStream())
        stream->codec = Convert_AudioCodec.text();
    FormWindow::instance<MainWindowForm>().populateSettingsListbox();
}

void WindowAudioSettings::Convert_AudioStream_SelectionChanged()
{
    // A stored stream beyond the rows goes back to the first. While a loader
    // fills the popup the stored choice stays: the loader selects it itself.
    if (!Properties::dontChange) {
        if (AudioObject* stream = editedStream();
            stream && Convert_AudioStream.rowCount() > 0 && stream->streamID >= Convert_AudioStream.rowCount()) {
            Convert_AudioStream.setSelectedRowIndex(0);
            stream->streamID = 0;
        }
    }
    if (Properties::dontChange)
        return;
    AudioObject* stream = editedStream();
    if (!stream)
        return;
    stream->streamID = Convert_AudioStream.SelectedRowIndex();
    stream->ChannelMapping = 0;
    Convert_AudioMapChannelMapping.removeAllRows();
    Functions::Load_ChannelLayout(Convert_AudioStream.text());
}

void WindowAudioSettings::Convert_AudioHardwareAccelerated_ValueChanged()
{
    // The state lives in the advanced settings, whose switch sets this box
    // back to the same value.
    FormWindow::instance<WindowAdvancedSettings>().ContainerControladvanced1.VideoHWCoreAudio.setValue(
        Convert_AudioHardwareAccelerated.value());
}

void WindowAudioSettings::PushButton1_Pressed()
{
    Functions::Load_WindowAdvancedOptions(Properties::selectedBatch);
    auto& advanced = FormWindow::instance<WindowAdvancedSettings>();
    advanced.AdvancedPageSelector.setSelectedRowIndex(18);
    advanced.setTitle(QStringLiteral("Audio Stream"));
    advanced.show();
}

void WindowAudioSettings::Convert_AudioSaveSeperate_ValueChanged()
{
    if (Convert_AudioSaveSeperate.value() && Convert_AudioSplitChannels.value())
        Convert_AudioSplitChannels.setValue(false);
    storeAudio([this](AudioObject& a) { a.EncodeAudioSaveSeperate = Convert_AudioSaveSeperate.value(); });
}

void WindowAudioSettings::Convert_AudioSplitChannels_ValueChanged()
{
    if (Convert_AudioSplitChannels.value() && Convert_AudioSaveSeperate.value())
        Convert_AudioSaveSeperate.setValue(false);
    if (Properties::dontChange)
        return;
    if (const BatchItem item = Functions::selectedItem())
        item->EncodeAudioSplitChannels = Convert_AudioSplitChannels.value();
}

void WindowAudioSettings::PushButton4_Pressed()
{
    FileChooserRequest request;
    request.kind = FileChooserKind::OpenFile;
    request.title = QStringLiteral("Select media file");
    request.initialFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    request.extensions = FileTypes1::extensions();
    const QString path = DialogService::chooseFile(request);
    if (!path.isEmpty())
        ProcessExternalAudioFile(FileRef(path), Properties::selectedBatch);
}

void WindowAudioSettings::Convert_AudioExternalFileDisplay_DropObject(const QStringList& paths)
{
    if (!paths.isEmpty() && !paths.front().isEmpty())
        ProcessExternalAudioFile(FileRef(paths.front()), Properties::selectedBatch);
}

void WindowAudioSettings::ProcessExternalAudioFile(const FileRef& file, Integer itemIndex)
{
    if (itemIndex < 0 || itemIndex >= Properties::batchList.size())
        return;
    const BatchItem item = Properties::batchList.at(itemIndex);
    const Integer streamIndex = Properties::selectedAudioStream;
    if (streamIndex < 0 || streamIndex >= Integer(item->EncodeAudioStreamsObjects.size()))
        return;
    AudioObject& stream = *item->EncodeAudioStreamsObjects[size_t(streamIndex)];
    const QString name = QFileInfo(file.path()).fileName();
    stream.ExternalFile = file;
    stream.AudioExternalFileDisplay = name;
    Convert_AudioExternalFileDisplay.setText(name);

    // ffmpeg reads the file on a worker; the window goes on meanwhile.
    if (m_probe)
        m_probe->watcher.disconnect();
    m_probe = std::make_unique<Probe>();
    const std::weak_ptr<batchObject> weakItem = item;
    QObject::connect(&m_probe->watcher, &QFutureWatcher<QString>::finished, [this, weakItem, streamIndex, file] {
        const QString report = m_probe->watcher.result();
        m_probe.reset();
        externalFileProbed(weakItem, streamIndex, file, report);
    });
    m_probe->watcher.setFuture(QtConcurrent::run([file] { return MediaProbe::getFFmpegdata(file); }));
}

bool WindowAudioSettings::probingExternalFile() const { return m_probe != nullptr; }

void WindowAudioSettings::externalFileProbed(
    const std::weak_ptr<batchObject>& weakItem, Integer streamIndex, const FileRef& file, const QString& report)
{
    const BatchItem item = weakItem.lock();
    // The item went away, or its stream was given another file or none
    // while ffmpeg read this one.
    if (!item || streamIndex >= Integer(item->EncodeAudioStreamsObjects.size()))
        return;
    AudioObject& stream = *item->EncodeAudioStreamsObjects[size_t(streamIndex)];
    if (!(stream.ExternalFile == file))
        return;
    const bool shown = item == Functions::selectedItem() && streamIndex == Properties::selectedAudioStream;

    stream.AudioExternalFileFFmpegOutput = report;
    const QStringList streams = StreamRows::audioStreamsOfReport(report);
    if (shown) {
        Convert_AudioStream.removeAllRows();
        Convert_AudioStream.addRows(StreamRows::shown(streams));
    }
    if (streams.isEmpty()) {
        DialogService::message(QStringLiteral("The selected file has no audio streams!"));
        stream.ExternalFile = FileRef();
        stream.AudioExternalFileDisplay.clear();
        stream.AudioExternalFileFFmpegOutput.clear();
        if (shown)
            Convert_AudioExternalFileDisplay.setText(noFileText());
        return;
    }
    stream.streamID = 0;
    stream.ExternalaudioStreams = streams.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!shown) {
        stream.ChannelMapping = 0;
        return;
    }
    // Selecting the row (the emptied popup has none) stores it, resets the
    // channel and refills the specifier, as the user's choice would.
    DontChangeGuard editing(false);
    Convert_AudioStream.setSelectedRowIndex(0);
}

void WindowAudioSettings::PushButton7_Pressed()
{
    if (Convert_AudioExternalFileDisplay.text().isEmpty())
        return;
    AudioObject* stream = editedStream();
    if (!stream)
        return;
    if (m_probe) {
        m_probe->watcher.disconnect();
        m_probe.reset();
    }
    stream->ExternalFile = FileRef();
    stream->AudioExternalFileDisplay.clear();
    stream->AudioExternalFileFFmpegOutput.clear();
    Convert_AudioExternalFileDisplay.setText(noFileText());
    Convert_AudioStream.removeAllRows();
    Convert_AudioMapChannelMapping.removeAllRows();
    const BatchItem item = Functions::selectedItem();
    Convert_AudioStream.addRows(StreamRows::shown(StreamRows::descriptions(item->AudioStreams)));
    DontChangeGuard editing(false);
    Convert_AudioStream.setSelectedRowIndex(0);
}

namespace Functions {

bool Load_ChannelLayout(const QString& description)
{
    auto& window = FormWindow::instance<WindowAudioSettings>();
    const ChannelLayouts::Reading reading = ChannelLayouts::read(description);
    window.Convert_AudioMapChannelMapping.addRows(ChannelLayouts::specifierRows(reading));
    if (reading.found())
        window.Convert_AudioMapChannelMapping.setSelectedRowIndex(0);
    // Loading the window records nothing in the item.
    if (!reading.layoutName.isEmpty() && !Properties::dontChange) {
        if (const BatchItem item = selectedItem())
            item->AudioChannels = reading.layoutName;
    }
    return true;
}

} // namespace Functions
