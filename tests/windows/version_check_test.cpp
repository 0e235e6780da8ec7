/*
 * Tests the web version check against a loopback HTTP server that records the head of each request
 * and answers with a set body, a whole raw response, or nothing at all. The fixture points the
 * settings at that server and replaces the confirm and open-URL dialogs with lambdas that record
 * each question and address. Each test sets the server's answer and starts a check through
 * CheckAndWait, which waits first for the request to arrive and then for Pending to reach zero.
 * Each test then inspects what was sent, asked or opened. The last test uses the main-window
 * fixture to show that a silent server holds up neither navigation nor closing.
 */
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWidget>

#include "app/version.h"
#include "tests/windows/main_window_fixture.h"
#include "windows/web_version_check.h"

namespace rw::test {
namespace {

// An HTTP server on the loopback interface. It keeps the head of every request (request line
// and headers) and answers each with Body, or, while Silent, never.
class TLoopbackServer {
public:
    TLoopbackServer()
    {
        // No port is given, so the system picks a free one; Address reads it back with serverPort.
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // One newConnection signal can stand for several connections, so the loop drains them
            // all. Each readyRead connection uses the socket as its context, so it goes away with
            // the socket.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(*socket); });
        });
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }
    bool WaitForRequests(std::size_t count)
    {
        // qWaitFor runs the event loop while it polls, which is what lets Read run. It returns
        // false after 5000 ms.
        return QTest::qWaitFor([&] { return Requests.size() >= count; }, 5000);
    }
    QByteArray RequestLine(std::size_t index) const { return Requests.at(index).left(Requests.at(index).indexOf("\r\n")); }
    QByteArray Header(std::size_t index, const QByteArray& name) const
    {
        // Splitting on '\n' leaves each line's '\r', which trimmed removes. Names match
        // case-sensitively, and "(none)" makes a missing header fail the comparison readably.
        for (const QByteArray& line : Requests.at(index).split('\n'))
            if (line.startsWith(name + ": "))
                return line.mid(name.size() + 2).trimmed();
        return "(none)";
    }

    QByteArray Body;
    // A whole response of its own in place of the plain answer with Body.
    QByteArray Response;
    bool Silent = false;
    std::vector<QByteArray> Requests;

private:
    void Read(QTcpSocket& socket)
    {
        // Bytes are collected per socket because a head can arrive split over several readyRead
        // calls.
        QByteArray& head = heads_[&socket];
        head += socket.readAll();
        // Only the head up to the blank line is kept; it is stored without the final CRLF CRLF.
        const qsizetype end = head.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Requests.push_back(head.left(end));
        if (Silent)
            return;
        socket.write(!Response.isEmpty() ? Response
                                         : "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                                               QByteArray::number(Body.size()) + "\r\n\r\n" + Body);
        // disconnectFromHost closes only after the written bytes have gone out, so together with
        // "Connection: close" the client sees the end of the answer.
        socket.disconnectFromHost();
    }

    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> heads_;
};

// A checker with its own window and dialogs, the questions it asks and the pages it opens.
class VersionCheckTest : public testing::Test {
protected:
    VersionCheckTest()
    {
        // server is declared before settings, and check is declared after settings, window and
        // dialogs, so each is built before it is used here.
        settings.VersionCheckServer = server.Address();
        settings.HomePage = "http://home.example/download";
        // confirmAnswer is read when the question is asked, so a test can change it between
        // checks.
        dialogs.Confirm = [this](QWidget&, const QString& question) {
            questions.push_back(question);
            return confirmAnswer;
        };
        dialogs.OpenUrl = [this](const QUrl& address) { opened.push_back(address); };
    }
    // Starts a check and waits until its answer has been handled.
    void CheckAndWait(const std::string& name = "Meadow", const std::string& author = "Roomwright")
    {
        // Counting from the current total lets the helper be called several times in one test.
        const std::size_t before = server.Requests.size();
        check.StartVersionCheck(name, author);
        ASSERT_TRUE(server.WaitForRequests(before + 1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return check.Pending() == 0; }, 5000));
    }

    TLoopbackServer server;
    TTempFolder folder;
    TSettings settings{folder / "Roomwright.ini", [](const std::string&) {}};
    QWidget window;
    TMainWindowDialogs dialogs;
    TWebVersionCheck check{settings, window, dialogs};
    bool confirmAnswer = false;
    std::vector<QString> questions;
    std::vector<QUrl> opened;
};

TEST_F(VersionCheckTest, SendsThePathTheQueryAndTheUserAgent)
{
    const std::string own = OwnVersionText();
    const struct {
        bool Stats;
        std::string Query;
        std::string UserAgent;
    } cases[] = {
        // Without statistics first: after an answer, only checks with statistics go out.
        {false, "level_name=&author_name=&version=", "Roomwright"},
        // Qt's URLs hold an encoded unreserved character decoded, so %7E goes out as the same "~".
        {true, "level_name=Cave+%26+Sky+~%E9&author_name=Level+Maker+7&version=" + own, "Roomwright" + own},
    };
    server.Body = "0.0.0.0";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        settings.AllowWebStats = cases[i].Stats;
        // The name shows each encoding at once: '&' goes out as %26, spaces as '+', and byte \xE9
        // as %E9.
        CheckAndWait("Cave & Sky ~\xE9", "Level Maker 7");
        // Each case sends exactly one request, so request i belongs to case i.
        EXPECT_EQ(server.RequestLine(i).toStdString(), "GET /Roomwright/version_check.php?" + cases[i].Query + " HTTP/1.1");
        EXPECT_EQ(server.Header(i, "User-Agent").toStdString(), cases[i].UserAgent);
    }
}

TEST_F(VersionCheckTest, AsksOnlyForANewerVersionWithTheAnswerCutAsReceived)
{
    // The prefix is 10 bytes, so the answer is exactly 10000 bytes, of which the question shows
    // the first 4096.
    const QByteArray longAnswer = "999.1.0.0 " + QByteArray(10000 - 10, 'x');
    const struct {
        QByteArray Body;
        QByteArray Shown;  // empty: no question
    } cases[] = {
        {"0.0.0.1", ""},
        {OwnVersionText().c_str(), ""},
        {"beta1", ""},
        {"<html><body>Not here</body></html>", ""},
        {QByteArray("999.0.0.0\0 and 1000.0", 21), "999.0.0.0"},
        {"999.2.0.0\r\n", "999.2.0.0\r\n"},
        {longAnswer, longAnswer.left(4096)},
    };
    for (const auto& c : cases) {
        questions.clear();
        server.Body = c.Body;
        CheckAndWait();
        // A version that is not newer still counts as answered.
        EXPECT_TRUE(check.VersionAnswered());
        if (c.Shown.isEmpty()) {
            EXPECT_TRUE(questions.empty()) << c.Body.left(40).toStdString();
            continue;
        }
        ASSERT_EQ(questions.size(), 1u) << c.Body.left(40).toStdString();
        EXPECT_EQ(questions[0], QStringLiteral("There is a newer version on the web: ") + QString::fromLatin1(c.Shown) +
                                    QStringLiteral("\n\nWould you like to go to the download page?"));
    }
    // Every case above ran with confirmAnswer false.
    EXPECT_TRUE(opened.empty()) << "Cancel opens nothing";
    confirmAnswer = true;
    // A two-part "999.0" is still newer, and a yes opens HomePage.
    server.Body = "999.0";
    CheckAndWait();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl("http://home.example/download"));
}

TEST_F(VersionCheckTest, WithoutStatisticsAsksOnlyUntilTheFirstAnswer)
{
    settings.AllowWebStats = false;
    server.Body = "0.0.0.0";
    CheckAndWait();
    // The first check without statistics was answered, so this one sends nothing.
    check.StartVersionCheck("Meadow", "Roomwright");
    EXPECT_EQ(check.Pending(), 0);
    settings.AllowWebStats = true;
    CheckAndWait();
    CheckAndWait();
    // The two checks with statistics both go out, which makes three requests in all.
    EXPECT_EQ(server.Requests.size(), 3u);
}

TEST_F(VersionCheckTest, NoServerNoRequestAndAFailedRequestSaysNothing)
{
    settings.VersionCheckServer.clear();
    check.StartVersionCheck("Meadow", "Roomwright");
    EXPECT_EQ(check.Pending(), 0);

    // Binding and then closing gives a local port that should refuse the connection.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    settings.VersionCheckServer = "http://127.0.0.1:" + std::to_string(closed.serverPort());
    closed.close();
    check.StartVersionCheck("Meadow", "Roomwright");
    ASSERT_TRUE(QTest::qWaitFor([&] { return check.Pending() == 0; }, 5000));
    // A refused connection ends the check without an answer or a question.
    EXPECT_FALSE(check.VersionAnswered());
    EXPECT_TRUE(questions.empty());
}

TEST_F(VersionCheckTest, NeverFollowsARedirectToAnotherHost)
{
    TLoopbackServer elsewhere;
    elsewhere.Body = "999.0.0.0";
    const QByteArray otherHost = "http://localhost:" + QByteArray::number(QUrl(elsewhere.Address().c_str()).port());
    server.Response = "HTTP/1.1 302 Found\r\nLocation: " + otherHost +
                      "/Roomwright/version_check.php\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    CheckAndWait();
    // This gives a followed redirect time to reach elsewhere before its requests are checked.
    QTest::qWait(200);
    EXPECT_TRUE(elsewhere.Requests.empty());
    EXPECT_TRUE(questions.empty());
}

TEST_F(MainWindowTest, AServerThatNeverAnswersHoldsUpNeitherTheWindowNorItsEnd)
{
    TLoopbackServer server;
    server.Silent = true;
    settings.VersionCheckServer = server.Address();
    Open(meadow);
    Open(CopyOfMeadow("Second"));
    ASSERT_TRUE(server.WaitForRequests(2)) << "each load starts its own check";
    // Both checks remain unanswered because the server never replies.
    EXPECT_EQ(window->VersionCheck().Pending(), 2);
    window->GoToRoom(1001, 1000);
    EXPECT_EQ(window->CurrentX(), 1001);
    QElapsedTimer clock;
    clock.start();
    // Destroying the window with two checks in flight must finish in under a second.
    window.reset();
    EXPECT_LT(clock.elapsed(), 1000);
}

}  // namespace
}  // namespace rw::test
