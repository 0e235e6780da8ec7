/*
 * A flat push button that paints its own edge, glyph and caption and reports the mouse through
 * callbacks. pressed_ and inside_ follow a left-button press, and a release still inside clicks.
 * Keys click it in two ways. Alt plus the caption's letter is a shortcut grabbed whenever the
 * caption changes. The letter alone is caught by an event filter on the top-level window,
 * installed each time the button is shown.
 */
#include "views/thin_ico_button.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>

#include "views/error_box.h"
#include "views/qt_convert.h"

namespace rw {

namespace {

// One-pixel edge around the rectangle: `topLeft` on the top and left sides, `bottomRight` on the others.
void DrawEdge(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    // right() and bottom() are width − 1 and height − 1, so the edge sits on the outermost pixels.
    painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
    painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
    painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
}

}  // namespace

TThinIcoButton::TThinIcoButton(QWidget* parent) : QWidget(parent)
{
    resize(75, 25);
    // Tracking lets OnMouseMove fire with no button held.
    setMouseTracking(true);
}

void TThinIcoButton::SetDown(bool down)
{
    down_ = down;
    update();
}

void TThinIcoButton::SetTextPosition(TTextPosition position)
{
    textPosition_ = position;
    update();
}

void TThinIcoButton::SetDownColor(TColorRef color)
{
    if (color == downColor_)
        return;
    downColor_ = color;
    update();
}

void TThinIcoButton::SetCaption(const QString& caption)
{
    caption_ = caption;
    GrabAccelerator();
    update();
}

void TThinIcoButton::SetGlyph(const QImage& bitmap)
{
    glyph_.SetBitmap(bitmap);
    update();
}

void TThinIcoButton::GrabAccelerator()
{
    // The old grab is released first, so a renamed button no longer answers its former letter.
    if (shortcutId_ != 0)
        releaseShortcut(shortcutId_);
    shortcutId_ = 0;
    // A caption "&Cancel" gives Alt+C. With no "&" letter the sequence is empty, and the key
    // becomes 0.
    const QKeySequence withAlt = QKeySequence::mnemonic(caption_);
    acceleratorKey_ = withAlt.isEmpty() ? 0 : withAlt[0].key();
    if (withAlt.isEmpty())
        return;
    shortcutId_ = grabShortcut(withAlt);
    // Auto-repeat is off, so a held Alt+letter clicks once.
    setShortcutAutoRepeat(shortcutId_, false);
}

// The letter alone is no shortcut: a shortcut would take it from the list or box with the
// focus. A key press reaches the window only when the focused control left it unused.
void TThinIcoButton::WatchWindowKeys()
{
    QWidget* window = this->window();
    // Show can come more than once, so the filter moves only when the top-level window has
    // changed.
    if (window == keyWindow_)
        return;
    if (keyWindow_)
        keyWindow_->removeEventFilter(this);
    keyWindow_ = window;
    // keyWindow_ is a QPointer, so a window deleted meanwhile reads null and is skipped above.
    keyWindow_->installEventFilter(this);
}

bool TThinIcoButton::IsPlainAccelerator(const QKeyEvent& key) const
{
    // Shift is allowed, so the letter typed with Shift also counts; Alt, Ctrl and Meta leave it to
    // other handlers.
    return acceleratorKey_ != 0 && key.key() == acceleratorKey_ && !key.isAutoRepeat()
           && !(key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
}

void TThinIcoButton::ClickByKey()
{
    GuardEvent([this] {
        // A disabled button ignores both key paths.
        if (isEnabled() && OnClick)
            OnClick(*this);
    });
}

bool TThinIcoButton::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        WatchWindowKeys();
    // Only a Shortcut event clicks, and it comes from the grabbed Alt sequence. All other events
    // go on to QWidget.
    if (event->type() != QEvent::Shortcut)
        return QWidget::event(event);
    ClickByKey();
    return true;
}

bool TThinIcoButton::eventFilter(QObject* watched, QEvent* event)
{
    // isVisible keeps a hidden button on the same window from taking the letter. Returning true
    // consumes the key press.
    if (watched == keyWindow_ && event->type() == QEvent::KeyPress && isVisible() && isEnabled()
        && IsPlainAccelerator(static_cast<const QKeyEvent&>(*event))) {
        ClickByKey();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TThinIcoButton::changeEvent(QEvent* event)
{
    // Each of these changes alters a colour or the font that Paint uses.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

void TThinIcoButton::paintEvent(QPaintEvent*)
{
    GuardEvent([this] { Paint(); });
}

void TThinIcoButton::Paint()
{
    QPainter painter(this);
    // The system's own button colours, the same whether the button is enabled or not.
    const QPalette& colours = palette();
    const QColor light = colours.color(QPalette::Active, QPalette::Light);
    const QColor dark = colours.color(QPalette::Active, QPalette::Dark);
    const QRect whole = rect();
    painter.fillRect(whole, down_ ? ToQColor(downColor_) : colours.color(QPalette::Active, QPalette::Button));
    // A normal button looks raised and sinks while pressed with the pointer over it; a Down one the other way round.
    if (down_ == inside_)
        DrawEdge(painter, whole, light, dark);
    else
        DrawEdge(painter, whole, dark, light);

    // The face inside the edge, right and bottom exclusive.
    const int left = 1;
    const int top = 1;
    const int right = width() - 1;
    const int bottom = height() - 1;
    // Traced: tpBottomRight (8) gives column 2, row 2. tpNone takes row 2 and draws the glyph at x
    // 4.
    const int column = textPosition_ == tpNone ? 0 : textPosition_ % 3;
    const int row = textPosition_ == tpNone ? 2 : textPosition_ / 3;
    const int glyphWidth = glyph_.Empty() ? 0 : glyph_.Width();
    const int glyphHeight = glyph_.Empty() ? 0 : glyph_.Height();
    const auto columnX = [&](int total) {
        // Left and right placements keep 4 pixels from the side. Traced for width 75 and total 40:
        // (1 + 74 − 40) / 2 = 17.
        return column == 0 ? 4 : column == 1 ? (left + right - total) / 2 : right - total - 4;
    };
    const QImage& glyph = isEnabled() ? glyph_.Normal() : glyph_.Disabled(light, dark);

    painter.setFont(font());
    // A caption of only spaces counts as none, and the glyph is placed alone below.
    if (!caption_.trimmed().isEmpty() && textPosition_ != tpNone) {
        const QSize text = painter.fontMetrics().size(Qt::TextShowMnemonic, caption_);
        // The total is glyph, a 4-pixel gap and text, placed as one block.
        const int x = columnX(glyphWidth + text.width() + 4);
        const int textTop = row == 0 ? 2 : row == 1 ? (top + bottom - text.height()) / 2 : bottom - text.height() - 3;
        const int glyphTop = row == 0 ? top + 2 : row == 1 ? (top + bottom - glyphHeight) / 2 : bottom - glyphHeight - 2;
        painter.drawImage(x, glyphTop, glyph);
        const int textLeft = x + glyphWidth + 4;
        const auto drawCaption = [&](int dx, const QColor& colour) {
            painter.setPen(colour);
            painter.drawText(QRect(QPoint(textLeft + dx, textTop + dx), QPoint(right - 1, bottom - 1)),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, caption_);
        };
        if (isEnabled()) {
            drawCaption(0, colours.color(QPalette::Active, QPalette::ButtonText));
        } else {
            // The light copy is offset by one pixel and the dark copy lies on top, giving the
            // disabled caption its engraved look.
            drawCaption(1, light);
            drawCaption(0, dark);
        }
        return;
    }
    const int x = textPosition_ == tpNone ? 4 : columnX(glyphWidth);
    const int y = row == 0 ? top + 2 : row == 1 ? (top + bottom - glyphHeight) / 2 : bottom - glyphHeight - 2;
    painter.drawImage(x, y, glyph);
}

void TThinIcoButton::Press(const QMouseEvent& event)
{
    if (event.button() == Qt::LeftButton) {
        // Only the left button arms a click, but every button reaches OnMouseDown.
        pressed_ = true;
        inside_ = true;
        update();
    }
    if (OnMouseDown)
        OnMouseDown(*this, MouseInfoOf(event));
}

void TThinIcoButton::mousePressEvent(QMouseEvent* event)
{
    GuardEvent([this, event] { Press(*event); });
}

void TThinIcoButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    GuardEvent([this, event] {
        if (event->button() == Qt::LeftButton && OnDblClick)
            OnDblClick(*this);
        // Qt sends the second press of a double click as this event alone. Calling Press here arms
        // that press, so its release clicks too.
        Press(*event);
    });
}

void TThinIcoButton::mouseMoveEvent(QMouseEvent* event)
{
    GuardEvent([this, event] {
        const TMouseInfo mouse = MouseInfoOf(*event);
        // inside_ is tracked only while pressed, and the button repaints only when it changes.
        if (pressed_) {
            const bool inside = rect().contains(mouse.X, mouse.Y);
            if (inside != inside_) {
                inside_ = inside;
                update();
            }
        }
        if (OnMouseMove)
            OnMouseMove(*this, mouse);
    });
}

void TThinIcoButton::mouseReleaseEvent(QMouseEvent* event)
{
    GuardEvent([this, event] {
        // A release whose press began elsewhere, or that came from another button, is ignored.
        if (event->button() != Qt::LeftButton || !pressed_)
            return;
        pressed_ = false;
        update();
        // Dragged off and released outside: the sunken look ends, and no click follows.
        if (!inside_)
            return;
        inside_ = false;
        const TMouseInfo mouse = MouseInfoOf(*event);
        // The edges count as over the button here.
        if (mouse.X < 0 || mouse.X > width() || mouse.Y < 0 || mouse.Y > height())
            return;
        // OnMouseUp fires only for a release that clicks, and it fires before OnClick.
        if (OnMouseUp)
            OnMouseUp(*this, mouse);
        if (OnClick)
            OnClick(*this);
    });
}

}  // namespace rw
