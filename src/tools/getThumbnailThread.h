#pragma once

// The worker that grabs one picture of a source for its batch item: ffmpeg
// picks a representative frame (its thumbnail filter), applies the sample
// aspect, scales it to 300 pixels wide when it is wider than high, else to
// 216 high (the other side following, cut down to an even number), and
// writes it as a BMP image to its standard output, which the worker reads.
//
// ffmpeg runs at a lower priority than encodes (nice 10). The worker also
// keeps the picture encoded as JPEG, the compact form an item keeps it in.
//
// The worker knows only the ffmpeg program and the source file; the item is
// held by its MainEngineThumbnail, which stores the picture when the worker
// has ended. A worker asked to stop (requestInterruption) stops ffmpeg at
// its next look, at most 200 ms later.

#include <QImage>
#include <QMutex>
#include <QString>
#include <QThread>

class getThumbnailThread : public QThread {
    Q_OBJECT
public:
    getThumbnailThread(QString ffmpegPath, QString sourcePath, QObject* parent = nullptr);

    // The command line after the program, as it is run.
    static QString commandLine(const QString& sourcePath);

    // The decoded frame once the thread has ended; a null picture when
    // ffmpeg gave none that could be decoded.
    QImage picture() const;
    // The same picture as JPEG bytes; empty when there is none.
    QByteArray encodedPicture() const;

protected:
    void run() override;

private:
    const QString m_ffmpegPath;
    const QString m_sourcePath;
    mutable QMutex m_lock;
    QImage m_picture;
    QByteArray m_encoded;
};
