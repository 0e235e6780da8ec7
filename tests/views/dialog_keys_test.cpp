/*
 * Qt tests for KeepKeysInDialog. A window with a memo stays behind while a dialog opens over it.
 * Keys pressed in the dialog close it, and their later repeats and releases must not reach the
 * memo. A key already held when the dialog opens must not repeat into it. TKeySpy watches the memo
 * through an application-wide event filter, so it records even events that a widget's own filter
 * would see later.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/views/held_keys.h"
#include "views/dialog_keys.h"
#include "views/thin_ico_button.h"

namespace rw {
namespace {

// Records every key that reaches the memo of the window behind, application-wide as the main
// window watches its keys.
class TKeySpy : public QObject {
public:
    // Installed on the application, this filter sees every event first. The destructor removes it,
    // so no filter outlives the spy.
    explicit TKeySpy(QWidget& watched) : watched_(watched) { qApp->installEventFilter(this); }
    ~TKeySpy() override { qApp->removeEventFilter(this); }

    std::vector<std::string> Keys;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &watched_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            // Entries read as "press O", "repeat Down" or "release O", the form the tests expect.
            Keys.push_back((event->type() == QEvent::KeyRelease ? "release " : key.isAutoRepeat() ? "repeat " : "press ")
                           + QKeySequence(key.key()).toString().toStdString());
        }
        // The spy only observes. Returning false lets the event go on to the memo.
        return false;
    }

private:
    QWidget& watched_;
};

// What the user presses in the dialog, letting go of nothing, before the dialog is gone.
struct TCloseCase {
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> presses;  // on the focused check box or list
    // When true the presses go to the list, otherwise to the check box.
    bool inList;
    // Keys still held when the dialog is gone. Their repeats and releases are then sent to the
    // memo, and the first one is clicked again at the end.
    std::vector<Qt::Key> held;
    friend void PrintTo(const TCloseCase& c, std::ostream* out) { *out << c.name; }
};

class DialogKeysTest : public testing::Test {
protected:
    DialogKeysTest()
    {
        // The layout gives the memo to `behind`. The spy is declared after the memo, so it is
        // built after the memo and destroyed before `behind` deletes it.
        new QVBoxLayout(&behind);
        behind.layout()->addWidget(memo);
        behind.show();
        behind.activateWindow();
        // Key events go to the active window, so the test waits for activation before sending any.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&behind));
    }

    // A dialog with a check box, a list and a button "&OK" that accepts it.
    std::unique_ptr<QDialog> Dialog()
    {
        auto dialog = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(dialog.get());
        box = new QCheckBox(QStringLiteral("Only these"));
        list = new QTreeWidget;
        for (const char* name : {"Cedar", "Oak", "Pine"})
            list->addTopLevelItem(new QTreeWidgetItem({QString::fromLatin1(name)}));
        edit = new QLineEdit;
        auto* ok = new TThinIcoButton;
        for (QWidget* widget : std::initializer_list<QWidget*>{box, list, edit, ok})
            layout->addWidget(widget);
        ok->SetCaption(QStringLiteral("&OK"));
        // The button belongs to the dialog, so the captured pointer cannot outlive it.
        ok->OnClick = [raw = dialog.get()](TThinIcoButton&) { raw->accept(); };
        // Called before show, so the dialog handles keys from its first event on.
        KeepKeysInDialog(*dialog);
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return dialog;
    }

    QWidget behind;
    QPlainTextEdit* memo = new QPlainTextEdit;
    TKeySpy spy{*memo};
    QCheckBox* box = nullptr;
    QTreeWidget* list = nullptr;
    QLineEdit* edit = nullptr;
};

class DialogKeysCloseTest : public DialogKeysTest, public testing::WithParamInterface<TCloseCase> {};

TEST_P(DialogKeysCloseTest, KeysStillDownWhenTheDialogClosesStayOutOfTheWindowBehind)
{
    const TCloseCase& c = GetParam();
    auto dialog = Dialog();
    // Focus decides which widget receives the presses. Only the list case uses arrow keys.
    QWidget* focus = c.inList ? static_cast<QWidget*>(list) : box;
    focus->setFocus();
    for (const auto& [key, modifiers] : c.presses)
        QTest::keyPress(focus, key, modifiers);
    // Each case's presses must close the dialog. Otherwise the rest of the test would not be
    // meaningful.
    ASSERT_FALSE(dialog->isVisible());
    // The dialog is destroyed while the keys are still down, before their repeats and releases
    // arrive.
    dialog.reset();
    memo->setFocus();
    for (Qt::Key key : c.held)
        test::RepeatAndRelease(*memo, key);
    EXPECT_EQ(spy.Keys, std::vector<std::string>{});
    EXPECT_EQ(memo->toPlainText(), "");

    // Once let go, the keys are the window's again.
    QTest::keyClick(memo, c.held.front());
    // A fresh click gives exactly one press and one release.
    EXPECT_EQ(spy.Keys.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Closes, DialogKeysCloseTest,
    testing::Values(TCloseCase{"Escape", {{Qt::Key_Escape, {}}}, false, {Qt::Key_Escape}},
                    TCloseCase{"the letter of OK alone", {{Qt::Key_O, {}}}, false, {Qt::Key_O}},
                    TCloseCase{"Alt and the letter of OK", {{Qt::Key_O, Qt::AltModifier}}, false, {Qt::Key_O, Qt::Key_Alt}},
                    TCloseCase{"an arrow held in the list, then Escape",
                               {{Qt::Key_Down, {}}, {Qt::Key_Return, {}}, {Qt::Key_Escape, {}}},
                               true,
                               {Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape}}));

TEST_F(DialogKeysTest, AKeyHeldWhenTheDialogOpensDoesNotRepeatIntoIt)
{
    memo->setFocus();
    // Pressed without release, so the key is still down when the dialog opens.
    QTest::keyPress(memo, Qt::Key_X);
    auto dialog = Dialog();
    edit->setFocus();
    // Its repeats and release reach the line edit but type nothing. Then 873 shows that new keys
    // do type.
    test::RepeatAndRelease(*edit, Qt::Key_X);
    EXPECT_EQ(edit->text(), "");
    QTest::keyClicks(edit, QStringLiteral("xo"));
    EXPECT_EQ(edit->text(), "xo");
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(DialogKeysTest, KeysLetGoInTheDialogLeaveNothingBehind)
{
    {
        auto dialog = Dialog();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        // Alt+O clicks the "&OK" button through its mnemonic, which accepts and hides the dialog.
        QTest::keyClick(list, Qt::Key_O, Qt::AltModifier);
        EXPECT_FALSE(dialog->isVisible());
    }
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_O);
    // Keys let go inside the dialog leave nothing held back. A new O types "o", and a repeat of
    // Down reaches the memo with no press recorded first.
    test::RepeatKey(*memo, Qt::Key_Down);
    EXPECT_EQ(memo->toPlainText(), "o");
    EXPECT_EQ(spy.Keys, (std::vector<std::string>{"press O", "release O", "repeat Down"}));
}

}  // namespace
}  // namespace rw
