#pragma once

// The download window: fetches the update file that the update window hands
// over, shows how much has arrived ("1.0 MB of 9.5 MB", a megabyte being
// 1024 × 1024 bytes, and the bar), and checks the MD5 digest of what arrived
// against the feed's (PropsandMethods::updatefilecheck, letter case ignored).
//
// The file is written under its name in the program's temporary folder only
// once its digest matches: it is kept without the run bit and revealed in
// the file manager, the skip file is removed, and the program never opens or
// runs it. A file whose digest differs is not kept ("An error occurred while
// extracting the update. ..."), nor is a part of one after a failed transfer
// ("An error occurred while installing the update.") or Cancel. The address
// must be HTTPS (or HTTP to this machine) and the feed must give a digest;
// otherwise nothing is downloaded and the release-notes page is opened in
// the web browser instead. Redirects are not followed: an answer of any
// HTTP status is judged by its digest.
//
// One shared instance; every download starts it afresh. Main thread.

#include "forms/kit/Canvas.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/ProgressBar.h"
#include "forms/kit/PushButton.h"

#include <QCryptographicHash>
#include <QPointer>

#include <memory>

class QNetworkReply;
class QSaveFile;

class WindowSparkleDownloading : public FormWindow {
public:
    WindowSparkleDownloading();
    ~WindowSparkleDownloading() override;

    static constexpr int kWidth = 416;
    static constexpr int kHeight = 119;
    // Without a byte for this long the transfer fails.
    static constexpr int kTimeoutMs = 60000;

    Canvas CanvasAppIcon { this, QStringLiteral("CanvasAppIcon") };
    Label Label2 { this, QStringLiteral("Label2") }; // "Downloading update..."
    // 0 to 100; a maximum of 0 while the server gives no total size.
    ProgressBar DownloadProgress { this, QStringLiteral("DownloadProgress"), 100 };
    Label lblStatus { this, QStringLiteral("lblStatus") }; // megabytes received of the total
    PushButton ButtonCancel { this, QStringLiteral("ButtonCancel") };

    // The file that receives the download, in the temporary folder.
    QString updateDownloadFile;

    // Starts downloading `address`; returns at once.
    void Download(const QString& address);
    bool downloading() const { return !m_reply.isNull(); }

    void FileDownloader_ReceivingProgressed(qint64 received, qint64 total);
    void FileDownloader_FileReceived();
    void FileDownloader_Error();
    void ButtonCancel_Pressed();
    // Keeps the verified file for the user: the skip file goes, the file is
    // revealed.
    void launchUpdateFile(const QString& path);

    // "R MB of T MB" with one decimal, a megabyte being 1024 × 1024 bytes;
    // "R MB" without a total.
    static QString progressText(qint64 received, qint64 total);
    // The name the download gets: what follows the address's last slash,
    // "KivosetUpdate" when that is empty or begins with a dot.
    static QString fileNameFor(const QString& address);

protected:
    bool closeRequested(bool appQuitting) override;

private:
    void stop();
    void closeOfferWindow();

    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
    QCryptographicHash m_digest { QCryptographicHash::Md5 };
    bool m_writeFailed = false;
};
