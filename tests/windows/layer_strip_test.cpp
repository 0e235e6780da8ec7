/*
 * Tests the strip of 24-pixel layer cells above the main room view. Cell 0 is B, cells 1 to 8 are
 * layers 0 to 7, and cell 9 is P, the passability mask, so the edit layer 3 sits in cell 4.
 * Presses go to cell centres. Their effect is read three ways: from rvMain's LayerVisible for
 * indexes -1 to 8, from the view menu's checked actions, and from the strip's rendered pixels. In
 * those pixels red marks the edit layer and yellow the shown layers.
 */
#include <QTest>
#include <vector>

#include "tests/windows/main_window_fixture.h"
#include "views/room_view.h"

namespace rw::test {
namespace {

class LayerStripTest : public MainWindowTest {
protected:
    QWidget& Strip() const { return Find("imgLayers"); }
    // Cell c covers x from 24c to 24c+23, and the press lands at its centre; for example, cell 6
    // is pressed at (156, 12).
    void Press(Qt::MouseButton button, int cell) { QTest::mouseClick(&Strip(), button, {}, {cell * 24 + 12, 12}); }
    // Ten entries in strip order, from index -1 for cell 0 up to index 8 for the P cell.
    std::vector<bool> Shown() const
    {
        std::vector<bool> shown;
        for (int index = -1; index <= 8; ++index)
            shown.push_back(Find<TPWRoomView>("rvMain").LayerVisible(index));
        return shown;
    }
    std::vector<bool> Checked() const
    {
        std::vector<bool> checked;
        for (const char* name : {"actViewLayBkg", "actViewLay0", "actViewLay1", "actViewLay2", "actViewLay3", "actViewLay4",
                                 "actViewLay5", "actViewLay6", "actViewLay7", "actViewLayPass"})
            checked.push_back(Action(name).isChecked());
        return checked;
    }
    // Whether the cell's label has a pixel of that colour.
    bool CellHas(int cell, QRgb color) const
    {
        // Converted to RGB32 so that pixel() values compare exactly with qRgb colours.
        const QImage image = Strip().grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < 24; ++y)
            for (int x = cell * 24; x < cell * 24 + 24; ++x)
                if (image.pixel(x, y) == color)
                    return true;
        return false;
    }

    // The starting state for both Shown and Checked: everything is on except the last entry, the
    // passability mask.
    const std::vector<bool> start{true, true, true, true, true, true, true, true, true, false};
};

TEST_F(LayerStripTest, LabelsShowTheEditLayerInRedAndTheShownLayersInYellow)
{
    EXPECT_EQ(window->EditLayer(), 3);
    EXPECT_TRUE(CellHas(4, qRgb(255, 0, 0)));
    EXPECT_TRUE(CellHas(1, qRgb(255, 255, 0)));
    EXPECT_FALSE(CellHas(9, qRgb(255, 255, 0)));
    Press(Qt::LeftButton, 6);
    // A left press on cell 6 makes layer 5 the edit layer, and cell 4, still shown but no longer
    // edited, turns yellow.
    EXPECT_EQ(window->EditLayer(), 5);
    EXPECT_TRUE(CellHas(4, qRgb(255, 255, 0)));
    Press(Qt::RightButton, 6);
    // The right press hides the edit layer 5, and its cell then carries a pale red instead of full
    // red.
    EXPECT_TRUE(CellHas(6, qRgb(255, 191, 191)));
    EXPECT_FALSE(Action("actViewLay5").isChecked());
}

TEST_F(LayerStripTest, LeftPressesOnBAndPChangeNothing)
{
    // B and P are not edit layers, so left presses there leave both the edit layer and visibility
    // as they were.
    Press(Qt::LeftButton, 0);
    Press(Qt::LeftButton, 9);
    EXPECT_EQ(window->EditLayer(), 3);
    EXPECT_EQ(Shown(), start);
}

TEST_F(LayerStripTest, ARightPressOnPShowsThePassabilityMask)
{
    Press(Qt::RightButton, 9);
    EXPECT_TRUE(Find<TPWRoomView>("rvMain").LayerVisible(8));
    EXPECT_TRUE(Action("actViewLayPass").isChecked());
    // A right press on B hides the background.
    Press(Qt::RightButton, 0);
    EXPECT_FALSE(Find<TPWRoomView>("rvMain").BackgroundVisible());
}

TEST_F(LayerStripTest, AMiddlePressShowsOneLayerAndASecondOneReturnsToTheStart)
{
    // A middle press on cell 4 shows layer 3 alone, turning off B and P too. The second press
    // restores exactly the starting set.
    Press(Qt::MiddleButton, 4);
    std::vector<bool> only3(10, false);
    only3[4] = true;
    EXPECT_EQ(Shown(), only3);
    EXPECT_EQ(Checked(), only3);
    Press(Qt::MiddleButton, 4);
    EXPECT_EQ(Shown(), start);
    EXPECT_EQ(Checked(), start);
}

TEST_F(LayerStripTest, BothButtonsTogetherCountAsTheMiddleOne)
{
    QTest::mousePress(&Strip(), Qt::RightButton, {}, {2 * 24 + 5, 12});
    // The left press arrives while the right button is still held, at x 53 in cell 2 (layer 1).
    QTest::mousePress(&Strip(), Qt::LeftButton, {}, {2 * 24 + 5, 12});
    std::vector<bool> only1(10, false);
    only1[2] = true;
    EXPECT_EQ(Shown(), only1) << "the right press hid layer 1, the left one counted as a middle press on it";
    // Both buttons are released so no press stays pending on the strip.
    QTest::mouseRelease(&Strip(), Qt::LeftButton, {}, {2 * 24 + 5, 12});
    QTest::mouseRelease(&Strip(), Qt::RightButton, {}, {2 * 24 + 5, 12});
}

TEST_F(LayerStripTest, LayerCommandsSwitchTheirLayerAndRedrawTheStrip)
{
    // The menu command hides layer 0, and cell 1 loses its yellow. The P command shows the mask,
    // and cell 9 turns yellow.
    Action("actViewLay0").trigger();
    EXPECT_FALSE(Find<TPWRoomView>("rvMain").LayerVisible(0));
    EXPECT_FALSE(CellHas(1, qRgb(255, 255, 0)));
    Action("actViewLayPass").trigger();
    EXPECT_TRUE(Find<TPWRoomView>("rvMain").LayerVisible(8));
    EXPECT_TRUE(CellHas(9, qRgb(255, 255, 0)));
}

}  // namespace
}  // namespace rw::test
