#include "forms/kit/FrameRequest.h"

#include "core/TextRules.h"

#include "platform/Command.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"

#include <QTimer>

FrameRequest::FrameRequest() = default;

// Dropping the running request's owner stops its ffmpeg.
FrameRequest::~FrameRequest() = default;

QStringList FrameRequest::arguments(const What& what)
{
    QStringList args { QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
        QStringLiteral("-ss"), QString::number(std::max(0.0, what.seconds), 'f', 3), QStringLiteral("-i"),
        what.source };
    if (!what.filters.isEmpty())
        args << QStringLiteral("-vf") << what.filters;
    args << QStringLiteral("-an") << QStringLiteral("-sn") << QStringLiteral("-frames:v") << QStringLiteral("1")
         << QStringLiteral("-f") << QStringLiteral("image2pipe") << QStringLiteral("-c:v") << QStringLiteral("png")
         << QStringLiteral("-");
    return args;
}

quint64 FrameRequest::request(const What& what, Delivery deliver)
{
    cancel();
    const quint64 id = ++m_lastId;
    m_running = std::make_unique<QObject>();
    QObject* owner = m_running.get();

    Command command;
    command.program = what.program;
    command.arguments = ShellWords::join(arguments(what));
    command.workingDirectory = Paths::temporaryFolder();
    ProcessRunner::runAsync(
        command, owner,
        [this, owner, id, deliver = std::move(deliver)](const ProcessRunner::RunResult& result) {
            Frame frame;
            frame.id = id;
            if (result.succeeded())
                frame.image.loadFromData(result.standardOutput, "PNG");
            if (frame.image.isNull()) {
                frame.error = !result.error.isEmpty() ? result.error
                    : !result.output.trimmed().isEmpty() ? result.output.trimmed()
                                                         : QStringLiteral("ffmpeg gave no frame.");
            }
            // Queued on the owner: a newer request or cancel() before the
            // call comes drops the answer with it.
            QTimer::singleShot(0, owner, [this, owner, frame, deliver] {
                if (m_running.get() != owner)
                    return;
                m_running.release()->deleteLater();
                if (deliver)
                    deliver(frame);
            });
        },
        true);
    return id;
}

void FrameRequest::cancel() { m_running.reset(); }

QString FrameRequest::squarePixelFilters(const QString& scanType)
{
    return TextRules::equals(scanType, u"Interlaced") ? QStringLiteral("yadif=0:0:0,scale=iw*sar:ih")
                                                      : QStringLiteral("scale=iw*sar:ih");
}
