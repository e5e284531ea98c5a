// SPDX-License-Identifier: MIT
// The window and orvik side by side: the same inputs typed into the main
// window's pages and given to orvik must give the same texts, the same error
// box text and the lines kept before it, under German, C and US settings.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "app/MainWindow.h"
#include "jebeem/JebeemPage.h"
#include "kridan/KridanPage.h"
#include "settings/LocaleSettings.h"
#include "tests/cli/OrvikRunner.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/JebeemExamples.h"
#include "tests/support/KridanExamples.h"
#include "tests/support/PageControls.h"
#include "tests/support/TravelExamples.h"
#include "text/Regional.h"
#include "travel/TravelPage.h"
#include "ui/FieldText.h"

namespace orvik::ui {
namespace {

using cli_test::Outcome;
using cli_test::RunOrvik;
using Strings = std::vector<std::string>;

// What one click left: the output texts and the error box's text ("" if none).
struct Shown {
  // Lines of the page's output field, each ended with a newline so that they compare directly with
  // what orvik prints.
  std::string out;
  std::string err;
};

// The test parameter is a locale name. It sets both the window's regional settings and the
// environment orvik is run under, so a difference in texts can't come from mismatched locales.
class WindowAgreementTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Clicks and typed keys depend on the keyboard focus, which needs an active window. A failed
  // assertion here keeps the test body from running.
  void SetUp() override {
    window_.resize(560, 620);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  // Makes the page the visible tab. Call it before clicking or typing into the page's controls.
  void Show(QWidget* page) { window_.pages()->setCurrentWidget(page); }
  // A mouse click: the button takes the focus first, as in the window.
  void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  Outcome Orvik(const Strings& args) { return RunOrvik(args, "", GetParam()); }

  // Ends every line with a newline, the last one too: "a", "b" becomes "a\nb\n", and an empty list
  // stays an empty string.
  static std::string Joined(const QStringList& lines) {
    std::string text;
    for (const QString& line : lines) text += line.toStdString() + "\n";
    return text;
  }
  // Takes the last captured text, so the capture has to be started freshly for the click being
  // checked.
  static std::string ErrorLine(const ErrorCapture& errors) {
    return errors.texts.isEmpty() ? std::string() : errors.texts.back().toStdString() + "\n";
  }

  // The window under the same locale as orvik.
  MainWindow window_{RegionalSettingsForLocale(QString::fromLatin1(GetParam()), QString::fromLatin1(GetParam()))};
};

// ---- travel page -----------------------------------------------------------------

const examples::TravelTexts kTravelInputs[] = {
    {"30000", "120", "1", "0", "0"},
    {"1", "1", "365", "6", "0"},
    {"1", "0,5", "0", "0", "1"},
    {"1.5", "0.5", "1,5", "-3", "90"},
    {"-30000", "-120", "-1", "0", "0"},
    {"2", "1", "", "", ""},
    {"abc", "120", "1", "0", "0"},
    {"0", "0", "0", "0", "0"},
    {"1", "3000000000", "24856", "0", "0"},
    {"2E299", "1e300", "1491309", "0", "0"},
    {"1e299", "1", "2", "0", "0"},
    {" -2,5e3 ", "1e", "$1F", "0x1f", "12 "},
};

// Fills the fields once per input, then clicks the three buttons in turn and runs the matching
// subcommand after each click. Output, error text and exit status must all agree.
TEST_P(WindowAgreementTest, TravelButtonsAndSubcommandsAgree) {
  TravelPage* page = window_.travelPage();
  Show(page);
  QPlainTextEdit* memo = FindControl<QPlainTextEdit>(page, "mem_re_anzeige");
  // The options are the fields handed to the subcommand. The window has all five filled in at
  // every click, so a field not listed must make no difference to the window's result.
  struct Button {
    const char* name;
    const char* subcommand;
    Strings options;
  };
  const Button buttons[] = {
      {"cmd_re_berechne", "reisedauer", {"--faktor", "--strecke"}},
      {"cmd_re_berechne_tage", "strecke", {"--faktor", "--tage", "--stunden", "--minuten"}},
      {"cmd_re_uelfaktor", "faktor", {"--strecke", "--tage", "--stunden", "--minuten"}},
  };
  for (const examples::TravelTexts& in : kTravelInputs) {
    const std::pair<const char*, const char*> fields[] = {{"inp_re_uel", in.factor},
                                                          {"inp_re_rs", in.distance},
                                                          {"inp_re_tage", in.days},
                                                          {"inp_re_stunden", in.hours},
                                                          {"inp_re_minuten", in.minutes}};
    // Text set this way doesn't pass through a field's validator, unlike typed keys, so inputs
    // such as "abc" can reach the page's own reading.
    for (const auto& [name, text] : fields) FindControl<QLineEdit>(page, name)->setText(QString::fromUtf8(text));
    for (const Button& b : buttons) {
      SCOPED_TRACE(std::string(b.subcommand) + " '" + in.factor + "' '" + in.distance + "' '" + in.days + "' '" +
                   in.hours + "' '" + in.minutes + "'");
      memo->clear();  // orvik starts with nothing before its lines
      // Must exist before the click, and be new for each button, or an earlier button's error
      // would be taken for this one's.
      ErrorCapture errors;
      Click(FindControl<QPushButton>(page, b.name));
      const QString memoText = memo->toPlainText();
      // Splitting an empty text gives one empty line, which would be joined to "\n". The empty
      // field is therefore handled apart and stays "", like a run that prints nothing.
      const Shown window{memoText.isEmpty() ? std::string() : Joined(memoText.split(QLatin1Char('\n'))),
                         ErrorLine(errors)};

      Strings args = {b.subcommand};
      for (const std::string& option : b.options) {
        // For the first input, reisedauer gets --faktor 30000 --strecke 120. Whatever isn't
        // matched by name falls through to the minutes, so a new option needs its own branch.
        // Empty texts are passed on as empty arguments.
        const char* text = option == "--faktor"    ? in.factor
                           : option == "--strecke" ? in.distance
                           : option == "--tage"    ? in.days
                           : option == "--stunden" ? in.hours
                                                   : in.minutes;
        args.insert(args.end(), {option, text});
      }
      const Outcome o = Orvik(args);
      // Compared on failure as well, since lines may have been put out before the error.
      EXPECT_EQ(o.out, window.out);
      EXPECT_EQ(o.err, window.err);
      EXPECT_EQ(o.status, window.err.empty() ? 0 : 1);
    }
  }
}

// ---- calendar pages ----------------------------------------------------------------

// Earth dates: the calendars' examples and a spread over 0001..9999.
std::vector<QDate> Dates() {
  std::vector<QDate> dates;
  for (const examples::JebeemForwardExample& e : examples::JebeemForwardExamples()) {
    dates.push_back(QDateOf(examples::CivilOf(e.earth)));
  }
  for (const examples::KridanExample& e : examples::KridanExamples()) {
    dates.push_back(QDateOf(examples::CivilOf(e.earth)));
  }
  // A fixed seed gives the same dates in every run, and the unsigned arithmetic wraps at 32 bits
  // by definition. Offsets of 0 to 182999 days reach from 2000-01-01 to 2501-01-13; the first one,
  // 73172, gives 2200-05-04.
  std::uint32_t seed = 2271;
  for (int i = 0; i < 24; ++i) {
    seed = seed * 1103515245u + 12345u;
    dates.push_back(QDate(2000, 1, 1).addDays(static_cast<qint64>(seed % 183000u)));
  }
  return dates;
}

std::string Iso(QDate d) { return d.toString(Qt::ISODate).toStdString(); }

// Collects the window's answer for every date, then gives all dates to a single orvik run. Each
// date yields one line: the converted date, a tab and the travel days.
TEST_P(WindowAgreementTest, JebeemForwardConversionAndSubcommandAgree) {
  const JebeemControls jb{window_.jebeemPage()};
  Show(window_.jebeemPage());
  // This field is on the travel page: the conversion is checked for what it writes there too.
  QLineEdit* travelDays = FindControl<QLineEdit>(window_.travelPage(), "inp_re_tage");
  Strings args = {"jebeem", "--tage"};
  std::string expected;
  for (const QDate day : Dates()) {
    // A marker that no number can equal, set anew for each date. If it is still there after the
    // click, the conversion left the field alone and the expected column is empty.
    travelDays->setText(QStringLiteral("unverändert"));
    jb.kal_jb_kalender->setSelectedDate(day);
    Click(jb.cmd_jb_umrechnen1);
    const QString days = travelDays->text();
    expected += jb.inp_jb_Jbeem->text().toStdString() + "\t" +
                (days == QStringLiteral("unverändert") ? std::string() : days.toStdString()) + "\n";
    // Arguments and expected lines grow in the same order, as the outputs are compared as one
    // text.
    args.push_back(Iso(day));
  }
  const Outcome o = Orvik(args);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, expected);
}

// Runs orvik once per pick, because erde takes a single date as four arguments: day, both month
// names and year.
TEST_P(WindowAgreementTest, JebeemReverseConversionAndErdeAgree) {
  const JebeemControls jb{window_.jebeemPage()};
  Show(window_.jebeemPage());
  struct Pick {
    const char* day;
    const char* firstName;
    const char* secondName;
    const char* year;  // as typed into the year field
  };
  // Integer years in the field's 0..1000, which the field and orvik read alike;
  // outside them the field takes its limit or 0 and orvik the year or an error.
  std::vector<Pick> picks = {
      {"8", "Menkha", "lagga", "1"}, {"4", "Kahleh", "auethn", "+12"}, {"10", "Deihu", "thalar", "999"}};
  for (const examples::JebeemBackExample& e : examples::JebeemBackExamples()) {
    // Keeps the examples whose expected Earth date is the same for the window and for orvik.
    if (std::string_view(e.orvikEarth) == e.earth) picks.push_back({e.day, e.firstName, e.secondName, e.year});
  }
  for (const Pick& p : picks) {
    SCOPED_TRACE(std::string(p.day) + " " + p.firstName + " " + p.secondName + " year '" + p.year + "'");
    const std::pair<QComboBox*, const char*> lists[] = {
        {jb.cmb_jb_tag, p.day}, {jb.cmb_jb_monat1, p.firstName}, {jb.cmb_jb_monat2, p.secondName}};
    for (const auto& [list, item] : lists) {
      // A name missing from the list gives index -1 and an empty current text, which the next
      // check catches before a wrong date is converted.
      list->setCurrentIndex(list->findText(QString::fromUtf8(item)));
      ASSERT_EQ(list->currentText(), QString::fromUtf8(item));
    }
    jb.spe_jb_jahr->setFocus();
    jb.spe_jb_jahr->clear();
    // Typed key by key, so the field filters the characters as it would for a user.
    QTest::keyClicks(jb.spe_jb_jahr, QString::fromUtf8(p.year));
    // Read before the click, so that orvik gets the text as typed, whatever the field makes of it
    // on losing the focus.
    const std::string typed = jb.spe_jb_jahr->text().toStdString();  // the field drops some characters
    ErrorCapture errors;
    Click(jb.cmd_jb_umrechnen2);
    ASSERT_TRUE(errors.texts.isEmpty());
    // The names as the lists show them, the first in upper case, to be read in any case.
    const Outcome o = Orvik({"erde", jb.cmb_jb_tag->currentText().toStdString(),
                             jb.cmb_jb_monat1->currentText().toUpper().toStdString(),
                             jb.cmb_jb_monat2->currentText().toStdString(), typed});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, jb.inp_jb_undwiederzurueck->text().toStdString() + "\n");
  }
}

// As with the forward conversion above, one orvik run answers for all dates, but here an error box
// for any date ends the test.
TEST_P(WindowAgreementTest, KridanConversionAndSubcommandAgree) {
  const KridanControls kr{window_.kridanPage()};
  Show(window_.kridanPage());
  Strings args = {"kridan"};
  std::string expected;
  for (const QDate day : Dates()) {
    // Without this, a conversion that wrote nothing would pass off the previous date's result as
    // its own.
    kr.inp_kr_zieltag->clear();
    kr.kal_kr_kalender->setSelectedDate(day);
    ErrorCapture errors;
    Click(kr.cmd_kr_umrechnen);
    ASSERT_TRUE(errors.texts.isEmpty()) << errors.texts.front().toStdString();
    expected += kr.inp_kr_zieltag->text().toStdString() + "\n";
    args.push_back(Iso(day));
  }
  const Outcome o = Orvik(args);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, expected);
}

// Runs every test of the fixture once per locale.
INSTANTIATE_TEST_SUITE_P(Locales, WindowAgreementTest, ::testing::Values("de_DE.UTF-8", "C", "en_US.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& locale) {
                           std::string name = locale.param;
                           // Test names may not contain a dot, so "de_DE.UTF-8" becomes "de_DE".
                           // "C" has none: find gives npos and the whole name is kept.
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace orvik::ui
