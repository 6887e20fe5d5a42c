#pragma once

// The views of the update window (forms/WindowSparkleShowUpdate) and the
// download window (forms/WindowSparkleDownloading). Neither has a close
// button, and Escape presses nothing; Return presses "Install Update". The
// release notes are drawn as rich text that loads nothing: no picture, style
// sheet or page, local or remote, and links are not followed.

#include <QTextBrowser>

class FormWindow;
class QWidget;

namespace UpdateWindowViews {

// The release-notes viewer: every resource the text names is refused.
class ReleaseNotesBrowser : public QTextBrowser {
public:
    explicit ReleaseNotesBrowser(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
    // How many resources the text asked for (all refused).
    int refused() const { return m_refused; }

private:
    int m_refused = 0;
};

QWidget* makeShowUpdate(FormWindow& form);
QWidget* makeDownloading(FormWindow& form);
void registerViews();

} // namespace UpdateWindowViews
