// SPDX-License-Identifier: MIT
// The travel page driven through its controls: what the memo holds after each
// button, with and without errors, and that the fields keep what was typed.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "settings/LocaleSettings.h"
#include "tests/support/ErrorCapture.h"
#include "travel/TravelPage.h"

namespace orvik::ui {
namespace {

const QStringList kSpeedBlock30000 = {
    "Geschwindigkeit pro Std:",
    "      32.377.585.464.000,00000 km/Std",
    "                       3,42231 Lj/Std",
    "                       1,04929 Parsec/Std",
    "                 216.427,71032 AE/Std",
};

// Drives one travel page through its controls.
struct Driver {
  explicit Driver(const RegionalSettings& settings = RegionalSettings::German()) : page(settings) {}
  TravelPage page;

  void Type(const char* field, const QString& text) { page.findChild<QLineEdit*>(field)->setText(text); }
  QString Field(const char* field) const { return page.findChild<QLineEdit*>(field)->text(); }
  void Click(const char* button) { QTest::mouseClick(page.findChild<QPushButton*>(button), Qt::LeftButton); }
  QStringList Memo() const {
    const QString text = page.findChild<QPlainTextEdit*>("mem_re_anzeige")->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
  }
  void SetMemo(const QString& text) { page.findChild<QPlainTextEdit*>("mem_re_anzeige")->setPlainText(text); }
};

class TravelPageTest : public ::testing::Test {
 protected:
  Driver d;
  ErrorCapture errors;
};

TEST_F(TravelPageTest, InitialValuesGiveTheExpectedMemoForEachButton) {
  d.Click("cmd_re_berechne");
  EXPECT_EQ(d.Memo(), (kSpeedBlock30000 + QStringList{"Reisezeit:", "1 Tag(e)", "11 Stunde(n)", "3 Minute(n)",
                                                       "50,40 Sekunde(n)"}));

  d.Click("cmd_re_berechne_tage");
  EXPECT_EQ(d.Memo(), (kSpeedBlock30000 + QStringList{"Zurückgelegte Strecke:",
                                                       "     777.062.051.136.000,00000 km",
                                                       "                      82,13552 Lj.",
                                                       "                      25,18284 Parsec",
                                                       "               5.194.265,04770 AE"}));

  d.Click("cmd_re_uelfaktor");
  EXPECT_EQ(d.Memo(), (QStringList{"ÜL-Faktor des Raumschiffs:", "                  43.830,00000 ÜL"}));
  EXPECT_TRUE(errors.texts.isEmpty());
}

struct FailingClick {
  const char* name;
  const char* field;
  const char* text;
  const char* button;
  const char* message;
  QStringList memoAfter;  // empty: the memo keeps its previous text
};

TEST_F(TravelPageTest, AnErrorKeepsWhatTheOperationWroteAndShowsOneMessage) {
  const QStringList zeroSpeedAndReisezeit = {
      "Geschwindigkeit pro Std:",           "                       0,00000 km/Std",
      "                       0,00000 Lj/Std", "                       0,00000 Parsec/Std",
      "                       0,00000 AE/Std", "Reisezeit:"};
  const FailingClick cases[] = {
      {"factor too large", "inp_re_uel", "2E299", "cmd_re_berechne", "Gleitkommaüberlauf.", {}},
      {"factor not a number", "inp_re_uel", "abc", "cmd_re_berechne", "Gleitkommadivision durch Null.",
       zeroSpeedAndReisezeit},
      {"no duration", "inp_re_tage", "0", "cmd_re_uelfaktor", "Gleitkommadivision durch Null.", {}},
      {"duration beyond 32 bits", "inp_re_tage", "1491309", "cmd_re_berechne_tage", "Integerüberlauf.", {}},
      {"seconds beyond 32 bits", "inp_re_tage", "24856", "cmd_re_uelfaktor", "Integerüberlauf.", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Driver one;
    one.Type(c.field, QString::fromUtf8(c.text));
    one.SetMemo(QStringLiteral("vorher"));
    errors.texts.clear();
    one.Click(c.button);
    EXPECT_EQ(errors.texts, QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(one.Memo(), c.memoAfter.isEmpty() ? QStringList{"vorher"} : c.memoAfter);
    EXPECT_EQ(one.Field(c.field), QString::fromUtf8(c.text));
  }
  EXPECT_EQ(errors.titles.value(0), ApplicationTitle());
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
