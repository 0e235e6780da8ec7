#include "views/object_chooser.h"

#include <QPainter>
#include <QWheelEvent>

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
    const auto caption = [&](int top, const QString& text) {
        painter.drawText(QRect(0, top, w, height() - top), Qt::AlignHCenter | Qt::AlignTop, text);
    };
    // Each picture is centred across the panel and around a fixed row.
    const auto picture = [&](int middle, const QImage& image) {
        painter.drawImage((w - image.width()) / 2, middle - image.height() / 2, image);
    };
    caption(1, QStringLiteral("Bank: %1").arg(bank_));
    picture(70, bankPicture_.Image);
    caption(ObjectHalfTop + 1, QStringLiteral("Obj: %1").arg(obj_));
    picture(190, objectPicture_.Image);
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
