#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "app/color_ref.h"
#include "views/reporting_view.h"

namespace rw {

class TPngImage;
class TPWTileset;
class TVGObject;

// One tileset picture at its natural size over a checkerboard that shows its transparent parts,
// with overlay shapes on top. It only draws; the owner reads its mouse events to pick tiles.
// The holder shown must outlive its showing (SetTileset(nullptr) lets go of it).
class TPWTilesetView : public TReportingView {
public:
    static constexpr int ViewWidth = 384;
    static constexpr int ViewHeight = 192;

    explicit TPWTilesetView(QWidget* parent = nullptr);
    ~TPWTilesetView() override;

    void SetTileset(TPWTileset* holder);
    TPWTileset* Tileset() const { return tileset_; }

    // A shape is shown once however often it is added, until it is removed or destroyed.
    void AddShape(TVGObject& shape);
    void RemoveShape(TVGObject& shape);
    const std::vector<TVGObject*>& Shapes() const { return shapes_; }

    TColorRef BgColor1() const { return bgColor1_; }
    TColorRef BgColor2() const { return bgColor2_; }
    void SetBgColor1(TColorRef color);
    void SetBgColor2(TColorRef color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint();
    void BuildCheckerboard();
    void Recompose(const TPngImage& image);
    void ShapeChanged(TVGObject& shape);
    void ShapeDestroyed(TVGObject& shape);

    TPWTileset* tileset_ = nullptr;
    std::vector<TVGObject*> shapes_;
    TColorRef bgColor1_ = RgbColor(83, 70, 26);
    TColorRef bgColor2_ = RgbColor(89, 74, 23);
    QImage background_;
    QImage composed_;
    // The picture the composed image was made from; another one (or none) means compose again.
    const TPngImage* composedFrom_ = nullptr;
};

}  // namespace rw
