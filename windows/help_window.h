#pragma once

#include <QWidget>

class QTextBrowser;

namespace rw {

// "Roomwright manual": the manual compiled into the program, in a window of its own beside the
// editor. Its object name is frmHelp, the text's tbManual.
class TfrmHelp : public QWidget {
public:
    explicit TfrmHelp(QWidget* parent);

    const QTextBrowser& Manual() const { return *tbManual; }

private:
    QTextBrowser* tbManual;
};

}  // namespace rw
