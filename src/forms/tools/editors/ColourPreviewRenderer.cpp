#include "forms/tools/editors/ColourPreviewRenderer.h"

#include "platform/Command.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"

#include <QTimer>

ColourPreviewRenderer::ColourPreviewRenderer() = default;
ColourPreviewRenderer::~ColourPreviewRenderer() = default;

QStringList ColourPreviewRenderer::arguments(const QString& baseFrame, const QString& chain)
{
    return { QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-hide_banner"), QStringLiteral("-i"),
        baseFrame, QStringLiteral("-c:v"), QStringLiteral("mjpeg"), QStringLiteral("-q:v"), QStringLiteral("8"),
        QStringLiteral("-an"), QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-vf"), chain,
        QStringLiteral("-f"), QStringLiteral("image2pipe"), QStringLiteral("pipe:1") };
}

void ColourPreviewRenderer::render(const QString& program, const QString& baseFrame, const QString& chain)
{
    const Job job { program, baseFrame, chain };
    if (m_running) {
        m_waiting = job;
        return;
    }
    start(job);
}

void ColourPreviewRenderer::cancel()
{
    m_waiting.reset();
    m_running.reset();
}

void ColourPreviewRenderer::start(const Job& job)
{
    ++m_started;
    m_running = std::make_unique<QObject>();
    QObject* owner = m_running.get();
    Command command;
    command.program = job.program;
    command.arguments = ShellWords::join(arguments(job.baseFrame, job.chain));
    command.workingDirectory = Paths::temporaryFolder();
    ProcessRunner::runAsync(
        command, owner,
        [this, owner](const ProcessRunner::RunResult& result) {
            QImage picture;
            if (result.succeeded())
                picture.loadFromData(result.standardOutput, "JPEG");
            QTimer::singleShot(0, owner, [this, owner, picture] {
                if (m_running.get() != owner)
                    return;
                m_running.release()->deleteLater();
                // A failed render keeps the picture shown.
                if (!picture.isNull() && m_delivered)
                    m_delivered(picture);
                if (m_waiting) {
                    const Job next = *m_waiting;
                    m_waiting.reset();
                    start(next);
                }
            });
        },
        true);
}
