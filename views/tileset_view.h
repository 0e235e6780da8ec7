#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "app/color_ref.h"
#include "views/reporting_view.h"

namespace rw {

class TPWLevel;
class TPWTileset;
class TVGObject;

// One tileset picture at its natural size over a checkerboard that shows its transparent parts,
// with overlay shapes on top. It only draws; the owner reads its mouse events to pick tiles.
// The view follows the level of its tileset: when the level goes away the view shows nothing.
class TPWTilesetView : public TReportingView {
public:
    static constexpr int ViewWidth = 384;
    static constexpr int ViewHeight = 192;

    explicit TPWTilesetView(QWidget* parent = nullptr);
    ~TPWTilesetView() override;

    // Shows tileset `number` of `level`; a picture it loads or drops later shows at the next paint.
    void SetTileset(TPWLevel& level, std::uint8_t number);
    void ClearTileset();
    TPWTileset* Tileset() const { return tileset_; }
    TPWLevel* Level() const { return level_; }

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
    void Show(TPWLevel* level, TPWTileset* holder);
    void LevelDestroyed(TPWLevel& level);
    void Recompose(const TPWTileset& holder);
    void ShapeChanged(TVGObject& shape);
    void ShapeDestroyed(TVGObject& shape);

    TPWLevel* level_ = nullptr;
    TPWTileset* tileset_ = nullptr;
    std::vector<TVGObject*> shapes_;
    TColorRef bgColor1_ = RgbColor(83, 70, 26);
    TColorRef bgColor2_ = RgbColor(89, 74, 23);
    QImage background_;
    QImage composed_;
    // The generation of the picture the composed image was made from; 0 when none.
    std::uint64_t composedGeneration_ = 0;
};

}  // namespace rw
