#include "forms/tools/WindowFFmpegPlayer.h"

#include "core/Preferences.h"
#include "forms/kit/DialogService.h"
#include "forms/tools/WindowColorAdjustments.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowDelogo.h"
#include "forms/tools/WindowOverlay.h"
#include "forms/tools/WindowPreview.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/ShellWords.h"

#include <QDir>
#include <QElapsedTimer>

namespace {

WindowFFmpegPlayer::PreparationMaker& preparationMaker()
{
    static WindowFFmpegPlayer::PreparationMaker maker;
    return maker;
}

BatchItem itemAt(Integer index)
{
    return index >= 0 && index < Properties::batchList.size() ? Properties::batchList.at(index) : BatchItem();
}

// Without the encode room's preparation: the item's line as it stands.
class LineAsItStands : public PreviewPreparation {
public:
    explicit LineAsItStands(BatchItem item)
        : m_item(std::move(item))
    {
    }
    void start() override { }
    State state() const override { return m_item ? State::Prepared : State::Failed; }
    QString preparedCommand() const override
    {
        return m_item->withRunLock([](const batchObject& b) { return QString(b.encode_FFmpegCommandLine); });
    }
    QString failureText() const override { return {}; }

private:
    BatchItem m_item;
};

qint64 steadyMicroseconds()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.nsecsElapsed() / 1000;
}

const QString kFirstStageOptions = QStringLiteral("-nostdin -hide_banner -loglevel error ");

QString fontConfigFolder() { return QDir(Paths::temporaryFolder()).filePath(QStringLiteral("fontconfig")); }

} // namespace

QString WindowFFmpegPlayer::windowTitle() { return QStringLiteral("FFmpeg Preview \u2014 Esc to stop"); }
QString WindowFFmpegPlayer::waitingText() { return QStringLiteral("FFmpeg preview"); }

std::vector<PushButton*> WindowFFmpegPlayer::previewButtons(Integer itemIndex)
{
    std::vector<PushButton*> buttons;
    if (const BatchItem item = itemAt(itemIndex)) {
        if (auto* colour = item->ColorAdjustmentWindow.as<WindowColorAdjustments>())
            buttons.push_back(&colour->ButtonPreview);
    }
    buttons.insert(buttons.end(),
        { &FormWindow::instance<WindowPreview>().PushButtonPreview,
            &FormWindow::instance<WindowCropping>().ButtonPreview, &FormWindow::instance<WindowOverlay>().ButtonPreview,
            &FormWindow::instance<WindowDelogo>().ButtonPreview });
    return buttons;
}

void WindowFFmpegPlayer::setPreparationMaker(PreparationMaker maker) { preparationMaker() = std::move(maker); }

WindowFFmpegPlayer::WindowFFmpegPlayer()
    : FormWindow(QStringLiteral("WindowFFmpegPlayer"))
{
    setTitle(windowTitle());
    ResizeWindow(800, 450);
    VideoCanvas.setBounds(0, 0, 800, 450);
    PlaybackTimer.setChangeHandler([this] { PlaybackTimer_Action(); });
}

WindowFFmpegPlayer::~WindowFFmpegPlayer()
{
    PlaybackTimer.setRunMode(TimerMode::Off);
    mPreparation.reset();
    mPlayer.reset();
}

void WindowFFmpegPlayer::setPlayerParts(FFmpegPipePlayer::Clock clock, FFmpegPipePlayer::AudioMaker audio)
{
    m_clock = std::move(clock);
    m_audio = std::move(audio);
}

bool WindowFFmpegPlayer::IsPlaying() const
{
    if (mPreparation)
        return true;
    return mPlayer && mPlayer->IsPlaying;
}

QList<Command> WindowFFmpegPlayer::pipelineStages(const QString& preparedCommand, const QString& decoder)
{
    Command encode;
    encode.program = Properties::FFmpegPath.path();
    encode.arguments = kFirstStageOptions + preparedCommand.trimmed();
    encode.environment << QStringLiteral("FONTCONFIG_PATH=") + fontConfigFolder();
    Command decode;
    decode.arguments = decoder;
    return { encode, decode };
}

QString WindowFFmpegPlayer::pipelineText(const QString& preparedCommand, const QString& decoder)
{
    return QStringLiteral("export FONTCONFIG_PATH=") + ShellWords::escape(fontConfigFolder()) + QStringLiteral("; ")
        + ShellWords::escape(Properties::FFmpegPath.path()) + QLatin1Char(' ') + kFirstStageOptions
        + preparedCommand.trimmed() + QStringLiteral(" | ") + decoder;
}

void WindowFFmpegPlayer::StartPreview(Integer itemIndex, const QString& decoder)
{
    const std::vector<PushButton*> buttons = previewButtons(itemIndex);
    std::vector<QString> captions;
    for (const PushButton* button : buttons)
        captions.push_back(button->caption());
    StopPreview();

    mBatchNumber = itemIndex;
    mDecoder = decoder;
    const BatchItem item = itemAt(itemIndex);
    if (preparationMaker())
        mPreparation = preparationMaker()(itemIndex);
    if (!mPreparation)
        mPreparation = std::make_unique<LineAsItStands>(item);
    // The preparation begins on the first tick, after the item is marked.
    m_preparationStarted = false;
    if (item) {
        item->withRunLock([](batchObject& b) {
            b.isPreview = true;
            b.status = batchObject::kStatusIdle;
            b.StatusText = QStringLiteral("Previewing");
        });
    }
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setCaption(captions[i]);
    borderless = Preferences::shared().PrefSwitchShowPreviewBorder;
    show();
    VideoCanvas.SetFocus();
    PlaybackTimer.setRunMode(TimerMode::Multiple);
}

void WindowFFmpegPlayer::StopPreview()
{
    PlaybackTimer.setRunMode(TimerMode::Off);
    mPreparation.reset();
    if (mPlayer) {
        mPlayer->Stop();
        mPlayer.reset();
    }
    if (const BatchItem item = itemAt(mBatchNumber)) {
        item->withRunLock([](batchObject& b) {
            b.isPreview = false;
            b.status = batchObject::kStatusIdle;
        });
    }
    for (PushButton* button : previewButtons(mBatchNumber))
        button->setCaption(QStringLiteral("Preview"));
    ProgressBar& progress = FormWindow::instance<WindowPreview>().ProgressBar1;
    progress.setVisible(false);
    mBatchNumber = -1;
    hide();
    VideoCanvas.Invalidate();
}

void WindowFFmpegPlayer::fail(QString message)
{
    StopPreview();
    if (!message.isEmpty())
        DialogService::message(message);
}

void WindowFFmpegPlayer::PlaybackTimer_Action()
{
    const FFmpegPipePlayer::Clock clock = m_clock ? m_clock : FFmpegPipePlayer::Clock(&steadyMicroseconds);
    if (mPreparation) {
        if (!m_preparationStarted) {
            m_preparationStarted = true;
            m_preparationSince = clock();
            mPreparation->start();
        }
        switch (mPreparation->state()) {
        case PreviewPreparation::State::Running:
            if (clock() - m_preparationSince > kPreparationLimitMicroseconds)
                fail(FFmpegPipePlayer::timedOutText());
            return;
        case PreviewPreparation::State::Failed: {
            const QString why = mPreparation->failureText();
            fail(FFmpegPipePlayer::couldNotPlayText() + (why.isEmpty() ? QString() : QLatin1Char('\n') + why));
            return;
        }
        case PreviewPreparation::State::Prepared:
            break;
        }
        const QString prepared = mPreparation->preparedCommand();
        if (const BatchItem item = itemAt(mBatchNumber)) {
            const QString text = pipelineText(prepared, mDecoder) + QLatin1Char('\n');
            item->withRunLock([&text](batchObject& b) { b.EncodeTerminalOutput = text; });
        }
        mPreparation.reset();
        mPlayer = std::make_unique<FFmpegPipePlayer>(m_clock, m_audio);
        if (!mPlayer->Start(pipelineStages(prepared, mDecoder))) {
            fail(mPlayer ? mPlayer->LastError : QString());
            return;
        }
    }
    if (!mPlayer)
        return;
    mPlayer->Poll();
    if (mPlayer->IsPlaying) {
        VideoCanvas.Invalidate();
        return;
    }
    fail(mPlayer->LastError);
}

bool WindowFFmpegPlayer::VideoCanvas_KeyDown(int key)
{
    if (key != 27)
        return false;
    StopPreview();
    return true;
}

bool WindowFFmpegPlayer::VideoCanvas_MouseDown()
{
    StopPreview();
    return true;
}

bool WindowFFmpegPlayer::closeRequested(bool appQuitting)
{
    StopPreview();
    return !appQuitting;
}

WindowFFmpegPlayer::Picture WindowFFmpegPlayer::picture() const
{
    if (!mPlayer)
        return Picture::Black;
    return mPlayer->CurrentFrame.isNull() ? Picture::Waiting : Picture::Frame;
}

const QImage& WindowFFmpegPlayer::currentFrame() const
{
    static const QImage none;
    return mPlayer ? mPlayer->CurrentFrame : none;
}

QRectF WindowFFmpegPlayer::fittedRect(const QSize& frame, const QSize& area)
{
    if (frame.isEmpty() || area.isEmpty())
        return {};
    const double scale = std::min(double(area.width()) / frame.width(), double(area.height()) / frame.height());
    const double width = frame.width() * scale;
    const double height = frame.height() * scale;
    return { (area.width() - width) * 0.5, (area.height() - height) * 0.5, width, height };
}
