#include "platform/OutsidePlayers.h"

#include <QFileInfo>
#include <QList>
#include <QStandardPaths>

#include <signal.h>

namespace OutsidePlayers {

namespace {

    QList<std::weak_ptr<Process>>& players()
    {
        static QList<std::weak_ptr<Process>> list;
        return list;
    }

} // namespace

QString programPath(const QString& chosen, QStringView name)
{
    const QString path = chosen.isEmpty() ? QStandardPaths::findExecutable(name.toString()) : chosen;
    const QFileInfo program(path);
    return !path.isEmpty() && program.isFile() && program.isExecutable() ? program.absoluteFilePath() : QString();
}

void add(const std::shared_ptr<Process>& player)
{
    if (player)
        players().append(player);
}

bool quitFirst()
{
    auto& list = players();
    // Players that ended or were let go are forgotten on the way.
    for (auto it = list.begin(); it != list.end();) {
        const std::shared_ptr<Process> player = it->lock();
        if (!player || !player->isRunning()) {
            it = list.erase(it);
            continue;
        }
        // The process keeps its ended programs as zombies while it exists, so
        // the group number cannot belong to anybody else here.
        const qint64 group = player->processGroup();
        if (group > 0) {
            ::kill(-pid_t(group), SIGTERM);
            ::kill(-pid_t(group), SIGCONT); // a paused player must be able to act on it
        }
        return true;
    }
    return false;
}

} // namespace OutsidePlayers
