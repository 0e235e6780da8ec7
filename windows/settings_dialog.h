#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace rw {

class TPWLog;
class TSettings;
class TThinIcoButton;
struct TMainWindowDialogs;

// "Settings:": the game folder, the two permissions of the web version check, and this port's
// own settings (version-check server, home page, bug-report address, game launcher, autosave
// interval). The settings change only on OK, in memory; the file is written at the end.
class TdlgSettings : public QDialog {
public:
    TdlgSettings(TSettings& settings, TPWLog& log, TMainWindowDialogs& dialogs, QWidget* parent = nullptr);

private:
    void FormCreate();
    void chbAllowWebVersionCheckClick();
    void tlBrowsePWDirClick();
    void tlOKClick();

    TSettings& settings_;
    TPWLog& log_;
    TMainWindowDialogs& dialogs_;

    QLineEdit* ePWDir;
    TThinIcoButton* tlBrowsePWDir;
    QCheckBox* chbAllowWebVersionCheck;
    QCheckBox* chbAllowWebStats;
    QPlainTextEdit* mStatPlea;
    QLineEdit* eVersionCheckServer;
    QLineEdit* eHomePage;
    QLineEdit* eBugReportAddress;
    QLineEdit* eGameLauncher;
    QSpinBox* seAutosaveSeconds;
    TThinIcoButton* tlOK;
};

}  // namespace rw
