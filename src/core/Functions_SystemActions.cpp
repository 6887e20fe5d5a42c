// Actions on the system outside the program.

#include "core/Functions.h"

#include "core/Preferences.h"
#include "platform/CheckThread.h"
#include "platform/OutsidePlayers.h"
#include "platform/PropsandMethods.h"
#include "platform/SystemActions.h"

#include <QCoreApplication>

namespace Functions {

void Go_Shut_Down() { SystemActions::current().powerOff(); }

void Go_To_Sleep() { SystemActions::current().suspend(); }

bool Quit_QTPlayer()
{
    OutsidePlayers::quitFirst();
    return true; // also when no player was running: the preview counts as stopped
}

void RevealInFinder(const FileRef& file)
{
    if (file.exists())
        SystemActions::current().reveal(file.path());
}

void RevealNotification(const QString& path) { RevealInFinder(FileRef(path)); }

void CheckUpdate(bool verbose)
{
    auto* check = new PropsandMethods::CheckThread;
    PropsandMethods::SilentCheck = verbose;
    check->url = Preferences::shared().PrefUpdateFeedAddress;
    QObject::connect(check, &PropsandMethods::CheckThread::feedReceived, QCoreApplication::instance(),
        [](const QByteArray& feed) {
            if (PropsandMethods::FeedReceiver)
                PropsandMethods::FeedReceiver(feed);
        });
    check->Start();
}

} // namespace Functions
