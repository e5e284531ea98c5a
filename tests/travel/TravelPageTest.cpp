// SPDX-License-Identifier: MIT
// The travel page driven through its controls: what the memo holds after each
// button, with and without errors, and that the fields keep what was typed.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "settings/LocaleSettings.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/FindControl.h"
#include "tests/support/TravelExamples.h"
#include "travel/TravelPage.h"

namespace orvik::ui {
namespace {

// Drives one travel page through its controls.
struct Driver {
  explicit Driver(const RegionalSettings& settings = RegionalSettings::German()) : page(settings) {}
  TravelPage page;

  void Type(const char* field, const QString& text) { FindControl<QLineEdit>(&page, field)->setText(text); }
  QString Field(const char* field) const { return FindControl<QLineEdit>(&page, field)->text(); }
  void Click(const char* button) { QTest::mouseClick(FindControl<QPushButton>(&page, button), Qt::LeftButton); }
  QStringList Memo() const {
    const QString text = FindControl<QPlainTextEdit>(&page, "mem_re_anzeige")->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
  }
  void SetMemo(const QString& text) { FindControl<QPlainTextEdit>(&page, "mem_re_anzeige")->setPlainText(text); }
};

class TravelPageTest : public ::testing::Test {
 protected:
  Driver d;
  ErrorCapture errors;
};

const char* ButtonName(examples::TravelButton button) {
  switch (button) {
    case examples::TravelButton::Duration: return "cmd_re_berechne";
    case examples::TravelButton::Distance: return "cmd_re_berechne_tage";
    case examples::TravelButton::Factor: break;
  }
  return "cmd_re_uelfaktor";
}

QStringList Texts(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list.append(QString::fromStdString(line));
  return list;
}

// Every example typed into a new page under its settings (and, where the
// texts are the page's initial ones, clicked on a new page without typing):
// the memo holds the lines of the button or keeps its text, at most the one
// message shows, and every field keeps its text.
TEST(TravelPageExamples, EachButtonShowsItsLinesAndMessage) {
  const char* const fieldNames[] = {"inp_re_uel", "inp_re_rs", "inp_re_tage", "inp_re_stunden", "inp_re_minuten"};
  for (const examples::TravelExample& e : examples::TravelExamples()) {
    SCOPED_TRACE(examples::Describe(e));
    const examples::TravelTexts& t = e.texts;
    const char* const texts[] = {t.factor, t.distance, t.days, t.hours, t.minutes};
    for (const bool type : {true, false}) {
      if (!type && !examples::IsInitial(t)) continue;
      SCOPED_TRACE(type ? "typed" : "initial texts");
      Driver d(examples::RegionalSettingsOf(e.settings));
      ErrorCapture errors;
      for (std::size_t i = 0; i < std::size(fieldNames); ++i) {
        if (type) d.Type(fieldNames[i], QString::fromUtf8(texts[i]));
        ASSERT_EQ(d.Field(fieldNames[i]), QString::fromUtf8(texts[i])) << fieldNames[i];
      }
      d.SetMemo(QStringLiteral("vorher"));
      d.Click(ButtonName(e.button));
      EXPECT_EQ(errors.texts, *e.error ? QStringList{QString::fromUtf8(e.error)} : QStringList());
      for (const QString& title : errors.titles) EXPECT_EQ(title, ApplicationTitle());
      EXPECT_EQ(d.Memo(), e.lines.empty() ? QStringList{"vorher"} : Texts(e.lines));
      for (std::size_t i = 0; i < std::size(fieldNames); ++i) {
        EXPECT_EQ(d.Field(fieldNames[i]), QString::fromUtf8(texts[i])) << fieldNames[i];
      }
    }
  }
}

TEST_F(TravelPageTest, ThePageWorksAgainAfterAnError) {
  d.Type("inp_re_tage", QStringLiteral("1491309"));
  d.Click("cmd_re_berechne_tage");
  EXPECT_EQ(errors.texts, QStringList{"Integerüberlauf."});
  d.Type("inp_re_tage", QStringLiteral("1"));
  d.Click("cmd_re_uelfaktor");
  EXPECT_EQ(d.Memo().value(1), QStringLiteral("                  43.830,00000 ÜL"));
  EXPECT_EQ(errors.texts.size(), 1);
}

TEST_F(TravelPageTest, FieldsHaveNoLengthLimit) {
  const QString pasted(100000, QLatin1Char('7'));
  d.Type("inp_re_rs", pasted);
  EXPECT_EQ(d.Field("inp_re_rs"), pasted);
  d.Click("cmd_re_berechne");
  // 10^100000 lies beyond even the 80-bit range: no number, so the distance counts as 0.
  EXPECT_TRUE(errors.texts.isEmpty());
  EXPECT_EQ(d.Memo().last(), QStringLiteral("Reisezeit:"));
}

TEST_F(TravelPageTest, NumbersFollowTheRegionalSettings) {
  Driver us(RegionalSettingsForLocale(QStringLiteral("en_US"), QStringLiteral("en_US")));
  us.Type("inp_re_uel", QStringLiteral("1.5"));
  us.Click("cmd_re_berechne_tage");
  EXPECT_EQ(us.Memo().value(1), QStringLiteral("           1,618,879,273.20000 km/Std"));
}

}  // namespace
}  // namespace orvik::ui
