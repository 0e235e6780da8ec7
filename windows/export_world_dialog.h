#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "render/map_picture.h"
#include "render/map_picture_file.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rw {

class TPWLevel;

// "Export world picture": the scale, the layers and the PNG file of a picture of the whole level,
// each room reduced. OK only while a file is named and the picture stays within
// MaxMapPicturePixels; the dialog shows the picture's size at each scale.
class TfrmExportWorld : public QDialog {
public:
    // Asks for the file to write, starting at the name given; empty when the user cancelled.
    using TChooseFile = std::function<std::string(QWidget& parent, const std::string& proposedPath)>;

    TfrmExportWorld(const TPWLevel& level, const std::string& proposedPath, TChooseFile chooseFile, QWidget* parent);

    int Scale() const;
    TMapLayers Layers() const;
    // The file named, ".png" added when its name lacks it; the file system's bytes.
    std::string FileName() const;

private:
    void ShowSize();
    void Browse();

    std::optional<TMapBounds> bounds_;
    TChooseFile chooseFile_;
    QComboBox* cbScale = nullptr;
    QLabel* lSize = nullptr;
    QLabel* lTooLarge = nullptr;
    // The gradient, layers 0 to 7 and passability, as the layer strip orders them.
    std::array<QCheckBox*, PictureLayerCount + 1> chbLayers{};
    QLineEdit* eFile = nullptr;
    QPushButton* btnBrowse = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace rw
