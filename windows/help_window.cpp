/*
 * Opens the manual from the resource ":/manual.md" as rendered Markdown in a separate top-level
 * window; links open outside the editor.
 */
#include "windows/help_window.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "views/named.h"

namespace rw {

TfrmHelp::TfrmHelp(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Roomwright manual"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tbManual = Named(new QTextBrowser(this), "tbManual");
    tbManual->setOpenExternalLinks(true);
    // If the resource cannot be opened, readAll yields nothing and the window shows empty text.
    QFile manual(QStringLiteral(":/manual.md"));
    manual.open(QIODevice::ReadOnly);
    tbManual->setMarkdown(QString::fromUtf8(manual.readAll()));
    layout->addWidget(tbManual);
    resize(760, 640);
}

}  // namespace rw
