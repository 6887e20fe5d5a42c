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

// The web address of the update feed. Empty by default: no check is made.
inline QString UpdateFeedAddress;

// Where a check hands the feed it received (main thread); none: dropped.
inline std::function<void(const QByteArray& feed)> FeedReceiver;

} // namespace PropsandMethods
