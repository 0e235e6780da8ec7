#include "views/dialog_keys.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <map>

namespace rw {

namespace {

// Lives on after its dialog while keys pressed there are still down.
class TDialogKeyFence : public QObject {
public:
    explicit TDialogKeyFence(QDialog& dialog) : QObject(QCoreApplication::instance()), dialog_(&dialog)
    {
        QCoreApplication::instance()->installEventFilter(this);
        // Without a window manager nothing gives the window behind its keys back.
        connect(&dialog, &QDialog::finished, this, [&dialog] {
            if (QWidget* behind = dialog.parentWidget())
                behind->window()->activateWindow();
        });
        // A widget reports its end before the pointers to it are cleared.
        connect(&dialog, &QObject::destroyed, this, [this] {
            dialog_ = nullptr;
            EndWhenIdle();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A key down, or just let go, and whether it went down in the dialog.
    struct TKey {
        bool InDialog = false;
        quint64 PressedAt = 0;
        bool Released = false;
        quint64 ReleasedAt = 0;
    };

    bool KeepOut(QEvent::Type type, const QKeyEvent& key, bool inDialog);
    void EndWhenIdle();

    QPointer<QDialog> dialog_;
    std::map<int, TKey> keys_;
};

bool TDialogKeyFence::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease) || !widget)
        return false;
    const bool inDialog = dialog_ && dialog_->isVisible() && widget->window() == dialog_;
    const bool keepOut = KeepOut(type, static_cast<const QKeyEvent&>(*event), inDialog);
    EndWhenIdle();
    if (!keepOut)
        return false;
    event->accept();
    return true;
}

// Each event of a key goes to the window the key went down in, or nowhere. On X the keyboard's
// first repeat may come as a plain release and a plain press at one instant; a release is final
// once a key event of another instant (or without a time, as a program makes them) arrives.
bool TDialogKeyFence::KeepOut(QEvent::Type type, const QKeyEvent& key, bool inDialog)
{
    const quint64 time = key.timestamp();
    std::erase_if(keys_, [time](const auto& entry) { return entry.second.Released && (time == 0 || entry.second.ReleasedAt != time); });
    const auto found = keys_.find(key.key());
    // A key first seen repeating went down before the dialog opened.
    const bool inDialogBefore = found != keys_.end() && found->second.InDialog;
    if (type == QEvent::KeyRelease) {
        if (!key.isAutoRepeat() && time != 0)
            keys_[key.key()] = {inDialogBefore, 0, true, time};
        else if (!key.isAutoRepeat())
            keys_.erase(key.key());
        return inDialogBefore != inDialog;
    }
    if (key.isAutoRepeat())
        return inDialogBefore != inDialog;
    const bool samePress = found != keys_.end() && time != 0
                           && (found->second.Released ? found->second.ReleasedAt : found->second.PressedAt) == time;
    if (samePress) {
        found->second = {inDialogBefore, time};
        return inDialogBefore != inDialog;
    }
    keys_[key.key()] = {inDialog, time};
    return false;
}

void TDialogKeyFence::EndWhenIdle()
{
    if (dialog_ || std::ranges::any_of(keys_, [](const auto& entry) { return entry.second.InDialog; }))
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    deleteLater();
}

}  // namespace

void KeepKeysInDialog(QDialog& dialog) { new TDialogKeyFence(dialog); }

}  // namespace rw
