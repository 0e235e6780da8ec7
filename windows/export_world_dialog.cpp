/*
 * Builds the form for exporting a world picture and keeps its size readout and OK button in step
 * with the scale and file fields. The level's room bounds are computed once, at construction, so
 * ShowSize only has to recompute MapPictureSize for the chosen scale. ShowSize runs on every scale
 * or file-name change, and once at the end of the constructor. Layer checkbox i stands for layer
 * BackgroundLayer + i. File names travel as std::string in the file system's encoding, converted
 * with QFile::encodeName and decodeName at the edges.
 */
#include "windows/export_world_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "level/level.h"
#include "views/dialog_keys.h"
#include "views/named.h"
#include "windows/dialog_parts.h"

namespace rw {

namespace {

// This is the scale selected at the start; it must be one of MapScales for findData to find it.
constexpr int DefaultScale = 8;

// The layer strip's labels, in its order.
constexpr const char* LayerLabels[] = {"B", "0", "1", "2", "3", "4", "5", "6", "7", "P"};

// Numbers go through the default locale, so digit grouping follows the user's settings; for
// example, 12345 by 678 may read "12,345 x 678 pixels".
QString Pixels(std::int64_t width, std::int64_t height)
{
    const QLocale locale;
    return QStringLiteral("%1 x %2 pixels").arg(locale.toString(width), locale.toString(height));
}

// The check ignores case, so "MAP.PNG" is kept as it is while "map" becomes "map.png".
QString WithPngExtension(QString name)
{
    if (!name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        name += QStringLiteral(".png");
    return name;
}

}  // namespace

TfrmExportWorld::TfrmExportWorld(const TPWLevel& level, const std::string& proposedPath, TChooseFile chooseFile,
                                 QWidget* parent)
    : QDialog(parent), bounds_(RoomBounds(level)), chooseFile_(std::move(chooseFile))
{
    setObjectName(QStringLiteral("frmExportWorld"));
    setWindowTitle(QStringLiteral("Export world picture"));
    KeepKeysInDialog(*this);
    auto* form = new QFormLayout(this);

    cbScale = Named(new QComboBox(this), "cbScale");
    for (const int scale : MapScales)
        cbScale->addItem(QStringLiteral("%1   (a room %2 x %3 pixels)").arg(scale).arg(RoomWidth / scale).arg(RoomHeight / scale),
                         scale);
    cbScale->setCurrentIndex(cbScale->findData(DefaultScale));
    cbScale->setToolTip(QStringLiteral("Each square of this many pixels of a room becomes one pixel of the picture"));
    form->addRow(QStringLiteral("&Scale:"), cbScale);
    lSize = Named(new QLabel(this), "lSize");
    form->addRow(QStringLiteral("Picture:"), lSize);
    // The limit in the warning is formatted by the locale, like the size readout.
    lTooLarge = WarningLabel(QStringLiteral("More than %1 pixels: choose a larger scale")
                                 .arg(QLocale().toString(MaxMapPicturePixels)),
                             *this, "lTooLarge");
    form->addRow(lTooLarge);

    auto* layers = new QHBoxLayout;
    for (std::size_t i = 0; i < chbLayers.size(); ++i) {
        const std::string name = std::string("chbLayer") + LayerLabels[i];
        chbLayers[i] = Named(new QCheckBox(QString::fromLatin1(LayerLabels[i]), this), name.c_str());
        // Each box starts at the visibility that a default TMapLayers gives its layer.
        chbLayers[i]->setChecked(TMapLayers().Visible(static_cast<int>(i) + BackgroundLayer));
        layers->addWidget(chbLayers[i]);
    }
    layers->addStretch();
    auto* layersLabel = new QLabel(QStringLiteral("Layers:"), this);
    layersLabel->setToolTip(QStringLiteral("B the gradient, 0 to 7 the room's layers, P the passability mask"));
    form->addRow(layersLabel, layers);

    auto* file = new QHBoxLayout;
    // decodeName turns the file system's bytes of the proposed path into text.
    eFile = Named(new QLineEdit(QFile::decodeName(proposedPath.c_str()), this), "eFile");
    // The box is wide enough for about 48 average characters of path.
    eFile->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    file->addWidget(eFile);
    btnBrowse = Named(new QPushButton(QStringLiteral("&Browse..."), this), "btnBrowse");
    file->addWidget(btnBrowse);
    auto* fileLabel = new QLabel(QStringLiteral("&File:"), this);
    // The buddy lets the label's Alt+F mnemonic move focus to the path box.
    fileLabel->setBuddy(eFile);
    form->addRow(fileLabel, file);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The OK button is kept so that ShowSize can enable and disable it.
    ok_ = buttons->button(QDialogButtonBox::Ok);
    form->addRow(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btnBrowse, &QPushButton::clicked, this, [this] { Browse(); });
    connect(cbScale, &QComboBox::currentIndexChanged, this, [this] { ShowSize(); });
    connect(eFile, &QLineEdit::textChanged, this, [this] { ShowSize(); });
    // Calling it once here puts the readout and OK in step before any signal fires.
    ShowSize();
    cbScale->setFocus();
}

// The scale is read from the combo's item data, not from its text.
int TfrmExportWorld::Scale() const { return cbScale->currentData().toInt(); }

TMapLayers TfrmExportWorld::Layers() const
{
    TMapLayers layers;
    for (std::size_t i = 0; i < chbLayers.size(); ++i)
        layers.SetVisible(static_cast<int>(i) + BackgroundLayer, chbLayers[i]->isChecked());
    return layers;
}

std::string TfrmExportWorld::FileName() const
{
    const QString typed = eFile->text();
    // An empty box stays empty instead of becoming ".png", and ShowSize reads that as no file
    // named.
    return typed.isEmpty() ? std::string() : QFile::encodeName(WithPngExtension(typed)).toStdString();
}

void TfrmExportWorld::ShowSize()
{
    const std::optional<TMapPictureSize> size =
        bounds_ ? std::optional(MapPictureSize(*bounds_, Scale())) : std::nullopt;
    lSize->setText(size ? Pixels(size->Width, size->Height) : QStringLiteral("The level has no rooms"));
    const bool allowed = size && size->Allowed();
    lTooLarge->setVisible(size && !allowed);
    // OK needs both a size that Allowed accepts and a non-empty file name.
    ok_->setEnabled(allowed && !FileName().empty());
}

void TfrmExportWorld::Browse()
{
    // The current name, with ".png" added, is the chooser's starting point. An empty answer means
    // the user cancelled, and it leaves the box unchanged.
    const std::string chosen = chooseFile_(*this, FileName());
    if (!chosen.empty())
        eFile->setText(WithPngExtension(QFile::decodeName(chosen.c_str())));
}

}  // namespace rw
