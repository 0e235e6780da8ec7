/*
 * Tests for TThinIcoButton, driven through real Qt mouse and key events and checked on grabbed
 * pixels. The fixture builds a 235 × 24 button captioned "&OK" whose handlers append short tags to
 * events, so each test can compare the exact order of what the button reported. The tests cover
 * the drawing (a centred caption with its underline, an edge that sinks while pressed, glyph
 * placement and the disabled look) and which releases count as clicks. They also cover accelerator
 * letters with the focus in various controls, and how NumGlyphs follows the bitmap's size.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/views/held_keys.h"
#include "tests/views/pixels.h"
#include "views/thin_ico_button.h"

namespace rw {
namespace {

using test::PixelsOf;
using test::TPixelSet;

class ThinIcoButtonTest : public testing::Test {
protected:
    ThinIcoButtonTest()
    {
        // The size makes the last pixel (234, 23), which the centring and edge checks use as the
        // far corner.
        button.resize(235, 24);
        button.SetCaption(QStringLiteral("&OK"));
        button.OnClick = [this](TThinIcoButton&) { events.push_back("click"); };
        button.OnDblClick = [this](TThinIcoButton&) { events.push_back("double"); };
        button.OnMouseDown = [this](QWidget&, const TMouseInfo&) { events.push_back("down"); };
        // The release records its coordinates, so the click cases can tell where, and whether, an
        // up was reported.
        button.OnMouseUp = [this](QWidget&, const TMouseInfo& m) {
            events.push_back("up " + std::to_string(m.X) + "," + std::to_string(m.Y));
        };
    }

    // Converting to RGB32 gives every pixel an opaque alpha, so pixel() can be compared with
    // QColor::rgb() and qRgb values.
    QImage Grab() { return button.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The Active group is read so that expected colours come from the same palette entries the
    // button paints with.
    QRgb Colour(QPalette::ColorRole role) const { return button.palette().color(QPalette::Active, role).rgb(); }
    // The pixels of the face, inside the edge, that are not the face's own colour.
    TPixelSet Ink(const QImage& image) const
    {
        // The loops skip the outermost row and column, so the light and dark edge lines are never
        // counted as ink.
        TPixelSet ink;
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1; x < image.width() - 1; ++x)
                if (image.pixel(x, y) != Colour(QPalette::Button))
                    ink.insert({x, y});
        return ink;
    }

    TThinIcoButton button;
    std::vector<std::string> events;
};

// The bounding box of the pixels of that colour.
QRect Extent(const TPixelSet& pixels)
{
    // A default QRect is null, and uniting a null rect with another yields the other, so an empty
    // set gives a null, empty box.
    QRect box;
    for (const auto& [x, y] : pixels)
        box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(ThinIcoButtonTest, CaptionIsCentredWithItsAcceleratorUnderlined)
{
    const TPixelSet ink = Ink(Grab());
    ASSERT_FALSE(ink.empty());
    const QRect box = Extent(ink);
    // The left margin (box.left()) and the right margin (234 - box.right()) may differ by at most
    // 6; for example, ink from 100 to 134 gives margins of 100 and 100.
    EXPECT_LE(std::abs(box.left() - (234 - box.right())), 6) << box.left() << " " << box.right();
    EXPECT_LE(std::abs(box.top() - (23 - box.bottom())), 4) << box.top() << " " << box.bottom();
    // The lowest row of ink is the underline, under the "O" alone.
    int underline = 0;
    // Each pixel on the bottom row of the box adds one, because the comparison converts to 0 or 1.
    for (const auto& [x, y] : ink)
        underline += y == box.bottom();
    EXPECT_GE(underline, 4);
    // An underline of at least 4 pixels but under about half the caption's width spans one letter,
    // not the whole caption.
    EXPECT_LT(underline, box.width() / 2 + 2);
}

TEST_F(ThinIcoButtonTest, EdgeIsRaisedAndSinksWhilePressedOverTheButton)
{
    const QRgb light = Colour(QPalette::Light);
    const QRgb dark = Colour(QPalette::Dark);
    ASSERT_NE(light, dark);
    QImage image = Grab();
    // Unpressed, the edge is raised: light at the top-left corner and dark at the bottom-right
    // corner.
    EXPECT_EQ(image.pixel(0, 0), light);
    EXPECT_EQ(image.pixel(234, 23), dark);
    EXPECT_EQ(image.pixel(5, 5), Colour(QPalette::Button));

    // A press over the button sinks the edge; dragging to x 300, past the 235-pixel width, raises
    // it again while the button is still held.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Grab().pixel(0, 0), dark);
    QTest::mouseMove(&button, QPoint(300, 10));
    EXPECT_EQ(Grab().pixel(0, 0), light);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(300, 10));

    // SetDown keeps the edge sunk and fills the face with a fixed colour instead of the Button
    // role.
    button.SetDown(true);
    image = Grab();
    EXPECT_EQ(image.pixel(0, 0), dark);
    EXPECT_EQ(image.pixel(5, 5), qRgb(207, 255, 207));
    // Pressing a button that is already down draws it raised while held, so the press inverts the
    // shown state.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Grab().pixel(0, 0), light);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
}

struct TClickCase {
    const char* name;
    // The moves are replayed between the press and the release, in order.
    std::vector<QPoint> moves;  // after a press at (10, 10)
    QPoint release;
    std::vector<std::string> expected;
    // PrintTo makes gtest show the case's name instead of its bytes.
    friend void PrintTo(const TClickCase& c, std::ostream* out) { *out << c.name; }
};

class ThinIcoButtonClickTest : public ThinIcoButtonTest, public testing::WithParamInterface<TClickCase> {};

TEST_P(ThinIcoButtonClickTest, ClicksOnlyWhenReleasedOverTheButton)
{
    const TClickCase& c = GetParam();
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    for (QPoint move : c.moves)
        QTest::mouseMove(&button, move);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, c.release);
    EXPECT_EQ(events, c.expected);
    // Whatever the case, the edge must be raised again afterwards, so no case leaves the button
    // looking pressed.
    EXPECT_EQ(Grab().pixel(0, 0), Colour(QPalette::Light));
}

// An up event and a click come only when the release lands over the button. (235, 24), one past
// the last pixel on each axis, still counts, whereas (100, 25) and (100, 40) report the press
// alone. Dragging off and back counts as over.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ThinIcoButtonClickTest,
    testing::Values(TClickCase{"release where pressed", {}, {10, 10}, {"down", "up 10,10", "click"}},
                    TClickCase{"drag off and release outside", {{100, 40}}, {100, 40}, {"down"}},
                    TClickCase{"drag off and back", {{100, 40}, {50, 12}}, {50, 12}, {"down", "up 50,12", "click"}},
                    TClickCase{"release off the button without a move", {}, {100, 25}, {"down"}},
                    TClickCase{"release on the far edges", {}, {235, 24}, {"down", "up 235,24", "click"}}));

TEST_F(ThinIcoButtonTest, DoubleClickReportsItselfBeforeThePress)
{
    // The platform's sequence: press, release, double click in place of the second press, release.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseDClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
    // Only the order around the double click is pinned: "down" must come right after "double". The
    // total of two clicks shows that both releases clicked.
    const auto doubled = std::find(events.begin(), events.end(), "double");
    ASSERT_NE(doubled, events.end());
    ASSERT_NE(doubled + 1, events.end());
    EXPECT_EQ(*(doubled + 1), "down");
    EXPECT_EQ(std::count(events.begin(), events.end(), "click"), 2);
}

TEST_F(ThinIcoButtonTest, OtherButtonsDoNotClick)
{
    // A right-button click must not reach OnClick.
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(std::count(events.begin(), events.end(), "click"), 0);
}

// The control with the focus in a dialog with "&OK" and "&Cancel" takes the letter O alone
// when it takes typed letters; elsewhere the letter clicks OK. Alt and the letter always click.
struct TFocusCase {
    const char* name;
    // A fresh control is built for each run; once added to the layout it belongs to the dialog and
    // is destroyed with it.
    std::function<QWidget*()> make;
    // What the control shows, before and after the letter.
    std::function<QString(QWidget&)> state;
    // The state expected right after the plain O key; the state lambda reads it back from the
    // control.
    QString stateAfterO;
    // Whether the plain letter, with no Alt, clicks OK for this control.
    bool letterAloneClicks;
    friend void PrintTo(const TFocusCase& c, std::ostream* out) { *out << c.name; }
};

// The second name begins with O, so typing O in a type-ahead list or combo box moves the current
// item to it.
const QStringList Trees = {QStringLiteral("Cedar"), QStringLiteral("Oak")};

class ThinIcoButtonFocusTest : public testing::TestWithParam<TFocusCase> {};

TEST_P(ThinIcoButtonFocusTest, TheLetterAloneClicksOnlyWhereTheFocusTakesNoTypedLetters)
{
    const TFocusCase& c = GetParam();
    QDialog dialog;
    // The layout is parented to the dialog, so the widgets it takes are owned by the dialog on the
    // stack and freed with it.
    auto* layout = new QVBoxLayout(&dialog);
    QWidget* control = c.make();
    auto* ok = new TThinIcoButton;
    auto* cancel = new TThinIcoButton;
    layout->addWidget(control);
    layout->addWidget(ok);
    layout->addWidget(cancel);
    ok->SetCaption(QStringLiteral("&OK"));
    cancel->SetCaption(QStringLiteral("&Cancel"));
    std::vector<std::string> clicks;
    ok->OnClick = [&clicks](TThinIcoButton&) { clicks.push_back("ok"); };
    cancel->OnClick = [&clicks](TThinIcoButton&) { clicks.push_back("cancel"); };
    dialog.show();
    dialog.activateWindow();
    // Key events reach the dialog's shortcuts only once the window is active, so the test stops
    // here if activation never happens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    control->setFocus();

    QTest::keyClick(control, Qt::Key_O);
    EXPECT_EQ(c.state(*control), c.stateAfterO);
    EXPECT_EQ(clicks, c.letterAloneClicks ? std::vector<std::string>{"ok"} : std::vector<std::string>{});
    clicks.clear();
    // With Alt, each letter clicks its own button whatever has the focus, in the order typed.
    QTest::keyClick(control, Qt::Key_O, Qt::AltModifier);
    QTest::keyClick(control, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok", "cancel"}));

    // A held key clicks once, with Alt or alone.
    clicks.clear();
    QTest::keyPress(control, Qt::Key_O, Qt::AltModifier);
    test::RepeatKey(*control, Qt::Key_O, Qt::AltModifier);
    QTest::keyRelease(control, Qt::Key_O, Qt::AltModifier);
    QTest::keyPress(control, Qt::Key_O);
    test::RepeatKey(*control, Qt::Key_O);
    QTest::keyRelease(control, Qt::Key_O);
    // Each held key must click at most once. Alt+O always clicks once, and the plain O adds a
    // second click only where the letter alone clicks.
    EXPECT_EQ(clicks.size(), c.letterAloneClicks ? 2u : 1u);

    clicks.clear();
    // A disabled OK ignores its accelerator both with Alt and alone.
    ok->setEnabled(false);
    QTest::keyClick(control, Qt::Key_O, Qt::AltModifier);
    QTest::keyClick(control, Qt::Key_O);
    EXPECT_TRUE(clicks.empty());
}

// This returns an empty string both before and after, so the push button case always matches its
// empty stateAfterO.
QString Unchanged(QWidget&) { return {}; }

// The text box takes "o" as text, the list and combo box jump to "Oak", and the spin box keeps
// showing "0". The check box stays unchecked ("0") and passes the letter on, as does the push
// button.
INSTANTIATE_TEST_SUITE_P(
    Controls, ThinIcoButtonFocusTest,
    testing::Values(
        TFocusCase{"text box", [] { return new QLineEdit; }, [](QWidget& w) { return static_cast<QLineEdit&>(w).text(); }, "o", false},
        TFocusCase{"list with type-ahead",
                   [] {
                       auto* list = new QTreeWidget;
                       for (const QString& tree : Trees)
                           list->addTopLevelItem(new QTreeWidgetItem({tree}));
                       list->setCurrentItem(list->topLevelItem(0));
                       return list;
                   },
                   [](QWidget& w) { return static_cast<QTreeWidget&>(w).currentItem()->text(0); }, "Oak", false},
        TFocusCase{"combo box",
                   [] {
                       auto* box = new QComboBox;
                       box->addItems(Trees);
                       return box;
                   },
                   [](QWidget& w) { return static_cast<QComboBox&>(w).currentText(); }, "Oak", false},
        TFocusCase{"spin box", [] { return new QSpinBox; }, [](QWidget& w) { return static_cast<QSpinBox&>(w).text(); }, "0", false},
        TFocusCase{"check box", [] { return new QCheckBox(QStringLiteral("Selection only")); },
                   [](QWidget& w) { return QString::number(static_cast<QCheckBox&>(w).isChecked()); }, "0", true},
        TFocusCase{"push button", [] { return new QPushButton(QStringLiteral("Go")); }, Unchanged, {}, true}));

TEST(ButtonGlyphTest, NumGlyphsFollowsTheBitmap)
{
    struct TCase {
        int width, height, glyphs, glyphWidth;
    };
    // Each case gives a bitmap size and the expected glyph count and width. A 90 × 18 bitmap gives
    // 4 glyphs, and 90 / 4 = 22 by integer division. The 0 × 0 case still reports 1, so the
    // division below never divides by zero.
    for (const TCase& c : {TCase{36, 18, 2, 18}, TCase{90, 18, 4, 22}, TCase{40, 18, 2, 20}, TCase{16, 16, 1, 16},
                           TCase{10, 20, 1, 10}, TCase{0, 0, 1, 0}}) {
        TThinIcoButton button;
        QImage bitmap(c.width, c.height, QImage::Format_RGB32);
        bitmap.fill(Qt::gray);
        button.SetGlyph(bitmap);
        EXPECT_EQ(button.NumGlyphs(), c.glyphs) << c.width << "x" << c.height;
        EXPECT_EQ(button.Glyph().width() / button.NumGlyphs(), c.glyphWidth);
    }
}

// A 12 × 12 glyph: an olive background (its bottom-left pixel) with a red 4 × 4 square in the middle.
QImage SquareGlyph(int count, QRgb second = qRgb(0, 0, 255))
{
    // Glyphs sit side by side, 12 pixels wide each; only the first two get a square.
    QImage bitmap(12 * count, 12, QImage::Format_RGB32);
    bitmap.fill(qRgb(128, 128, 0));
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x) {
            bitmap.setPixel(x, y, qRgb(255, 0, 0));
            if (count > 1)
                bitmap.setPixel(12 + x, y, second);
        }
    return bitmap;
}

TEST_F(ThinIcoButtonTest, GlyphLeavesOutItsBackgroundAndSitsBesideTheCaption)
{
    button.SetGlyph(SquareGlyph(1));
    button.SetTextPosition(tpNone);
    // Alone, bottom left: x 4, y (24 - 1) - 12 - 2 = 9.
    QImage image = Grab();
    // The olive background takes the bottom-left pixel's colour and is left undrawn, so none of it
    // may appear.
    EXPECT_EQ(PixelsOf(image, qRgb(128, 128, 0)).size(), 0u);
    // The glyph's top-left corner at (4, 9) puts the red square, 4 pixels further in, at (8, 13).
    EXPECT_EQ(Extent(PixelsOf(image, qRgb(255, 0, 0))), QRect(8, 13, 4, 4));
    EXPECT_TRUE(PixelsOf(image, Colour(QPalette::ButtonText)).empty());

    button.SetTextPosition(tpCenterLeft);
    image = Grab();
    // Centred vertically, the glyph's top is (24 - 12) / 2 = 6, so the square starts at y 10.
    EXPECT_EQ(Extent(PixelsOf(image, qRgb(255, 0, 0))), QRect(8, 10, 4, 4));
    TPixelSet captionInk = Ink(image);
    // Pixels left of x 16 belong to the glyph (x 4 to 15), so removing them leaves only the
    // caption's ink.
    std::erase_if(captionInk, [](const auto& p) { return p.first < 16; });
    const QRect caption = Extent(captionInk);
    // The caption starts 4 pixels after the glyph's right side, at x 20, with up to 3 pixels of
    // slack.
    EXPECT_GE(caption.left(), 4 + 12 + 4);
    EXPECT_LE(caption.left(), 4 + 12 + 4 + 3);
}

TEST_F(ThinIcoButtonTest, DisabledDrawsTheCaptionTwiceAndAnEmbossedGlyph)
{
    button.SetGlyph(SquareGlyph(1));
    button.setEnabled(false);
    const QImage image = Grab();
    const TPixelSet highlight = PixelsOf(image, Colour(QPalette::Light));
    const TPixelSet shadow = PixelsOf(image, Colour(QPalette::Dark));
    // Disabled, neither the glyph's red nor the normal text colour is drawn.
    EXPECT_TRUE(PixelsOf(image, qRgb(255, 0, 0)).empty());
    EXPECT_TRUE(PixelsOf(image, Colour(QPalette::ButtonText)).empty());
    // The caption's shadow and its highlight one pixel right and down, away from the edge.
    const auto inside = [](const TPixelSet& pixels) {
        TPixelSet in;
        for (const auto& p : pixels)
            if (p.first > 0 && p.second > 0 && p.first < 234 && p.second < 23)
                in.insert(p);
        return in;
    };
    const QRect shadowBox = Extent(inside(shadow));
    const QRect highlightBox = Extent(inside(highlight));
    ASSERT_FALSE(shadowBox.isEmpty());
    EXPECT_EQ(highlightBox.right(), shadowBox.right() + 1);
    EXPECT_EQ(highlightBox.bottom(), shadowBox.bottom() + 1);

    // With a second glyph in the bitmap, the disabled button shows the second glyph's colour,
    // which must appear in the image.
    TThinIcoButton twoLooks;
    twoLooks.SetGlyph(SquareGlyph(2));
    twoLooks.setEnabled(false);
    EXPECT_FALSE(PixelsOf(twoLooks.grab().toImage().convertToFormat(QImage::Format_RGB32), qRgb(0, 0, 255)).empty());
}

}  // namespace
}  // namespace rw
