#pragma once

#include <QImage>

#include "views/reporting_view.h"

namespace rw {

// A fixed picture that reports its mouse events, as the layer strip is.
class TImageView : public TReportingView {
public:
    using TReportingView::TReportingView;

    // Shown from its top-left corner at its own size.
    QImage Picture;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace rw
