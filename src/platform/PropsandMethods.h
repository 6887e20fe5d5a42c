#pragma once

// State of the update check shared by the code that starts a check and the
// code that reads the feed.

#include <QByteArray>
#include <QString>

#include <functional>

namespace PropsandMethods {

// True for a check that tells the user every outcome ("You're up-to-date!",
// errors), false for a quiet one that speaks only of a newer version. The
// latest started check sets it.
inline bool SilentCheck = false;

// The values of the feed the last check brought: the release-notes page,
// the update file and its MD5 digest (hexadecimal), and how often an offer
// may be skipped.
inline QString releaseurl;
inline QString updatefileurl;
inline QString updatefilecheck;
inline qint64 skipupdateMax = 1;
// How often the user has skipped an offer (the skip file's count).
inline qint64 skipupdateCounter = 0;

// Where a check hands the feed it received (main thread); none: dropped.
inline std::function<void(const QByteArray& feed)> FeedReceiver;

} // namespace PropsandMethods
