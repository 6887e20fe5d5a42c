#include "forms/tools/WindowExtractSubtitles.h"

#include "core/FilterEscape.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Command.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/ShellWords.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool isClosedCaptions(const QString& entry)
{
    return TextRules::equals(entry, QString::fromLatin1(WindowExtractSubtitles::kClosedCaptionsRow));
}

QString streamCodecPiece(int formatRow)
{
    switch (formatRow) {
    case 0:
        return QStringLiteral(" -vn -an -c:s ass -y ");
    case 1:
        return QStringLiteral(" -vn -an -c:s srt -y ");
    case 2:
        return QStringLiteral(" -vn -an -c:s text -y ");
    default:
        return QStringLiteral(" -vn -an -c:s dvd_subtitle -f vob -y ");
    }
}

} // namespace

WindowExtractSubtitles::WindowExtractSubtitles()
    : FormWindow(QStringLiteral("WindowExtractSubtitles"))
{
    setTitle(QStringLiteral("Extract Subtitles"));
    ResizeWindow(500, 152);
    ListSubtitlesStreams.setBounds(196, 27, 284, 20);
    ExtractToFormat.setBounds(196, 66, 148, 20);
    ExtractToFormat.addRows({ QStringLiteral("ASS"), QStringLiteral("SRT"), QStringLiteral("SRT Without Styling Info"),
        QStringLiteral("DVD_SUBTITLE") });
    ExtractToFormat.setChangeHandler(
        [this] { Properties::subsExtractToFormat = Integer(ExtractToFormat.SelectedRowIndex()); });
    PushButton1.setBounds(358, 118, 122, 20);
    PushButton1.setCaption(QStringLiteral("Extract"));
    PushButton1.setChangeHandler([this] { PushButton1_Pressed(); });
    Label1.setBounds(20, 26, 164, 20);
    Label1.setText(QStringLiteral("Subtitles stream"));
    Label2.setBounds(20, 64, 164, 20);
    Label2.setText(QStringLiteral("Subtitle format"));
    PushButton2.setBounds(253, 118, 91, 20);
    PushButton2.setCaption(QStringLiteral("Cancel"));
    PushButton2.setChangeHandler([this] { PushButton2_Pressed(); });
    ProgressBar1.setBounds(29, 118, 203, 20);
    ProgressBar1.setVisible(false);
}

WindowExtractSubtitles::~WindowExtractSubtitles() = default;

void WindowExtractSubtitles::Event_Open()
{
    // A hand-edited preferences file may hold a row that does not exist.
    const qint64 row = Properties::subsExtractToFormat;
    ExtractToFormat.setSelectedRowIndex(row >= 0 && row <= 3 ? int(row) : 0);
}

QString WindowExtractSubtitles::extensionOf(int formatRow)
{
    switch (formatRow) {
    case 0:
        return QStringLiteral("ass");
    case 3:
        return QStringLiteral("sub");
    default:
        return QStringLiteral("srt");
    }
}

int WindowExtractSubtitles::streamNumber(const QString& entry)
{
    const int at = int(entry.indexOf(QLatin1String("0:")));
    const QString digits = at >= 0 ? entry.mid(at + 2, 2) : entry.mid(1, 2);
    return int(TextRules::integerValue(digits));
}

QString WindowExtractSubtitles::outputPathFor(const QString& chosenPath, int formatRow)
{
    const QString extension = QLatin1Char('.') + extensionOf(formatRow);
    if (chosenPath.endsWith(extension, Qt::CaseInsensitive))
        return chosenPath;
    return chosenPath + extension;
}

QString WindowExtractSubtitles::extractionArguments(
    const QString& entry, int formatRow, const QString& sourcePath, const QString& outputPath)
{
    if (isClosedCaptions(entry)) {
        // The lavfi movie source reads the captions that ride in the video
        // as its second output; the path is an option value of that graph.
        const QString graph = QStringLiteral("movie=") + FilterEscape::filePath(sourcePath) + QStringLiteral("[out+subcc]");
        return QStringLiteral(" -f lavfi -i ") + FilterEscape::argument(graph)
            + QStringLiteral("  -map 0:1 -vn -an -c:s ") + QStringList { "ass", "srt", "text" }.value(formatRow)
            + QStringLiteral(" -y ") + ShellWords::escape(outputPath);
    }
    return QStringLiteral(" -i ") + ShellWords::escape(sourcePath) + QStringLiteral(" -map 0:")
        + QString::number(streamNumber(entry)) + streamCodecPiece(formatRow) + ShellWords::escape(outputPath);
}

void WindowExtractSubtitles::PushButton1_Pressed()
{
    if (extracting())
        return;
    const QString entry = ListSubtitlesStreams.text();
    const int formatRow = ExtractToFormat.SelectedRowIndex();
    const bool captions = isClosedCaptions(entry);
    if (captions && formatRow == 3) {
        DialogService::message(QStringLiteral("Embedded Closed Captions cannot be extracted to DVD Subtitles."));
        return;
    }
    const qint64 index = Properties::selectedBatch;
    if (index < 0 || index >= Properties::batchList.size()) {
        closingSteps();
        return;
    }
    const QString source = Properties::batchList.at(index)->sourcePath.path();

    FileChooserRequest request;
    request.kind = FileChooserKind::SaveFile;
    request.title = QStringLiteral("Extract Subtitles");
    request.prompt = QStringLiteral("Prompt Text");
    request.initialFolder = Paths::desktopFolder();
    request.proposedName = QFileInfo(source).completeBaseName();
    const QStringList chosen = DialogService::current().chooseFiles(request);
    if (chosen.isEmpty() || chosen.first().isEmpty()) {
        closingSteps();
        return;
    }
    const QString output = outputPathFor(chosen.first(), formatRow);

    ProgressBar1.setEnabled(true);
    ProgressBar1.setVisible(true);
    PushButton1.setEnabled(false);
    PushButton2.setEnabled(false);

    Command command;
    command.program = Properties::FFmpegPath.path();
    command.arguments = extractionArguments(entry, formatRow, source, output);
    m_run = std::make_unique<LongRun>();
    m_run->start(
        [command](LongRun::Work& work) -> QString {
            Process process;
            if (command.program.isEmpty() || !process.start(command, Process::Output::Merged, Process::Input::None))
                return process.errorText();
            while (!process.waitForFinished(100)) {
                if (work.stopRequested()) {
                    process.stop();
                    break;
                }
            }
            return QString();
        },
        [this, captions, output](LongRun::Outcome, const QString&) { finishRun(captions, output); });
}

void WindowExtractSubtitles::finishRun(bool closedCaptions, const QString& outputPath)
{
    QFileInfo file(outputPath);
    if (!file.exists() || file.size() < 2) {
        if (file.exists())
            QFile::remove(outputPath);
        if (closedCaptions)
            DialogService::message(QStringLiteral("Error extracting Closed Capsion."));
        else
            DialogService::message(QStringLiteral("Error extracting subtitles.\n\nExtracting the embedded subtitle "
                                                  "format (probably image subtitles) is not supported by the current "
                                                  "FFmpeg file."));
    }
    closingSteps();
}

void WindowExtractSubtitles::closingSteps()
{
    ProgressBar1.setEnabled(false);
    ProgressBar1.setVisible(false);
    PushButton1.setEnabled(true);
    PushButton2.setEnabled(true);
    close();
}

void WindowExtractSubtitles::PushButton2_Pressed()
{
    if (extracting())
        return;
    close();
}
