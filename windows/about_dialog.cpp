/*
 * Builds the fixed-size about dialog: a large bold title with the program's version, wrapped
 * plain-text credits, and three buttons. Each button opens its address through the main window's
 * dialogs, and a button whose address is empty is disabled.
 */
#include "windows/about_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/version.h"
#include "views/dialog_keys.h"
#include "views/qt_convert.h"
#include "windows/dialog_parts.h"
#include "windows/main_window_dialogs.h"

namespace rw {

namespace {

// setFixedSize gives the dialog exactly this size, so the credits wrap within its width.
constexpr int ClientWidth = 409;
constexpr int ClientHeight = 389;

const char* const Credits =
    "A level editor and level checker for the platform game Pallowen.\n"
    "\n"
    "Idea and design: the Roomwright authors, from years of building Pallowen levels by hand. "
    "Program: the Roomwright authors. "
    "The constants of the level files were worked out with the help of level builders, and many problem reports "
    "came from the people who use Roomwright every day.\n"
    "\n"
    "Thanks to the author of Pallowen for the game itself, to everyone who made levels, tilesets, music and pictures "
    "for it, and to the Pallowen forum community for their patience, their ideas and their testing.";

}  // namespace

TdlgAbout::TdlgAbout(const TAddresses& addresses, TMainWindowDialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("dlgAbout"));
    KeepKeysInDialog(*this);
    setWindowTitle(QStringLiteral("About Roomwright"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);

    auto* layout = new QVBoxLayout(this);
    QLabel* title = BoldLabel(QStringLiteral("Roomwright ") + QString::fromStdString(OwnVersionName()), *this);
    QFont large = title->font();
    // Scales the bold label's font by half again: a 9 pt title becomes 13.5 pt, which
    // setPointSizeF keeps as a fraction.
    large.setPointSizeF(large.pointSizeF() * 1.5);
    title->setFont(large);
    layout->addWidget(title);
    auto* credits = new QLabel(QString::fromLatin1(Credits), this);
    credits->setObjectName(QStringLiteral("lCredits"));
    // Plain text, so no character in the credits can be taken for rich-text markup.
    credits->setTextFormat(Qt::PlainText);
    credits->setWordWrap(true);
    credits->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Stretch 1 gives the credits all spare height and pushes the buttons to the bottom.
    layout->addWidget(credits, 1);
    layout->addWidget(AddressButton("tlGoToPW", QStringLiteral("Go to the Pallowen homepage"), addresses.GamePage));
    layout->addWidget(AddressButton("tlGoToSF", QStringLiteral("Go to the Pallowen support forums"), addresses.SupportForums));
    layout->addWidget(AddressButton("tlGoToRoomwright", QStringLiteral("Go to Roomwright homepage"), addresses.HomePage));
}

QPushButton* TdlgAbout::AddressButton(const char* name, const QString& caption, const std::string& address)
{
    auto* button = Named(new QPushButton(caption, this), name);
    // Keeps a focused address button from becoming the default that Enter presses.
    button->setAutoDefault(false);
    // An empty address only disables the button; it is still built and connected like the others.
    button->setEnabled(!address.empty());
    // fromUserInput completes an address typed without a scheme, such as a bare host name, into a
    // full URL.
    const QUrl url = QUrl::fromUserInput(ToQString(address));
    // The URL is captured by value; dialogs_ is only referenced, so it must outlive this dialog.
    connect(button, &QPushButton::clicked, this, [this, url] { dialogs_.OpenUrl(url); });
    return button;
}

}  // namespace rw
