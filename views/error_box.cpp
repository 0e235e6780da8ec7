#include "views/error_box.h"

#include <QMessageBox>
#include <QTimer>
#include <set>
#include <utility>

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
        box.exec();
        OpenMessages().erase(message);
    });
}

TErrorSink& CurrentSink()
{
    static TErrorSink sink;
    return sink;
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

}  // namespace rw
