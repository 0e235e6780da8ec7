/*
 * Checks the object chooser, where the upper half of the widget picks a bank and the lower half an
 * object, by clicks and wheel turns, and checks how it draws pictures read from a game folder. A
 * parameterised suite checks the stepping rules case by case. A fixture writes one-colour PNGs
 * into a temporary game folder, then compares grabs with the widget's background colour and the
 * written colours.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "tests/support/fixtures.h"
#include "tests/views/pixels.h"
#include "views/object_chooser.h"

namespace rw {
namespace {

// A picture file of one colour, with the folders on its way.
void WritePicture(const std::string& path, int width, int height, TRgba color)
{
    // create_directories does nothing for folders that already exist, so several pictures can
    // share a bank folder.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::vector<std::uint8_t> rgba;
    // Four bytes per pixel, in R, G, B, A order.
    for (int i = 0; i < width * height; ++i)
        rgba.insert(rgba.end(), {color.R, color.G, color.B, color.A});
    TPngImage(width, height, rgba).SaveToFile(path);
}

void Turn(QWidget& widget, QPoint point, int delta, Qt::KeyboardModifiers modifiers = {})
{
    QWheelEvent event(point, widget.mapToGlobal(point), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
    // The chooser must accept every wheel turn it is given in these tests.
    EXPECT_TRUE(event.isAccepted());
}

struct TStepCase {
    const char* name;
    std::int32_t bank, obj;
    Qt::MouseButton button;  // no button: a wheel turn of `delta`
    int delta;
    Qt::KeyboardModifiers modifiers;
    int y;
    std::int32_t expectedBank, expectedObj;
    // gtest prints the case's name instead of its bytes in test names and failures.
    friend void PrintTo(const TStepCase& c, std::ostream* out) { *out << c.name; }
};

class ObjectChooserStepTest : public testing::TestWithParam<TStepCase> {};

TEST_P(ObjectChooserStepTest, ChangesTheHalfUnderThePointer)
{
    const TStepCase& c = GetParam();
    TPWObjectChooser chooser;
    chooser.SetBank(c.bank);
    chooser.SetObj(c.obj);
    if (c.button == Qt::NoButton)
        Turn(chooser, QPoint(50, c.y), c.delta, c.modifiers);
    else
        QTest::mousePress(&chooser, c.button, c.modifiers, QPoint(50, c.y));
    EXPECT_EQ(chooser.Bank(), c.expectedBank);
    EXPECT_EQ(chooser.Obj(), c.expectedObj);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ObjectChooserStepTest,
    testing::Values(TStepCase{"left on bank 255 wraps to 0", 255, 7, Qt::LeftButton, 0, {}, 10, 0, 7},
                    TStepCase{"right on bank 0 wraps to 255", 0, 7, Qt::RightButton, 0, {}, 10, 255, 7},
                    TStepCase{"Shift right on bank 3 gives 251", 3, 7, Qt::RightButton, 0, Qt::ShiftModifier, 10, 251, 7},
                    TStepCase{"row 119 is the bank's", 2, 7, Qt::LeftButton, 0, {}, 119, 3, 7},
                    TStepCase{"row 120 is the object's", 2, 7, Qt::LeftButton, 0, {}, 120, 2, 8},
                    TStepCase{"Shift left on object 250 wraps to 2", 2, 250, Qt::LeftButton, 0, Qt::ShiftModifier, 200, 2, 2},
                    TStepCase{"object 300 set by the owner steps to 45", 2, 300, Qt::LeftButton, 0, {}, 200, 2, 45},
                    TStepCase{"a negative bank steps into 0 to 255", -1000, 0, Qt::LeftButton, 0, {}, 0, 25, 0},
                    TStepCase{"the middle button changes nothing", 300, 300, Qt::MiddleButton, 0, {}, 10, 300, 300},
                    TStepCase{"wheel up on the bank", 4, 7, Qt::NoButton, 120, {}, 30, 5, 7},
                    TStepCase{"wheel down on object 0 wraps", 4, 0, Qt::NoButton, -120, {}, 239, 4, 255},
                    TStepCase{"Shift wheel up steps by 8", 4, 7, Qt::NoButton, 15, Qt::ShiftModifier, 150, 4, 15},
                    TStepCase{"Shift wheel down on the bank", 4, 7, Qt::NoButton, -240, Qt::ShiftModifier, 119, 252, 7}));

// A game folder with pictures for banks 2 and 3; names on disk in other cases than asked for.
class ObjectChooserTest : public testing::Test {
protected:
    ObjectChooserTest()
    {
        WritePicture(game / "Data/Objects/Bank2/Bank.png", 20, 10, {0, 0, 255, 255});
        WritePicture(game / "Data/Objects/Bank2/Object5.png", 8, 8, {255, 0, 0, 255});
        WritePicture(game / "Data/Objects/bank3/bank.png", 30, 30, {0, 200, 0, 255});
        WritePicture(game / "Data/Objects/bank3/OBJECT5.PNG", 6, 4, {255, 255, 0, 255});
        // The fixture's names differ in case from each other: Bank2/Bank.png, bank3/bank.png and
        // OBJECT5.PNG.
        chooser.SetGameFolder(game.Path());
    }

    QImage Grab() { return chooser.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRgb Plain() const { return chooser.palette().color(chooser.backgroundRole()).rgb(); }

    test::TTempFolder game;
    TPWObjectChooser chooser;
};

TEST_F(ObjectChooserTest, PicturesAreCentredAroundTheirRows)
{
    chooser.SetBank(2);
    chooser.SetObj(5);
    const QImage image = Grab();
    // The default size has two halves of 120 rows.
    ASSERT_EQ(image.size(), QSize(100, 240));
    // The bank's 20 × 10 picture covers 40–59 × 65–74, the object's 8 × 8 one 46–53 × 186–193.
    EXPECT_EQ(image.pixel(40, 65), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(59, 74), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(39, 70), Plain());
    EXPECT_EQ(image.pixel(50, 75), Plain());
    EXPECT_EQ(image.pixel(46, 186), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(53, 193), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(54, 190), Plain());
}

TEST_F(ObjectChooserTest, AnotherBankRereadsTheObjectPictureToo)
{
    chooser.SetBank(2);
    chooser.SetObj(5);
    Grab();
    // y 30 is in the bank half, so the left press moves to bank 3. That bank's 30 × 30 green
    // picture and 6 × 4 yellow object replace bank 2's pictures, and bank 2's red corner goes.
    QTest::mousePress(&chooser, Qt::LeftButton, {}, QPoint(50, 30));
    const QImage image = Grab();
    EXPECT_EQ(image.pixel(35, 55), qRgb(0, 200, 0));
    EXPECT_EQ(image.pixel(47, 188), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(46, 186), Plain());
}

TEST_F(ObjectChooserTest, MissingPicturesShowNothing)
{
    chooser.SetBank(2);
    chooser.SetObj(5);
    Grab();
    chooser.SetObj(6);
    // With no Object6 file, the object half shows only background.
    EXPECT_EQ(Grab().pixel(50, 190), Plain());
    chooser.SetBank(9);
    EXPECT_EQ(Grab().pixel(50, 70), Plain());

    TPWObjectChooser withoutGame;
    withoutGame.SetBank(2);
    withoutGame.SetObj(5);
    // A chooser with no game folder draws no picture at all; its background is compared with the
    // fixture chooser's colour.
    EXPECT_EQ(withoutGame.grab().toImage().pixel(50, 70), Plain());
}

TEST_F(ObjectChooserTest, PicturesKeepTheirOwnTransparencyAndMagenta)
{
    WritePicture(game / "Data/Objects/Bank4/Bank.png", 10, 10, {255, 0, 255, 255});
    WritePicture(game / "Data/Objects/Bank4/Object1.png", 10, 10, {255, 0, 0, 0});
    chooser.SetBank(4);
    chooser.SetObj(1);
    const QImage image = Grab();
    // Opaque magenta is drawn as it is, while fully transparent pixels let the background through.
    EXPECT_EQ(image.pixel(50, 70), qRgb(255, 0, 255));
    EXPECT_EQ(image.pixel(50, 190), Plain());
}

// A picture taller than the rows under its caption sits below the caption, scaled down where
// it must be; the captions stay whole and the picture stays in its own half, whole and in its
// own proportions (here twice as tall as wide).
TEST_F(ObjectChooserTest, PicturesLeaveTheirCaptionsWhole)
{
    chooser.resize(100, 290);
    for (const int size : {60, 90, 100, 140, 200}) {
        // Each size first shows the bank with no pictures, to capture the captions alone.
        std::filesystem::remove_all(game / "Data/Objects/Bank7");
        chooser.SetBank(7);
        chooser.SetObj(size);
        // Setting the folder again is the change after which the chooser reads its pictures anew;
        // the same holds for the second call below.
        chooser.SetGameFolder(game.Path());
        const QImage captions = Grab();
        WritePicture(game / "Data/Objects/Bank7/Bank.png", size / 2, size, {0, 0, 255, 255});
        WritePicture(game / ("Data/Objects/Bank7/Object" + std::to_string(size) + ".png"), size / 2, size, {255, 0, 0, 255});
        chooser.SetGameFolder(game.Path());
        const QImage image = Grab();
        int ink = 0;
        // Every non-background pixel of the bare captions must be unchanged once the pictures are
        // drawn.
        for (int y = 0; y < captions.height(); ++y)
            for (int x = 0; x < captions.width(); ++x)
                if (captions.pixel(x, y) != Plain()) {
                    ++ink;
                    ASSERT_EQ(image.pixel(x, y), captions.pixel(x, y)) << size << " at " << x << "," << y;
                }
        // The captions must really have ink, otherwise the check above proves nothing.
        EXPECT_GT(ink, 100);
        const struct {
            QRgb Colour;
            int Top, Bottom;
        } halves[] = {{qRgb(0, 0, 255), 0, 120}, {qRgb(255, 0, 0), 120, 290}};
        for (const auto& half : halves) {
            const test::TPixelSet pixels = test::PixelsOf(image, half.Colour);
            QRect box;
            for (const auto& [x, y] : pixels)
                box |= QRect(x, y, 1, 1);
            EXPECT_GE(box.top(), half.Top) << size;
            EXPECT_LT(box.bottom(), half.Bottom) << size;
            // Both pictures are half as wide as tall, so twice the width stays within 2 pixels of
            // the height after scaling.
            EXPECT_LE(std::abs(2 * box.width() - box.height()), 2) << size;
            // A count equal to the box area means the picture is one solid rectangle and not
            // clipped.
            EXPECT_EQ(static_cast<int>(pixels.size()), box.width() * box.height()) << size;
            if (size <= 60) {
                EXPECT_EQ(box.height(), size);
            }
        }
    }
}

TEST_F(ObjectChooserTest, PicturesAreReadOnlyAfterAChange)
{
    chooser.SetBank(2);
    Grab();
    WritePicture(game / "Data/Objects/Bank2/Bank.png", 20, 10, {0, 255, 255, 255});
    // The middle button changes nothing, so the rewritten file is not read yet.
    QTest::mousePress(&chooser, Qt::MiddleButton, {}, QPoint(50, 30));
    EXPECT_EQ(Grab().pixel(50, 70), qRgb(0, 0, 255));
    QTest::mousePress(&chooser, Qt::LeftButton, {}, QPoint(50, 30));
    // Left then right returns to bank 2, and that change rereads the file.
    QTest::mousePress(&chooser, Qt::RightButton, {}, QPoint(50, 30));
    EXPECT_EQ(Grab().pixel(50, 70), qRgb(0, 255, 255));
}

}  // namespace
}  // namespace rw
