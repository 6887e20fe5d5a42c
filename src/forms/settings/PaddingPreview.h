#pragma once

// The padding page's preview: one frame of the selected item's source with
// the padding that the page's controls show, 380 pixels wide.
//
// Edits ask for a preview (request()); the preview is made once the edits
// have rested for 300 ms, by ffmpeg in a process of its own while the main
// thread goes on, one at a time: a request while one is being made makes
// one more afterwards, from the page as it then stands. The picture reaches
// the handler set with onPicture(), on the main thread; a failed run leaves
// the last picture as it was and is not reported. The preview reads the
// item's source and the page's settings only; it never touches what the
// command-line compilers hold.

#include "forms/kit/Timer.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

class batchObject;

class PaddingPreview {
public:
    // What the padding page shows: its check boxes and border widths.
    struct Settings {
        bool autoTo16By9 = false;
        bool autoTo4By3 = false;
        bool custom = false;
        bool keepAspectRatio = false;
        bool rescale = false;
        qint64 top = 0;
        qint64 left = 0;
        qint64 right = 0;
        qint64 bottom = 0;
    };

    static constexpr int kDelayMs = 300;
    static constexpr int kWidth = 380;

    PaddingPreview();
    ~PaddingPreview();

    // The ffmpeg arguments that write the preview of `item` with `settings`
    // as a PNG to standard output; empty when the item has no source.
    static QString arguments(const batchObject& item, const Settings& settings);

    // Where a request reads the item and the page when its time comes: the
    // selected item's arguments, or an empty text when there is nothing to
    // preview.
    void setSource(std::function<QString()> arguments) { m_source = std::move(arguments); }
    void onPicture(std::function<void(const QImage&)> handler) { m_onPicture = std::move(handler); }

    void request();
    // Whether a preview is waiting for its time or being made.
    bool busy() const { return m_delay.RunMode() != TimerMode::Off || m_running; }
    // How many previews were started (ffmpeg runs).
    int runs() const { return m_runs; }

private:
    void start();
    void finished(const QImage& picture);

    Timer m_delay { nullptr, QStringLiteral("PaddingPreviewDelay"), kDelayMs, TimerMode::Off };
    QObject m_context; // owns the running process
    std::function<QString()> m_source;
    std::function<void(const QImage&)> m_onPicture;
    bool m_running = false;
    bool m_again = false;
    int m_runs = 0;
};
