#include "views/object_chooser.h"

#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "views/error_box.h"
#include "views/object_choice.h"
#include "views/qt_convert.h"

namespace rw {

namespace {

constexpr int PanelWidth = 100;
constexpr int PanelHeight = 240;
// The upper half, down to this row, is the bank's; the rest the object's.
constexpr int ObjectHalfTop = 120;
constexpr int ShiftStep = 8;
constexpr int BankCaptionTop = 1;
constexpr int BankPictureMiddle = 70;
constexpr int ObjectCaptionTop = ObjectHalfTop + 1;
constexpr int ObjectPictureMiddle = 190;

// Where a picture goes in the rows from `top` to `bottom` (exclusive) that its caption leaves
// free: centred across the panel and on row `middle` as far as it fits there, scaled down when it
// is taller than the rows. A picture wider than the panel keeps its size and loses its sides.
QRect PictureRect(QSize picture, int panelWidth, int middle, int top, int bottom)
{
    const int rows = std::max(bottom - top, 1);
    if (picture.height() > rows)
        picture = picture.scaled(picture.width(), rows, Qt::KeepAspectRatio);
    const int pictureTop = std::max(top, std::min(middle - picture.height() / 2, bottom - picture.height()));
    return {QPoint((panelWidth - picture.width()) / 2, pictureTop), picture};
}

}  // namespace

TPWObjectChooser::TPWObjectChooser(QWidget* parent) : QWidget(parent)
{
    resize(PanelWidth, PanelHeight);
    setMinimumSize(PanelWidth, PanelHeight);
}

void TPWObjectChooser::SetBank(std::int32_t bank)
{
    if (bank == bank_)
        return;
    bank_ = bank;
    // The object's picture lies in the bank's folder.
    bankPicture_.Pending = true;
    objectPicture_.Pending = true;
    update();
}

void TPWObjectChooser::SetObj(std::int32_t obj)
{
    if (obj == obj_)
        return;
    obj_ = obj;
    objectPicture_.Pending = true;
    update();
}

void TPWObjectChooser::SetGameFolder(const std::string& folder)
{
    gameFolder_ = folder;
    bankPicture_.Pending = true;
    objectPicture_.Pending = true;
    update();
}

void TPWObjectChooser::Read(TPicture& picture, const std::string& path)
{
    if (!picture.Pending)
        return;
    picture.Pending = false;
    const auto read = gameFolder_.empty() ? std::nullopt : ReadPicture(path);
    picture.Image = read ? ToQImage(*read) : QImage();
}

void TPWObjectChooser::paintEvent(QPaintEvent*)
{
    GuardEvent([this] { Paint(); });
}

void TPWObjectChooser::Paint()
{
    Read(bankPicture_, BankPicturePath(gameFolder_, bank_));
    Read(objectPicture_, ObjectPicturePath(gameFolder_, bank_, obj_));
    const int w = width();
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(backgroundRole()));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(24);
    painter.setFont(font);
    painter.setPen(palette().color(foregroundRole()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int captionHeight = painter.fontMetrics().height();
    // Each half shows its caption at the top and the picture below it, never over it.
    const auto half = [&](int captionTop, const QString& caption, int pictureMiddle, int bottom, const QImage& picture) {
        painter.drawText(QRect(0, captionTop, w, height() - captionTop), Qt::AlignHCenter | Qt::AlignTop, caption);
        painter.drawImage(PictureRect(picture.size(), w, pictureMiddle, captionTop + captionHeight, bottom), picture);
    };
    half(BankCaptionTop, QStringLiteral("Bank: %1").arg(bank_), BankPictureMiddle, ObjectHalfTop, bankPicture_.Image);
    half(ObjectCaptionTop, QStringLiteral("Obj: %1").arg(obj_), ObjectPictureMiddle, height(), objectPicture_.Image);
}

void TPWObjectChooser::Step(int y, int step, Qt::KeyboardModifiers modifiers)
{
    if (step == 0)
        return;
    if (modifiers & Qt::ShiftModifier)
        step *= ShiftStep;
    if (y < ObjectHalfTop)
        SetBank(WrapStep(bank_, step));
    else
        SetObj(WrapStep(obj_, step));
}

void TPWObjectChooser::mousePressEvent(QMouseEvent* event)
{
    GuardEvent([this, event] {
        const int step = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? -1 : 0;
        Step(event->position().toPoint().y(), step, event->modifiers());
    });
}

void TPWObjectChooser::wheelEvent(QWheelEvent* event)
{
    GuardEvent([this, event] {
        const QPoint delta = event->angleDelta();
        const int turn = delta.y() != 0 ? delta.y() : delta.x();
        Step(event->position().toPoint().y(), (turn > 0) - (turn < 0), event->modifiers());
        event->accept();
    });
}

}  // namespace rw
