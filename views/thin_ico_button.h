#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "app/color_ref.h"
#include "views/button_glyph.h"
#include "views/mouse_info.h"

class QKeyEvent;

namespace rw {

// Placement of a button's glyph and caption: value mod 3 is the column (left, centre, right),
// value div 3 the row (top, centre, bottom); tpNone shows the glyph alone.
enum TTextPosition {
    tpTopLeft,
    tpTopCenter,
    tpTopRight,
    tpCenterLeft,
    tpCenterCenter,
    tpCenterRight,
    tpBottomLeft,
    tpBottomCenter,
    tpBottomRight,
    tpNone,
};

// The flat push button of the dialogs: a thin raised edge that sinks while pressed, a glyph
// and a caption. It clicks when the left button is released over it after a press on it, when
// the caption's "&" letter is typed with Alt in its window, and when the letter is typed alone
// where the focused control leaves it unused (a check box, not a text box or a list with
// type-ahead). A held key clicks once.
class TThinIcoButton : public QWidget {
public:
    using TButtonEvent = std::function<void(TThinIcoButton& sender)>;

    explicit TThinIcoButton(QWidget* parent = nullptr);

    // Latched look: the face in DownColor and the edge turned over.
    bool Down() const { return down_; }
    void SetDown(bool down);
    TTextPosition TextPosition() const { return textPosition_; }
    void SetTextPosition(TTextPosition position);
    TColorRef DownColor() const { return downColor_; }
    void SetDownColor(TColorRef color);
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    const QImage& Glyph() const { return glyph_.Bitmap(); }
    void SetGlyph(const QImage& bitmap);
    int NumGlyphs() const { return glyph_.NumGlyphs(); }

    TButtonEvent OnClick;
    TButtonEvent OnDblClick;
    TMouseHandler OnMouseDown;
    TMouseHandler OnMouseMove;
    TMouseHandler OnMouseUp;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Paint();
    void Press(const QMouseEvent& event);
    void GrabAccelerator();
    void WatchWindowKeys();
    bool IsPlainAccelerator(const QKeyEvent& key) const;
    void ClickByKey();

    bool down_ = false;
    bool pressed_ = false;
    bool inside_ = false;
    TTextPosition textPosition_ = tpCenterCenter;
    TButtonGlyph glyph_;
    TColorRef downColor_ = RgbColor(207, 255, 207);
    QString caption_;
    int shortcutId_ = 0;
    // The letter of the accelerator, 0 for none.
    int acceleratorKey_ = 0;
    // The window whose unused key presses are watched for the letter alone.
    QPointer<QWidget> keyWindow_;
};

}  // namespace rw
