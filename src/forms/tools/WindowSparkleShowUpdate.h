#pragma once

// The update window: a newer version of the program is offered with its
// release notes. "Install Update" hands over to the download window; "Skip"
// (shown while the feed allows more skips) raises the skip count and writes
// it to the skip file. The window has no close button; Return presses
// "Install Update".
//
// The release notes are fetched by the window itself from the feed's
// release-notes address (HTTPS, or HTTP to this machine) with a 5-second
// time-out, following a redirect only to such an address. Whatever page
// answers, also with an HTTP error status, is shown as limited rich text
// (UpdateCheck::releaseNotesHtml): nothing in it runs or loads anything. A
// request without an answer ends with "Could not connect with the update
// server." and closes both update windows.
//
// One shared instance; every offer starts it afresh. Main thread.

#include "forms/kit/Canvas.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/PushButton.h"

#include <QPointer>

class QNetworkReply;

class WindowSparkleShowUpdate : public FormWindow {
public:
    WindowSparkleShowUpdate();
    ~WindowSparkleShowUpdate() override;

    static constexpr int kWidth = 600;
    static constexpr int kHeight = 370;
    static constexpr int kMaxWidth = 1200;
    static constexpr int kMaxHeight = 800;
    static constexpr int kNotesTimeoutMs = 5000;

    // The application's icon (the view paints it).
    Canvas CanvasAppIcon { this, QStringLiteral("CanvasAppIcon") };
    // "A new version of Kivoset is available!"
    Label LabelStatus { this, QStringLiteral("LabelStatus") };
    // The offered and the running version, and the question.
    Label LabelStatus1 { this, QStringLiteral("LabelStatus1") };
    Label Label1 { this, QStringLiteral("Label1") }; // "Release Notes:"
    // The release notes as limited rich text; empty while they load.
    Label HTMLViewerUpdateInfo { this, QStringLiteral("HTMLViewerUpdateInfo") };
    PushButton ButtonSkipUpdate { this, QStringLiteral("ButtonSkipUpdate") }; // "Skip"
    PushButton ButtonDownload { this, QStringLiteral("ButtonDownload") }; // "Install Update", the default

    // Shows the offer of `version` to a program of version `running`: Skip
    // while PropsandMethods::skipupdateMax is at least skipupdateCounter, the
    // release notes asked for at PropsandMethods::releaseurl. An open window
    // is reused.
    void offer(const QString& version, const QString& running);

    // Whether the release notes are still on their way.
    bool loadingNotes() const { return !m_notes.isNull(); }

    void WebConnection_ContentReceived(const QByteArray& content, const QString& contentType);
    void WebConnection_Error();
    void ButtonDownload_Pressed();
    void ButtonSkipUpdate_Pressed();
    // Writes PropsandMethods::skipupdateCounter to the skip file.
    static void saveSparkle();

protected:
    bool closeRequested(bool appQuitting) override;

private:
    void requestNotes();
    void stopNotes();

    QPointer<QNetworkReply> m_notes;
};
