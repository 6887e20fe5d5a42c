#include "core/UnattendedRun.h"

#include "core/ApplicationLog.h"
#include "platform/Notifications.h"

namespace UnattendedRun {

namespace {

    struct State {
        bool active = false;
        QStringList failures;
        int exitStatus = 0;
    };
    State& state()
    {
        static State current;
        return current;
    }

} // namespace

void begin()
{
    if (!state().active)
        state().failures.clear();
    state().active = true;
}

bool active() { return state().active; }

void noteFailure(const QString& what, const QString& reason)
{
    ApplicationLog::addEntry(QStringLiteral("Not converted : ") + what + QStringLiteral(" --- ")
        + (reason.isEmpty() ? QStringLiteral("no reason was given") : reason));
    if (!state().failures.contains(what))
        state().failures << what;
}

QStringList failures() { return state().failures; }

bool finish()
{
    State& s = state();
    s.active = false;
    if (s.failures.isEmpty())
        return false;
    s.exitStatus = 1;
    ApplicationLog::Log_Save();
    Notifications::instance().post(QStringLiteral("Kivoset"),
        (s.failures.size() == 1 ? QStringLiteral("Not converted: ") : QStringLiteral("%1 files not converted: ")
                                                                          .arg(s.failures.size()))
            + s.failures.join(QStringLiteral(", ")));
    s.failures.clear();
    return true;
}

int exitStatus() { return state().exitStatus; }

void reset() { state() = State(); }

} // namespace UnattendedRun
