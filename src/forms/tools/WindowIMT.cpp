#include "forms/tools/WindowIMT.h"

#include "core/Preferences.h"
#include "core/TextRules.h"
#include "core/TimeTexts.h"
#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "forms/tools/JoinOutputs.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/ShellWords.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace {

// The frame rate as plain decimal text: 25.000 gives "25", 29.97 "29.97".
QString rateText(double rate) { return TextRules::numberText(rate); }

} // namespace

WindowIMT::WindowIMT()
    : FormWindow(QStringLiteral("WindowIMT"))
{
    setTitle(QStringLiteral("Images to Movie"));
    ResizeWindow(746, 278);
    Label7.setText(QStringLiteral("Create Movie from Image files"));
    Label3.setText(QStringLiteral("Start Image"));
    Label4.setText(QStringLiteral("End Image"));
    Label6.setText(QStringLiteral("Frames Per Second"));
    Label5.setText(QStringLiteral("Movie Length"));
    Label2.setText(QStringLiteral("Image Time"));
    ImageSourceStart.setMask(QStringLiteral("########"));
    ImageSourceEnd.setMask(QStringLiteral("#########"));
    QStringList rates;
    for (int fps = 1; fps <= 30; ++fps)
        rates << QString::number(fps);
    ImageSourceFPS.setRows(rates);
    ImageSourceLength.setRows({ QStringLiteral("Default"), QStringLiteral("0.5 seconds"), QStringLiteral("1 second"),
        QStringLiteral("2 seconds"), QStringLiteral("3 seconds"), QStringLiteral("4 seconds"),
        QStringLiteral("5 seconds"), QStringLiteral("10 seconds"), QStringLiteral("20 seconds"),
        QStringLiteral("30 seconds"), QStringLiteral("60 seconds") });
    ImageSourceFrameDuration.setRows({ QStringLiteral("Default"), QStringLiteral("0.5 seconds"),
        QStringLiteral("1 second"), QStringLiteral("2 seconds"), QStringLiteral("3 seconds"),
        QStringLiteral("4 seconds"), QStringLiteral("5 seconds") });
    ImageSourceLoop.setCaption(QStringLiteral("Loop Images"));
    ImageSourceTransparancy.setCaption(QStringLiteral("Use transparency (webm and Prores)"));
    QStringList patterns;
    for (int digits = 1; digits <= 20; ++digits)
        patterns << QStringLiteral("%") + (digits <= 9 ? QStringLiteral("0") : QString()) + QString::number(digits)
                + QStringLiteral("d");
    ImageSourceCounterFormat.setRows(patterns);
    ImageSourceCounterFormat.setVisible(false);
    imageStartButton1.setCaption(QStringLiteral("Cancel"));
    imageStartButton.setCaption(QStringLiteral("Start"));
    reset();
    // The handlers come after the first values, so making the window
    // changes no item.
    imageStartButton.setChangeHandler([this] { imageStartButton_Pressed(); });
    imageStartButton1.setChangeHandler([this] { imageStartButton1_Pressed(); });
    ImageSourceFPS.setChangeHandler([this] { ImageSourceFPS_Change(); });
}

// Every opening begins with the window's first values (the window is made
// anew each time in the program this follows).
void WindowIMT::reset()
{
    ImageSourceFPS.setSelectedRowIndex(24); // "25"
    ImageSourceLength.setSelectedRowIndex(0);
    ImageSourceFrameDuration.setSelectedRowIndex(0);
    ImageSourceLoop.setValue(false);
    ImageSourceTransparancy.setValue(false);
    ImageSourceStart.setText(QString());
    ImageSourceEnd.setText(QString());
}

QString WindowIMT::getNumberSequence(const QString& fileName)
{
    static const QRegularExpression digits(QStringLiteral("\\d++\\."));
    const QRegularExpressionMatch match = digits.match(fileName);
    if (!match.hasMatch())
        return QStringLiteral("NA");
    QString text = match.captured(0);
    text.chop(1);
    return text;
}

bool WindowIMT::ScanImageSequenceForFolder(const FileRef& image)
{
    const BatchItem item = target.lock();
    if (image.isAbsent() || !item)
        return false;
    const QFileInfo chosen(image.path());
    const QString extension = chosen.suffix();
    const QFileInfoList entries = QDir(chosen.absolutePath())
                                      .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (entries.isEmpty()) {
        DialogService::message(QStringLiteral("No files found."));
        return false;
    }
    struct Member {
        qint64 number;
        QString text;
    };
    std::vector<Member> members;
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (name.startsWith(u'.') || entry.isDir() || entry.suffix().compare(extension, Qt::CaseInsensitive) != 0)
            continue;
        const QString text = getNumberSequence(name);
        members.push_back({ TextRules::truncated(TextRules::numberValue(text)), text });
    }
    // No member (the image has gone, or its own name is hidden): the item
    // keeps what it held.
    if (members.empty())
        return false;
    std::stable_sort(
        members.begin(), members.end(), [](const Member& a, const Member& b) { return a.number < b.number; });
    item->ITMImportFirstImageNumber = members.front().text;
    item->ITMImportLastImageNumber = members.back().text;
    if (item->ITMImportLastImageNumber == u"NA")
        DialogService::message(QStringLiteral("No sequencial files found.\n\nMake sure file names are sequantional "
                                              "number.\nFor example image00001.jpg, image00002.jpg,.."));
    return false;
}

QString WindowIMT::SecondsToTime(double seconds) { return TimeTexts::SecondsToTime(seconds); }

QString WindowIMT::suggestedName(const QString& sourceName)
{
    return JoinOutputs::suggestedName(sourceName, QStringLiteral("-movie"));
}

void WindowIMT::initialise()
{
    const BatchItem item = Functions::selectedItem();
    if (!item)
        return;
    target = item;
    reset();
    ScanImageSequenceForFolder(item->sourcePath);
    ImageSourceStart.setText(item->ITMImportFirstImageNumber);
    ImageSourceEnd.setText(item->ITMImportLastImageNumber);
    const int digits = int(item->ITMImportFirstImageNumber.size());
    // A first number longer than the patterns go keeps the longest one.
    ImageSourceCounterFormat.setSelectedRowIndex(std::clamp(digits, 1, 20) - 1);

    const VideoObject* video = item->EncodeVideoStreamsObjects.empty() ? nullptr
                                                                        : item->EncodeVideoStreamsObjects.front().get();
    const double rate = video ? TextRules::numberValue(video->fps) : 0;
    // Setting the text runs its handling, as a user's choice does.
    ImageSourceFPS.setText(rate > 0 ? rateText(rate) : QStringLiteral("25"));
    if (video && video->PixelFormat.contains(u'a', Qt::CaseInsensitive))
        ImageSourceTransparancy.setValue(true);

    const QFileInfo source(item->sourcePath.path());
    QString path;
    // No series known (the last number "NA", or no scan found one): the
    // chosen image alone.
    if (TextRules::equals(item->ITMImportLastImageNumber, u"NA") || item->ITMImportFirstImageNumber.isEmpty()) {
        path = source.absoluteFilePath();
    } else {
        QString prefix = source.completeBaseName();
        prefix.chop(std::min<qsizetype>(prefix.size(), item->ITMImportFirstImageNumber.size()));
        path = source.absolutePath() + u'/' + prefix + ImageSourceCounterFormat.text() + u'.'
            + source.suffix().toLower();
    }
    item->ITMInputFileForITM = ShellWords::doubleQuoted(path);
    show();
}

void WindowIMT::ImageSourceFPS_Change()
{
    const BatchItem item = target.lock();
    if (!item || item->EncodeVideoStreamsObjects.empty() || !item->EncodeVideoStreamsObjects.front())
        return;
    item->EncodeVideoStreamsObjects.front()->fps = rateText(TextRules::numberValue(ImageSourceFPS.text()));
}

void WindowIMT::imageStartButton1_Pressed()
{
    Properties::isMakeISOorMerging = false;
    close();
}

void WindowIMT::imageStartButton_Pressed()
{
    const BatchItem item = target.lock();
    if (!item)
        return;
    const qint64 index = Properties::batchList.indexOf(item);
    if (index < 0)
        return;
    Properties::isMakeISOorMerging = true;
    const QString suggestion = suggestedName(item->sourcePath.name());
    FileRef output;
    if (Preferences::shared().PrefAskForFileName) {
        FileChooserRequest request;
        request.kind = FileChooserKind::SaveFile;
        request.message = QStringLiteral("Choose a file name.");
        request.proposedName = suggestion;
        request.initialFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        request.title = QStringLiteral("Image to Movie");
        const QString chosen = DialogService::chooseFile(request);
        if (chosen.isEmpty())
            return;
        output = FileRef(JoinOutputs::withExtension(chosen, item->EncodeFileExtension));
    } else {
        output = FileRef(QDir(Properties::OutputPath.path())
                             .filePath(suggestion + QStringLiteral("-move") + item->EncodeFileExtension));
    }
    item->outputFile = output;
    item->Suffix.clear();
    item->Prefix.clear();
    item->ITMImageSourceTransparancy = ImageSourceTransparancy.value();
    item->ITMImageSourceLoop = ImageSourceLoop.value();
    item->ITMImageSourceFrameDuration = ImageSourceFrameDuration.text();
    item->ITMImageSourceLength = ImageSourceLength.text();
    item->ITMImageSourceStart = ImageSourceStart.text();
    item->ITMImageSourceEnd = ImageSourceEnd.text();
    item->ITM = true;
    const qint64 count = TextRules::truncated(
        TextRules::numberValue(ImageSourceEnd.text()) - TextRules::numberValue(ImageSourceStart.text()));
    const double rate = TextRules::numberValue(ImageSourceFPS.text());
    item->PlayTime = SecondsToTime(rate > 0 ? double(TextRules::truncated(double(count) / rate)) : 0);

    if (startImagesToMovie)
        startImagesToMovie(index);
    Properties::isMakeISOorMerging = false;
    // A start the user took back in the command-line editor leaves the
    // window ready for another try.
    if (item->currentStatus() == batchObject::kStatusIdle)
        return;
    close();
}
