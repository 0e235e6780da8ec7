/*
 * Builds the New level dialog and derives its results. The parent folder is kept as file-system
 * bytes with a trailing slash and shown decoded in lParent; Browse replaces it with the folder
 * chooseFolder_ returns. FolderTyped makes the name box copy the folder box for as long as the
 * user has not typed a different name. Level() falls back to the folder text when the name is left
 * blank.
 */
#include "windows/new_level_dialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/files.h"
#include "views/dialog_keys.h"
#include "views/named.h"
#include "views/qt_convert.h"
#include "windows/world_text_edit.h"

namespace rw {

namespace {

constexpr int MinimumWidth = 420;

}  // namespace

TdlgNewLevel::TdlgNewLevel(const std::string& parentFolder, TChooseFolder chooseFolder, QWidget* parent)
    : QDialog(parent), parentFolder_(WithTrailingSlash(parentFolder)), chooseFolder_(std::move(chooseFolder))
{
    setObjectName(QStringLiteral("dlgNewLevel"));
    setWindowTitle(QStringLiteral("New level:"));
    KeepKeysInDialog(*this);
    setMinimumWidth(MinimumWidth);
    auto* layout = new QFormLayout(this);

    eFolder = Named(new QLineEdit(this), "eFolder");
    layout->addRow(QStringLiteral("&Folder:"), eFolder);
    auto* place = new QHBoxLayout;
    // decodeName turns the file system's bytes into text for display only; parentFolder_ itself
    // stays as bytes.
    lParent = Named(new QLabel(QFile::decodeName(parentFolder_.c_str()), this), "lParent");
    lParent->setTextFormat(Qt::PlainText);
    lParent->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* bBrowse = Named(new QPushButton(QStringLiteral("&Browse..."), this), "bBrowse");
    // Enter in an edit box is OK, never Browse.
    bBrowse->setAutoDefault(false);
    place->addWidget(lParent, 1);
    place->addWidget(bBrowse);
    layout->addRow(QStringLiteral("In:"), place);
    eName = WorldTextEdit(*this, "eName", {});
    layout->addRow(QStringLiteral("&Name:"), eName);
    eAuthor = WorldTextEdit(*this, "eAuthor", {});
    layout->addRow(QStringLiteral("&Author:"), eAuthor);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);

    // Browse goes last in the tab order, after Cancel, so Tab moves from the folder straight to
    // the name.
    setTabOrder(eFolder, eName);
    setTabOrder(eName, eAuthor);
    setTabOrder(eAuthor, ok);
    setTabOrder(ok, buttons->button(QDialogButtonBox::Cancel));
    setTabOrder(buttons->button(QDialogButtonBox::Cancel), bBrowse);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(bBrowse, &QPushButton::clicked, this, &TdlgNewLevel::Browse);
    connect(eFolder, &QLineEdit::textChanged, this, &TdlgNewLevel::FolderTyped);
    eFolder->setFocus();
}

void TdlgNewLevel::FolderTyped(const QString& folder)
{
    // Example: with both empty, typing "a" and then "ab" in the folder box makes the name "a" and
    // then "ab". Once the name is edited to "Cave" it no longer equals followedFolder_ and stops
    // following; setting it back to the folder's text makes it follow again.
    if (eName->text() == followedFolder_)
        eName->setText(folder);
    followedFolder_ = folder;
}

void TdlgNewLevel::Browse()
{
    const std::string chosen = chooseFolder_(*this, parentFolder_);
    // An empty result means the user cancelled, and the old parent folder stays.
    if (chosen.empty())
        return;
    parentFolder_ = WithTrailingSlash(chosen);
    lParent->setText(QFile::decodeName(parentFolder_.c_str()));
    eFolder->setFocus();
}

// encodeName gives the bytes QFile uses for file names, the same encoding lParent decodes for
// display.
std::string TdlgNewLevel::FolderName() const { return QFile::encodeName(eFolder->text().trimmed()).toStdString(); }

TNewLevel TdlgNewLevel::Level() const
{
    TNewLevel level;
    // World.ini is 8-bit text, which the folder's name as the file system spells it need not be.
    const QString name = eName->text().trimmed();
    // A blank name falls back to the folder box's text, read through ToBytes like the name rather
    // than through encodeName.
    level.Name = ToBytes(name.isEmpty() ? eFolder->text().trimmed() : name);
    level.Author = ToBytes(eAuthor->text().trimmed());
    return level;
}

}  // namespace rw
