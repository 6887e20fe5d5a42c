#include "forms/tools/MediaInfoImport.h"

#include "core/MediaInfoReport.h"
#include "core/MediaProbe.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/TerminalWindow.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "platform/Paths.h"
#include "platform/ShellWords.h"

#include <QFile>
#include <QImageReader>

namespace MediaInfoImport {

namespace {

    constexpr int kThumbnailSize = 280;

    // The file a path in shell form names.
    QString unescaped(const QString& shellPath)
    {
        const ShellWords::SplitResult split = ShellWords::split(shellPath);
        return split.ok() ? split.words.join(QLatin1Char(' ')) : shellPath;
    }

} // namespace

const QImage& noimageX1()
{
    static const QImage picture = [] {
        QImage loaded(Paths::resourcesFolder() + QStringLiteral("/noimageX1.png"));
        if (loaded.isNull()) {
            loaded = QImage(kThumbnailSize, kThumbnailSize * 3 / 4, QImage::Format_RGB32);
            loaded.fill(QColor(0x2b, 0x2b, 0x2b));
        }
        return loaded;
    }();
    return picture;
}

QImage thumbnail(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kThumbnailSize || size.height() > kThumbnailSize))
        reader.setScaledSize(size.scaled(kThumbnailSize, kThumbnailSize, Qt::KeepAspectRatio));
    QImage picture = reader.read();
    if (picture.isNull())
        return noimageX1();
    if (picture.width() > kThumbnailSize || picture.height() > kThumbnailSize)
        picture = picture.scaled(kThumbnailSize, kThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

bool ReadMediaFile1(const QString& shellPath, bool full)
{
    MediaProbe::writeMediaInfoLog(shellPath, full);
    if (!QFile::exists(MediaProbe::mediaInfoLogPath()))
        return true;
    QStringList lines;
    MediaProbe::readMediaInfoLog(lines);
    const MediaInfoReport::ImportFacts facts = MediaInfoReport::readImportFacts(lines);
    const QString path = unescaped(shellPath);
    const QImage picture = thumbnail(path);

    auto item = std::make_shared<batchObject>();
    Properties::batchList.append(item);
    item->sourcePath = FileRef(path);
    item->destinationPath = FileRef();
    item->status = batchObject::kStatusIdle;
    item->screenshot = QVariant::fromValue(picture);
    MediaInfoReport::storeImportFacts(*item, facts);
    item->EncodeContainer = Properties::CurrentEncodeContainer;
    item->EncodePreset = Properties::CurrentEncodepreset;
    item->EncodePresetName = Properties::CurrentEncodepresetName;
    item->EncodePresetLoadMethode = Properties::currentEncodeLoadMethode;
    item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
    item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());

    auto* terminal = new TerminalWindow();
    item->newTerminalWindows = ObjectRef::adopt(terminal);
    terminal->hide();

    Properties::selectedBatch = Properties::batchList.size() - 1;
    if (!facts.frameRate.isEmpty()) {
        auto video = std::make_shared<VideoObject>();
        video->streamID.clear();
        item->EncodeVideoStreamsObjects.push_back(video);
    }
    if (!facts.audioCodec.isEmpty())
        item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());

    Properties::dontChange = false;
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    main.populateBatchListbox();
    ListBox& thick = main.NSTableViewThick;
    const int row = thick.rowCount() == 1 ? thick.lastAddedRowIndex() : int(Properties::selectedBatch);
    thick.setSelectedRowIndex(row);
    main.ClickedRow = row;
    if (thick.rowCount() >= 1 && main.PagePanelMainWindow.panelIndex() != 0)
        main.FadeAndChangePanel(0);

    QFile::remove(MediaProbe::mediaInfoLogPath());
    return true;
}

} // namespace MediaInfoImport
