// SPDX-License-Identifier: MIT
// Tests of the year field: reading, clamping, typing filter, stepping.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include "jebeem/YearSpinEdit.h"

namespace orvik::ui {
namespace {

// The field in a window next to another field that can take the focus.
class YearSpinEditTest : public ::testing::Test {
 protected:
  // The field and its neighbour must not overlap, and the window must be active: the tests rely on
  // real focus changes between the two. The last check makes sure that each test starts with the
  // focus in the year field.
  void SetUp() override {
    year_->resize(46, 22);
    other_->move(0, 40);
    window_.resize(200, 100);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    year_->setFocus();
    ASSERT_TRUE(year_->hasFocus());
  }

  // Sends single key presses, so the text passes the typing filter, unlike a direct setText on the
  // inner line edit.
  void Retype(const QString& text) {
    year_->clear();
    QTest::keyClicks(year_, text);
  }

  // Parent of both fields and so their owner, which is why they are plain pointers that no test
  // has to delete.
  QWidget window_;
  YearSpinEdit* year_ = new YearSpinEdit(&window_, 0, 1000, 524, QStringLiteral(","));
  QLineEdit* other_ = new QLineEdit(&window_);
};

TEST_F(YearSpinEditTest, ValueReadsTheTextByTheIntegerRules) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  // A leading blank, a sign and hexadecimal after $ are read: $3E8 is 3 x 256 + 14 x 16 + 8 =
  // 1000. Text that is no integer, has a trailing blank or exceeds 32 bits gives 0. Limits don't
  // matter here: 2000 and -3 come back unchanged.
  const Case cases[] = {
      {"17", 17}, {" 12", 12}, {"+5", 5},  {"$3E8", 1000}, {"2000", 2000},     {"-3", -3},
      {"", 0},    {"-", 0},    {"1,5", 0}, {"12 ", 0},     {"99999999999", 0}, {"2147483647", 2147483647},
  };
  for (const Case& c : cases) {
    // Set directly, past the typing filter.
    year_->findChild<QLineEdit*>()->setText(QString::fromUtf8(c.text));
    EXPECT_EQ(year_->Value(), c.value) << '"' << c.text << '"';
  }
}

TEST_F(YearSpinEditTest, SettingTheValueClampsIt) {
  struct Case {
    std::int64_t value;
    const char* text;
  };
  // The 64-bit maximum shows that the value is compared with the limits before it is narrowed; cut
  // to 32 bits first, it would be -1 and end at 0.
  const Case cases[] = {{524, "524"},   {0, "0"},  {1000, "1000"},
                        {1001, "1000"}, {-1, "0"}, {std::numeric_limits<std::int64_t>::max(), "1000"}};
  for (const Case& c : cases) {
    year_->SetValue(c.value);
    EXPECT_EQ(year_->text(), QString::fromUtf8(c.text)) << c.value;
  }
}

TEST_F(YearSpinEditTest, TypingAcceptsOnlyNumberCharacters) {
  QSignalSpy rejected(year_, &YearSpinEdit::characterRejected);
  Retype(QStringLiteral("1a2.3 +-,x"));
  EXPECT_EQ(year_->text(), QStringLiteral("123+-,"));
  EXPECT_EQ(rejected.count(), 4);  // a . blank x

  QTest::keyClick(year_, Qt::Key_Return);
  QTest::keyClick(year_, Qt::Key_Enter);
  // Return and Enter count as rejected characters as well, which adds two to the four above.
  EXPECT_EQ(rejected.count(), 6);
  EXPECT_EQ(year_->text(), QStringLiteral("123+-,"));

  // Control keys edit the text.
  QTest::keyClick(year_, Qt::Key_Backspace);
  QTest::keyClick(year_, Qt::Key_Home);
  QTest::keyClick(year_, Qt::Key_Delete);
  // Backspace took the comma at the end, and Home with Delete took the 1 at the front.
  EXPECT_EQ(year_->text(), QStringLiteral("23+-"));
  QTest::keyClick(year_, Qt::Key_A, Qt::ControlModifier);  // select all
  QTest::keyClick(year_, Qt::Key_7);
  EXPECT_EQ(year_->text(), QStringLiteral("7"));
  EXPECT_EQ(rejected.count(), 6);
}

TEST_F(YearSpinEditTest, TheDecimalSeparatorComesFromTheSettings) {
  // Deleting the field also removes it from its parent, so the window won't delete it a second
  // time.
  delete year_;
  year_ = new YearSpinEdit(&window_, 0, 1000, 524, QStringLiteral("."));
  // A child added to a window that is already visible stays hidden until it is shown, and a hidden
  // field can't take the focus.
  year_->show();
  year_->setFocus();
  QSignalSpy rejected(year_, &YearSpinEdit::characterRejected);
  Retype(QStringLiteral("1.5,"));
  EXPECT_EQ(year_->text(), QStringLiteral("1.5"));
  EXPECT_EQ(rejected.count(), 1);
}

TEST_F(YearSpinEditTest, LosingTheFocusBringsAnIntegerIntoTheLimits) {
  struct Case {
    const char* typed;
    const char* after;
  };
  // Leaving the field rewrites an integer that is outside 0 to 1000. "+12" lies inside and keeps
  // its sign; empty text, "-", "1,5" and a number too large for 32 bits are no integers and stay
  // as typed.
  const Case cases[] = {
      {"2000", "1000"}, {"-7", "0"},    {"1000", "1000"},
      {"0", "0"},       {"+12", "+12"}, {"", ""},
      {"-", "-"},       {"1,5", "1,5"}, {"99999999999", "99999999999"},
  };
  for (const Case& c : cases) {
    year_->setFocus();
    Retype(QString::fromUtf8(c.typed));
    EXPECT_EQ(year_->text(), QString::fromUtf8(c.typed));  // no change while typing
    other_->setFocus();
    EXPECT_EQ(year_->text(), QString::fromUtf8(c.after)) << '"' << c.typed << '"';
  }
}

TEST_F(YearSpinEditTest, APopUpMenuTakingTheFocusKeepsTheText) {
  Retype(QStringLiteral("2000"));
  // The events are sent by hand to choose the focus reason; the field really keeps the focus
  // throughout.
  QFocusEvent toPopUp(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(year_, &toPopUp);
  EXPECT_EQ(year_->text(), QStringLiteral("2000"));
  QFocusEvent toOtherWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(year_, &toOtherWindow);
  EXPECT_EQ(year_->text(), QStringLiteral("1000"));
}

TEST_F(YearSpinEditTest, ArrowKeysStepByOneWithinTheLimits) {
  struct Case {
    const char* start;
    Qt::Key key;
    const char* after;
  };
  // A step starts from the value read from the text and is then clamped: empty text counts as 0
  // and goes to 1, 2000 less one is still above the limit and gives 1000. Page Up changes nothing.
  const Case cases[] = {
      {"524", Qt::Key_Up, "525"},     {"524", Qt::Key_Down, "523"},   {"999", Qt::Key_Up, "1000"},
      {"1000", Qt::Key_Up, "1000"},   {"1", Qt::Key_Down, "0"},       {"0", Qt::Key_Down, "0"},
      {"", Qt::Key_Up, "1"},          {"2000", Qt::Key_Down, "1000"}, {"-5", Qt::Key_Up, "0"},
      {"524", Qt::Key_PageUp, "524"},
  };
  for (const Case& c : cases) {
    Retype(QString::fromUtf8(c.start));
    QTest::keyClick(year_, c.key);
    EXPECT_EQ(year_->text(), QString::fromUtf8(c.after)) << '"' << c.start << "\" key " << c.key;
  }
}

TEST_F(YearSpinEditTest, ButtonsStepByOne) {
  // The centres of the up and down buttons as the style draws them.
  QStyleOptionSpinBox option;
  // Built by hand because the option the field paints with isn't accessible here. Symbols, frame
  // and size must match the field's own, or the clicks would miss the buttons.
  option.initFrom(year_);
  option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
  option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
  option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  option.frame = true;
  const QPoint up = year_->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, year_).center();
  const QPoint down =
      year_->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, year_).center();

  year_->SetValue(999);
  QTest::mouseClick(year_, Qt::LeftButton, {}, up);
  EXPECT_EQ(year_->text(), QStringLiteral("1000"));
  QTest::mouseClick(year_, Qt::LeftButton, {}, up);
  EXPECT_EQ(year_->text(), QStringLiteral("1000"));
  QTest::mouseClick(year_, Qt::LeftButton, {}, down);
  QTest::mouseClick(year_, Qt::LeftButton, {}, down);
  // Counted from 1000: the second click on the up button had no effect that the down clicks would
  // first have to undo.
  EXPECT_EQ(year_->text(), QStringLiteral("998"));
}

}  // namespace
}  // namespace orvik::ui
