#include "windows/crash_question.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QThread>
#include <QUrl>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "views/dialog_keys.h"
#include "views/qt_convert.h"
#include "windows/main_window.h"

namespace rw {

namespace {

struct THandOver {
    std::mutex lock;
    std::condition_variable changed;
    bool started = false;
    bool finished = false;

    void Set(bool THandOver::*flag)
    {
        std::lock_guard guard(lock);
        this->*flag = true;
        changed.notify_all();
    }
};

}  // namespace

std::function<void()> OnMainThread(std::function<void()> ask, std::chrono::milliseconds patience)
{
    return [ask = std::move(ask), patience] {
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return;
        if (QThread::currentThread() == application->thread()) {
            ask();
            return;
        }
        auto handOver = std::make_shared<THandOver>();
        QMetaObject::invokeMethod(
            application,
            [ask, handOver] {
                handOver->Set(&THandOver::started);
                ask();
                handOver->Set(&THandOver::finished);
            },
            Qt::QueuedConnection);
        std::unique_lock guard(handOver->lock);
        if (handOver->changed.wait_for(guard, patience, [&] { return handOver->started; }))
            handOver->changed.wait(guard, [&] { return handOver->finished; });
    };
}

void AskAboutCrash(TfrmMain& window, const std::string& bugReportAddress, const std::string& logFilePath)
{
    if (bugReportAddress.empty()) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Roomwright"),
                        QStringLiteral("Roomwright has crashed. The report is on the Log tab and in the log file %1.")
                            .arg(ToQString(logFilePath)),
                        QMessageBox::Ok, &window);
        box.setTextFormat(Qt::PlainText);
        KeepKeysInDialog(box);
        box.exec();
        return;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Roomwright"),
                    QStringLiteral("Roomwright has crashed. The author asks that You post the contents of the Log tab at "
                                   "the Roomwright bugreport forum.\n\nWould You like to open the Roomwright bug forum in "
                                   "a browser now?"),
                    QMessageBox::Yes | QMessageBox::No, &window);
    box.setTextFormat(Qt::PlainText);
    KeepKeysInDialog(box);
    if (box.exec() != QMessageBox::Yes)
        return;
    QDesktopServices::openUrl(QUrl(ToQString(bugReportAddress)));
    window.ShowLogPage();
}

}  // namespace rw
