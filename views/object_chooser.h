#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <string>

namespace rw {

// The panel where the user picks the object to place: a bank and an object number, each with
// its caption and picture. Clicks and wheel turns in the upper half change the bank, in the
// lower half the object: left or wheel up +1, right or wheel down -1, 8 at a time with Shift,
// round from 255 to 0 and back. Pictures come from the game folder, read when next painted.
class TPWObjectChooser : public QWidget {
public:
    explicit TPWObjectChooser(QWidget* parent = nullptr);

    std::int32_t Bank() const { return bank_; }
    std::int32_t Obj() const { return obj_; }
    void SetBank(std::int32_t bank);
    void SetObj(std::int32_t obj);
    // The folder the game's pictures are read from, ending in '/'; none is read while it is empty.
    void SetGameFolder(const std::string& folder);
    const std::string& GameFolder() const { return gameFolder_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct TPicture {
        QImage Image;
        bool Pending = true;
    };

    void Paint();
    void Read(TPicture& picture, const std::string& path);
    void Step(int y, int step, Qt::KeyboardModifiers modifiers);

    std::int32_t bank_ = 0;
    std::int32_t obj_ = 0;
    TPicture bankPicture_;
    TPicture objectPicture_;
    std::string gameFolder_;
};

}  // namespace rw
