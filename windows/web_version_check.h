#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QString>
#include <deque>
#include <functional>
#include <string>

class QWidget;

namespace rw {

class TSettings;
struct TMainWindowDialogs;

// The address of one version check: the server (scheme and host) as configured, then the fixed
// path and the query with the level's name and author encoded and the version text as it is.
QByteArray VersionCheckAddress(const std::string& server, const std::string& levelName, const std::string& author,
                               const std::string& version);

// Asks the configured server, after each level load, which version of the program is the newest,
// and offers the home page when the answer names a newer one. Requests run alongside the window
// and are never waited for: one that is still open when the checker goes is dropped. A request
// that fails says nothing. With no server configured no request is ever made.
class TWebVersionCheck {
public:
    TWebVersionCheck(TSettings& settings, QWidget& window, TMainWindowDialogs& dialogs);
    ~TWebVersionCheck();
    TWebVersionCheck(const TWebVersionCheck&) = delete;
    TWebVersionCheck& operator=(const TWebVersionCheck&) = delete;

    // A check for the level just loaded, with its name and author when statistics are allowed.
    void StartVersionCheck(const std::string& levelName, const std::string& author);
    // The server's answer: at most 4096 bytes, up to the first zero byte.
    void OnWebVersionReceived(const std::string& answer);
    // An answer has come in this run.
    bool VersionAnswered() const { return versionAnswered_; }
    // Requests sent and not yet answered or failed.
    int Pending() const { return pending_; }

private:
    void Ask(const std::string& answer);

    TSettings& settings_;
    QWidget& window_;
    TMainWindowDialogs& dialogs_;
    QNetworkAccessManager network_;
    bool versionAnswered_ = false;
    int pending_ = 0;
    // Answers that came while a question was open wait their turn.
    std::deque<std::string> waiting_;
    bool asking_ = false;
};

}  // namespace rw
