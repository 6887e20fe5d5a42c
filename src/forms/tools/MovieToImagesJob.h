#pragma once

// Exporting a batch item's frames as numbered image files: the options the
// movie-to-images window's settings give, the names of the files, and the
// job that runs ffmpeg beside the batch (not queued, not counted among the
// running items) and follows it from a 500 ms timer on the main thread.

#include "forms/kit/LongRun.h"
#include "forms/kit/Timer.h"
#include "model/FieldTypes.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class batchObject;
class WindowMTI;

namespace MTIEncodeFunctions {

// The window's settings at the press of "Extract".
struct ExportSettings {
    int resolutionRow = 0; // 0 "Original"
    QString width;
    QString height;
    int framesRow = 0; // "Every Frame" … "Scene Select"
    QString framesText; // the frames/seconds/percentage field
    int formatRow = 0;
    QString formatCaption = QStringLiteral("PNG");
    QString numbering = QStringLiteral("%06d");
    bool exportToFolder = false;
};
ExportSettings settingsOf(const WindowMTI& window);

// The ffmpeg options between the input and the output pattern; it begins with
// a blank and ends with " -f image2 -y ".
QString optionsText(const ExportSettings& settings);
// "." and the first four characters of the format's caption, trimmed:
// ".PNG", ".TIFF", ".TGA".
QString imageExtension(const QString& formatCaption);

// Seconds of a time text: "00:01:30.50" gives 90.5, "75" gives 75, "N/A" 0.
double TimeToMinutes(const QString& text);
// Whole seconds of a time text; the hours are read whole ("100:00:00" is
// 360000).
qint64 TimeToSeconds(const QString& text);
// The stretch the progress counts: the trimmed length, else the duration
// less the trimming start, else the duration. The export itself is never
// trimmed.
qint64 progressMaximum(const QString& playTime, const QString& trimStart, const QString& trimLength);
// The time of the first "time=" in a piece of ffmpeg's output.
std::optional<double> firstTime(const QString& chunk);

// The name the export's images are derived from: the source's name with the
// item's extension, in the item's destination folder (or beside the source),
// made unique with _0 … _100 against that name alone.
FileRef createImageOutputFile(const batchObject& item, bool sameFolderAsSource);
// The image files' pattern for ffmpeg, shell-escaped: the target's path
// without its extension, "-", the numbering and the image extension. A '%'
// of the path is written "%%", so ffmpeg's sequence numbering does not take
// it for its own.
QString outputPattern(const QString& targetPath, const QString& numbering, const QString& imageExtension);

// Starts an export of item `index` with the window's settings.
void MTIstartEncoding(qint64 index);

} // namespace MTIEncodeFunctions

// One export job, held by its item (MTIEngine).
class MTIMainEngine : public QObject {
    Q_OBJECT

public:
    MTIMainEngine();
    ~MTIMainEngine() override;

    qint64 batchNumber = -1;

    // Names the output, starts the worker and the poll timer, and puts the
    // window into its running state.
    void Initialize(const MTIEncodeFunctions::ExportSettings& settings);
    // One tick of the poll timer: the progress, and the end of the job.
    void TimerAction();

    bool running() const { return bool(ffmpeg); }

private:
    std::weak_ptr<batchObject> m_item;
    std::unique_ptr<LongRun> ffmpeg;
    std::unique_ptr<Timer> mTimer;
};
