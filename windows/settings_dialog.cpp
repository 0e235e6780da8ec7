/*
 * Edits the program's settings in a dialog. The constructor builds three lowered panels and the
 * button row, then FormCreate copies the settings into the widgets. Nothing goes back until
 * tlOKClick copies every field into settings, logs the folder, calls Changed and accepts. The
 * statistics box is tied to the version-check box through chbAllowWebVersionCheckClick, both on
 * load and on each click.
 */
#include "windows/settings_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

#include "app/log.h"
#include "app/files.h"
#include "app/settings.h"
#include "views/dialog_glyphs.h"
#include "views/dialog_keys.h"
#include "views/qt_convert.h"
#include "views/thin_ico_button.h"
#include "windows/dialog_parts.h"
#include "windows/main_window_dialogs.h"

namespace rw {

TdlgSettings::TdlgSettings(TSettings& settings, TPWLog& log, TMainWindowDialogs& dialogs, QWidget* parent)
    : QDialog(parent), settings_(settings), log_(log), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("dlgSettings"));
    KeepKeysInDialog(*this);
    setWindowTitle(QStringLiteral("Settings:"));
    // Title, system menu and close button only: no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setMinimumSize(80, 110);
    resize(480, 440);

    auto* pGameFolder = LoweredPanel(*this, "pGameFolder");
    // The folder panel keeps a fixed height, so extra height goes to the web panel.
    pGameFolder->setFixedHeight(57);
    auto* folderLayout = new QGridLayout(pGameFolder);
    folderLayout->addWidget(BoldLabel(QStringLiteral("Pallowen game folder:"), *pGameFolder), 0, 0, 1, 2);
    ePWDir = Named(new QLineEdit(pGameFolder), "ePWDir");
    ePWDir->setMinimumWidth(80);
    folderLayout->addWidget(ePWDir, 1, 0);
    tlBrowsePWDir = Named(new TThinIcoButton(pGameFolder), "tlBrowsePWDir");
    tlBrowsePWDir->SetCaption(QStringLiteral("&Browse..."));
    tlBrowsePWDir->SetGlyph(FolderGlyph());
    tlBrowsePWDir->setFixedSize(122, 25);
    // Browse fills the folder field from a chosen game executable.
    tlBrowsePWDir->OnClick = [this](TThinIcoButton&) { tlBrowsePWDirClick(); };
    folderLayout->addWidget(tlBrowsePWDir, 1, 1);
    // Column 0 stretches, so the edit takes the width and the button keeps its fixed size.
    folderLayout->setColumnStretch(0, 1);

    auto* pWebUpdate = LoweredPanel(*this, "pWebUpdate");
    auto* webLayout = new QVBoxLayout(pWebUpdate);
    webLayout->addWidget(BoldLabel(QStringLiteral("Web:"), *pWebUpdate));
    chbAllowWebVersionCheck = Named(new QCheckBox(QStringLiteral("Check for new versions on the web"), pWebUpdate), "chbAllowWebVersionCheck");
    chbAllowWebStats = Named(new QCheckBox(QStringLiteral("Allow statistics collection"), pWebUpdate), "chbAllowWebStats");
    // clicked comes only from the user or click(), not from setChecked, so FormCreate calls the
    // handler itself.
    connect(chbAllowWebVersionCheck, &QCheckBox::clicked, this, [this] { chbAllowWebVersionCheckClick(); });
    mStatPlea = Named(new QPlainTextEdit(pWebUpdate), "mStatPlea");
    mStatPlea->setReadOnly(true);
    mStatPlea->setFrameStyle(QFrame::NoFrame);
    mStatPlea->setFocusPolicy(Qt::NoFocus);
    // The memo's base colour is set to the button colour, so the read-only plea reads as part of
    // the panel.
    QPalette face = mStatPlea->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    mStatPlea->setPalette(face);
    // The plea's first three lines are one sentence, wrapped to the memo's width.
    mStatPlea->setPlainText(
        QStringLiteral("Please do allow statistics collection if possible. This way the authors of Roomwright will know "
                       "how many people actually do use the program (so that we don't make a program for "
                       "nobody ;)\n"
                       "\n"
                       "The only statistics collected are Roomwright version number and level name being edited."));
    webLayout->addWidget(chbAllowWebVersionCheck);
    webLayout->addWidget(chbAllowWebStats);
    // Stretch 1 gives the plea the panel's spare height.
    webLayout->addWidget(mStatPlea, 1);

    auto* pPort = LoweredPanel(*this, "pPort");
    auto* portLayout = new QFormLayout(pPort);
    eVersionCheckServer = Named(new QLineEdit(pPort), "eVersionCheckServer");
    eVersionCheckServer->setPlaceholderText(QStringLiteral("none: no version check is sent"));
    eHomePage = Named(new QLineEdit(pPort), "eHomePage");
    eBugReportAddress = Named(new QLineEdit(pPort), "eBugReportAddress");
    eGameLauncher = Named(new QLineEdit(pPort), "eGameLauncher");
    seAutosaveSeconds = Named(new QSpinBox(pPort), "seAutosaveSeconds");
    // Zero is the lowest value and shows as "off" through the special-value text; any positive
    // count of seconds up to the 32-bit maximum is allowed.
    seAutosaveSeconds->setRange(0, std::numeric_limits<std::int32_t>::max());
    seAutosaveSeconds->setSpecialValueText(QStringLiteral("off"));
    seAutosaveSeconds->setSuffix(QStringLiteral(" s"));
    portLayout->addRow(QStringLiteral("Version-check server:"), eVersionCheckServer);
    portLayout->addRow(QStringLiteral("Home page:"), eHomePage);
    portLayout->addRow(QStringLiteral("Bug-report address:"), eBugReportAddress);
    portLayout->addRow(QStringLiteral("Game launcher:"), eGameLauncher);
    portLayout->addRow(QStringLiteral("Autosave interval:"), seAutosaveSeconds);

    const TDialogButtons buttons = MakeDialogButtons(*this, QStringLiteral("&OK"), QStringLiteral("&Cancel"), 171);
    tlOK = buttons.Ok;
    // Only OK is wired here; it alone writes the settings.
    tlOK->OnClick = [this](TThinIcoButton&) { tlOKClick(); };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pGameFolder);
    // The web panel takes the dialog's spare height.
    layout->addWidget(pWebUpdate, 1);
    layout->addWidget(pPort);
    layout->addWidget(buttons.Panel);
    // Runs after every widget exists, since it writes into all of them.
    FormCreate();
}

void TdlgSettings::FormCreate()
{
    ePWDir->setText(ToQString(settings_.GameFolder));
    chbAllowWebVersionCheck->setChecked(settings_.AllowWebVersionCheck);
    // Applied before the stored statistics permission is set: with the version check off, this
    // unchecks and disables the statistics box, and the next line may check it again while it
    // stays disabled.
    chbAllowWebVersionCheckClick();
    // A stored permission shows checked even while the version check is off.
    chbAllowWebStats->setChecked(settings_.AllowWebStats);
    eVersionCheckServer->setText(ToQString(settings_.VersionCheckServer));
    eHomePage->setText(ToQString(settings_.HomePage));
    eBugReportAddress->setText(ToQString(settings_.BugReportAddress));
    eGameLauncher->setText(ToQString(settings_.GameLauncher));
    // A negative stored interval shows as 0, that is "off".
    seAutosaveSeconds->setValue(std::max(settings_.AutosaveSeconds, 0));
}

void TdlgSettings::chbAllowWebVersionCheckClick()
{
    const bool enabled = chbAllowWebVersionCheck->isChecked();
    // Unchecking the version check clears the statistics permission. Checking it again only
    // re-enables the box and leaves it unchecked.
    chbAllowWebStats->setChecked(chbAllowWebStats->isChecked() && enabled);
    chbAllowWebStats->setEnabled(enabled);
}

void TdlgSettings::tlBrowsePWDirClick()
{
    // An empty path means the chooser was cancelled; the field keeps its text.
    const std::string path = dialogs_.ChooseGameExecutable(*this);
    // The field gets the executable's folder, not the executable itself.
    if (!path.empty())
        ePWDir->setText(ToQString(FolderOf(path)));
}

void TdlgSettings::tlOKClick()
{
    // The folder is stored with a trailing slash and is not trimmed; the other text fields are
    // trimmed.
    settings_.GameFolder = WithTrailingSlash(ToBytes(ePWDir->text()));
    log_.Add(LogInfo, "Pallowen directory set to \"" + settings_.GameFolder + "\"");
    settings_.AllowWebVersionCheck = chbAllowWebVersionCheck->isChecked();
    settings_.AllowWebStats = chbAllowWebStats->isChecked();
    settings_.VersionCheckServer = ToBytes(eVersionCheckServer->text().trimmed());
    settings_.HomePage = ToBytes(eHomePage->text().trimmed());
    settings_.BugReportAddress = ToBytes(eBugReportAddress->text().trimmed());
    settings_.GameLauncher = ToBytes(eGameLauncher->text().trimmed());
    settings_.AutosaveSeconds = seAutosaveSeconds->value();
    // Changed is called once, after every field is assigned, so listeners see the whole new set.
    settings_.Changed();
    // Closes the dialog as accepted; the settings file is not written here.
    accept();
}

}  // namespace rw
