/*
 * Paints the stored Picture unscaled from the widget's top-left corner.
 */
#include "windows/image_view.h"

#include <QPainter>

namespace rw {

void TImageView::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, Picture); }

}  // namespace rw
