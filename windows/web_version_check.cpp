/*
 * Builds the version-check address and sends it through the network manager, reading at most
 * AnswerLimit bytes of each reply. A reply from a server that answered is cut at its first zero
 * byte and handed to OnWebVersionReceived, which asks about newer versions one question at a time.
 * pending_ counts open requests, versionAnswered_ records that an answer came, and waiting_ with
 * asking_ queue answers that arrive while a question is open.
 */
#include "windows/web_version_check.h"

#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <memory>

#include "app/settings.h"
#include "app/version.h"
#include "views/error_box.h"
#include "views/qt_convert.h"
#include "windows/main_window_dialogs.h"

namespace rw {

namespace {

constexpr qint64 AnswerLimit = 4096;

}  // namespace

QByteArray VersionCheckAddress(const std::string& server, const std::string& levelName, const std::string& author,
                               const std::string& version)
{
    return ToQByteArray(server) + "/Roomwright/version_check.php?level_name=" + ToQByteArray(UrlEncode(levelName)) +
           "&author_name=" + ToQByteArray(UrlEncode(author)) + "&version=" + ToQByteArray(version);
}

TWebVersionCheck::TWebVersionCheck(TSettings& settings, QWidget& window, TMainWindowDialogs& dialogs)
    : settings_(settings), window_(window), dialogs_(dialogs)
{
    // This switch is process-wide, so every request the program makes goes through the system's
    // proxy settings.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

TWebVersionCheck::~TWebVersionCheck()
{
    // Open requests are aborted with the manager; none may call back into a checker that is gone.
    for (QNetworkReply* reply : network_.findChildren<QNetworkReply*>()) {
        // Disconnecting first keeps the finished signal that abort raises from reaching the
        // lambdas, which capture this.
        reply->disconnect();
        reply->abort();
    }
}

void TWebVersionCheck::StartVersionCheck(const std::string& levelName, const std::string& author)
{
    // After one answer, further checks go out only when statistics are allowed.
    if (settings_.VersionCheckServer.empty() || (versionAnswered_ && !settings_.AllowWebStats))
        return;
    const bool stats = settings_.AllowWebStats;
    // Without statistics, the level name, author and version are all sent empty.
    const std::string version = stats ? OwnVersionText() : std::string();
    QNetworkRequest request(QUrl::fromEncoded(
        VersionCheckAddress(settings_.VersionCheckServer, stats ? levelName : std::string(), stats ? author : std::string(), version)));
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray("Roomwright") + ToQByteArray(version));
    // A user's own server may redirect within itself, never elsewhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* reply = network_.get(request);
    ++pending_;
    auto answer = std::make_shared<QByteArray>();
    // Each chunk is read only up to the space left. Reaching the limit aborts the download, and a
    // full answer still counts as answered.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, answer] {
        *answer += reply->read(AnswerLimit - answer->size());
        if (answer->size() >= AnswerLimit)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, answer] {
        --pending_;
        reply->deleteLater();
        // Bytes that came after the last readyRead are read here, still within the limit.
        if (reply->isOpen())
            *answer += reply->read(AnswerLimit - answer->size());
        // A server that answered, even with an error page, has answered; a failed connection has not.
        const bool answered = answer->size() >= AnswerLimit || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        if (!answered)
            return;
        const qsizetype zero = answer->indexOf('\0');
        const QByteArray text = zero < 0 ? *answer : answer->left(zero);
        GuardEvent([&] { OnWebVersionReceived(text.toStdString()); });
    });
}

void TWebVersionCheck::OnWebVersionReceived(const std::string& answer)
{
    versionAnswered_ = true;
    if (!IsNewerVersion(answer))
        return;
    waiting_.push_back(answer);
    if (asking_)
        return;
    asking_ = true;
    // Ask may run a modal dialog whose event loop delivers another reply. That answer is queued
    // rather than opening a second question, and this loop asks it next.
    while (!waiting_.empty()) {
        const std::string next = waiting_.front();
        waiting_.pop_front();
        Ask(next);
    }
    asking_ = false;
}

void TWebVersionCheck::Ask(const std::string& answer)
{
    const QString question = QStringLiteral("There is a newer version on the web: ") + ToQString(answer) +
                             QStringLiteral("\n\nWould you like to go to the download page?");
    if (dialogs_.Confirm(window_, question) && !settings_.HomePage.empty())
        dialogs_.OpenUrl(QUrl::fromUserInput(ToQString(settings_.HomePage)));
}

}  // namespace rw
