#include "platform/QuietFailures.h"

#include <QSet>
#include <QtGlobal>

namespace QuietFailures {

namespace {

    Sink& sink()
    {
        static Sink current;
        return current;
    }

    QSet<QString>& reported()
    {
        static QSet<QString> services;
        return services;
    }

} // namespace

void setSink(Sink replacement) { sink() = std::move(replacement); }

void report(const QString& message)
{
    if (sink())
        sink()(message);
    else
        qInfo("%s", qPrintable(message));
}

void reportOnce(const QString& service, const QString& message)
{
    if (reported().contains(service))
        return;
    reported().insert(service);
    report(message);
}

} // namespace QuietFailures
