/*
 * Follows work running elsewhere with a modal dialog that polls it on a timer. Each tick copies
 * Position() to the bar and accepts the dialog once Ended() is true. reject only asks the work to
 * cancel and disables Cancel, so after a cancel the window closes through the timer once the work
 * has stopped.
 */
#include "windows/progress_window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "views/dialog_keys.h"
#include "views/named.h"

namespace rw {

namespace {

// Often enough for a smooth bar, rarely enough to cost the work nothing.
constexpr int PollIntervalMs = 15;
constexpr int MinimumWidth = 320;

class TProgressWindow : public QDialog {
public:
    TProgressWindow(QWidget& parent, const TProgressWindowText& text, const TFollowedWork& work)
        : QDialog(&parent), work_(work)
    {
        setObjectName(text.ObjectName);
        setWindowTitle(text.Title);
        setMinimumWidth(MinimumWidth);
        KeepKeysInDialog(*this);
        auto* layout = new QVBoxLayout(this);
        label_ = Named(new QLabel(text.Label, this), "lText");
        label_->setTextFormat(Qt::PlainText);
        layout->addWidget(label_);
        bar_ = Named(new QProgressBar(this), "pbProgress");
        // At least 1, so a Total of 0 gives a range of 0 to 1 rather than Qt's busy bar for a 0 to
        // 0 range.
        bar_->setRange(0, std::max(work.Total, 1));
        layout->addWidget(bar_);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
        cancel_ = Named(buttons->button(QDialogButtonBox::Cancel), "btnCancel");
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        poll_.setInterval(PollIntervalMs);
        connect(&poll_, &QTimer::timeout, this, [this] {
            bar_->setValue(work_.Position());
            if (work_.Ended())
                accept();
        });
        poll_.start();
    }

    // Cancel, Escape and the window's close button all come here; QDialog closes the window only
    // through it.
    void reject() override
    {
        // A disabled Cancel means the cancel was already sent, so a second Escape or close does
        // nothing more.
        if (!cancel_->isEnabled())
            return;
        work_.Cancel();
        cancel_->setEnabled(false);
        label_->setText(QStringLiteral("Cancelling..."));
    }

private:
    // Held by reference: the work must outlive the window, which FollowShowingProgress ensures by
    // running exec on its own stack.
    const TFollowedWork& work_;
    QLabel* label_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTimer poll_;
};

}  // namespace

void FollowShowingProgress(QWidget& parent, const TProgressWindowText& text, const TFollowedWork& work)
{
    // When the work has already ended, no window flashes up.
    if (work.Ended())
        return;
    TProgressWindow window(parent, text, work);
    window.setWindowModality(Qt::ApplicationModal);
    window.exec();
    // exec also returns when the program is asked to end.
    if (!work.Ended())
        work.Cancel();
}

}  // namespace rw
