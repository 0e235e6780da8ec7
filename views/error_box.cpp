#include "views/error_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <atomic>
#include <set>
#include <utility>

#include "views/dialog_keys.h"
#include "views/qt_convert.h"

namespace rw {

namespace {

// A paint that fails fails again on every repaint; one box per message is enough.
std::set<std::string>& OpenMessages()
{
    static std::set<std::string> messages;
    return messages;
}

void ShowErrorBox(const std::string& message)
{
    if (!OpenMessages().insert(message).second)
        return;
    // Not inside the handler that failed: a modal box there would run a nested event loop in the
    // middle of a paint or a mouse event.
    QTimer::singleShot(0, [message] {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Roomwright"), ToQString(message));
        box.setTextFormat(Qt::PlainText);
        KeepKeysInDialog(box);
        box.exec();
        OpenMessages().erase(message);
    });
}

TErrorSink& CurrentSink()
{
    static TErrorSink sink;
    return sink;
}

std::function<void()>& CrashQuestion()
{
    static std::function<void()> ask;
    return ask;
}

std::atomic<bool> crashQuestionWaiting{false};

void AskCrashQuestionLater()
{
    if (!CrashQuestion() || !QCoreApplication::instance() || crashQuestionWaiting.exchange(true))
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            // A copy: the question may be replaced while it is open.
            if (const std::function<void()> ask = CrashQuestion())
                GuardEvent(ask);
            crashQuestionWaiting = false;
        },
        Qt::QueuedConnection);
}

}  // namespace

TErrorSink SetErrorSink(TErrorSink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void ShowError(const std::string& message) noexcept
{
    try {
        if (CurrentSink())
            CurrentSink()(message);
        else
            ShowErrorBox(message);
    } catch (...) {
        // Nothing is left to tell the user with; the handler that failed has already stopped.
    }
}

void SetCrashQuestion(std::function<void()> ask) { CrashQuestion() = std::move(ask); }

void ReportUnhandled(const std::string& message) noexcept
{
    try {
        AskCrashQuestionLater();
    } catch (...) {
        crashQuestionWaiting = false;
    }
    ShowError(message);
}

}  // namespace rw
