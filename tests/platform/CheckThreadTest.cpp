#include "platform/CheckThread.h"

#include "support/HttpStub.h"
#include "support/TestSupport.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    bool ended = false;
    QList<QByteArray> feeds;
};

// Starts one check of `url` and waits until its thread has ended.
Outcome runCheck(const QString& url)
{
    Outcome outcome;
    auto* check = new PropsandMethods::CheckThread;
    check->url = url;
    QObject::connect(check, &PropsandMethods::CheckThread::feedReceived,
        [&outcome](const QByteArray& feed) { outcome.feeds << feed; });
    QPointer<PropsandMethods::CheckThread> alive(check);
    check->Start();
    // The check deletes itself once its thread has ended.
    outcome.ended = TestSupport::waitFor([&] { return alive.isNull(); }, 15000);
    return outcome;
}

TEST(CheckThread, FetchesTheFeedWhenTheServerAnswers)
{
    TestSupport::HttpStub server(true, "<rss><version>9.9.9</version></rss>");
    const Outcome outcome = runCheck(server.url(QStringLiteral("/updates/feed.xml?channel=1")));
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(server.requests, QStringList({ "HEAD /", "GET /updates/feed.xml?channel=1" }));
    EXPECT_EQ(outcome.feeds, QList<QByteArray> { "<rss><version>9.9.9</version></rss>" });
}

TEST(CheckThread, EndsQuietlyWithoutAddressOrAnswer)
{
    struct Case {
        const char* name;
        bool haveServer;
        const char* url;
    };
    TestSupport::HttpStub silent(false);
    const Case cases[] = {
        { "empty address", false, "" },
        { "not a web address", false, "feed.xml" },
        { "server that never answers", true, nullptr },
        { "nothing listening", false, "http://127.0.0.1:9/feed.xml" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString url = c.url ? QString::fromLatin1(c.url) : silent.url(QStringLiteral("/feed.xml"));
        const Outcome outcome = runCheck(url);
        EXPECT_TRUE(outcome.ended);
        EXPECT_TRUE(outcome.feeds.isEmpty());
    }
    // The silent server heard the header request and nothing after it.
    EXPECT_EQ(silent.requests, QStringList { "HEAD /" });
}

} // namespace
