/*
 * Shows the crash notice as a modal message box over the main window. The box's wording and
 * buttons depend on whether a bug-report address is given.
 */
#include "windows/crash_question.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "views/dialog_keys.h"
#include "views/qt_convert.h"
#include "windows/main_window.h"

namespace rw {

void AskAboutCrash(TfrmMain& window, const std::string& bugReportAddress, const std::string& logFilePath)
{
    // With no address there is no forum to point to, so the box only names the log file and offers
    // Ok alone.
    if (bugReportAddress.empty()) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Roomwright"),
                        QStringLiteral("Roomwright has crashed. The report is on the Log tab and in the log file %1.")
                            .arg(ToQString(logFilePath)),
                        QMessageBox::Ok, &window);
        // Plain text keeps the log path and message from being read as rich-text markup.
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
    // Any answer but Yes, including closing the box, returns without opening anything.
    if (box.exec() != QMessageBox::Yes)
        return;
    QDesktopServices::openUrl(QUrl(ToQString(bugReportAddress)));
    // The Log page is shown after the browser is asked to open, so the report the user should post
    // is on screen.
    window.ShowLogPage();
}

}  // namespace rw
