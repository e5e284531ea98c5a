// SPDX-License-Identifier: MIT
// The default error box with messages of any length: a long text is shortened
// in the box, with "…" between its start and its end, and kept whole in the
// box's details; title, stop icon, the one "OK" and the period stay.
#include <gtest/gtest.h>

#include <string>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "tests/support/QtPrinters.h"
#include "text/Error.h"
#include "ui/ErrorPresenter.h"

namespace orvik::ui {
namespace {

// What the default box showed for an error, read while it is open and then
// closed with its "OK".
struct ShownBox {
  QString title, text, details;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int okButtons = 0;
  Qt::TextFormat format = Qt::AutoText;
};

ShownBox ShowError(const CalcError& error) {
  QWidget owner;
  owner.show();
  ShownBox shown;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll.stop();
    shown = {box->windowTitle(), box->text(), box->detailedText(), box->icon(), 0, box->textFormat()};
    for (QAbstractButton* b : box->buttons()) shown.okButtons += box->standardButton(b) == QMessageBox::Ok;
    box->button(QMessageBox::Ok)->click();
  });
  poll.start(1);
  RunHandler(&owner, [&] { throw error; });
  return shown;
}

// A conversion error's message quoting the whole of a long text (the core
// quotes at most 200 characters; the box shortens any long message).
CalcError WholeQuote(const std::string& pasted) {
  return CalcError(ErrorKind::IntegerConversion, "'" + pasted + "' ist kein gültiger Integerwert");
}

TEST(MessageBoxTest, ShortMessagesAreShownWhole) {
  for (const CalcError& e : {CalcError::Of(ErrorKind::DivisionByZero), CalcError::IntegerConversion("1,5"),
                             CalcError::IntegerConversion("<b>fett</b>")}) {
    const ShownBox box = ShowError(e);
    EXPECT_EQ(box.text, QString::fromStdString(MessageBoxText(e.message())));
    EXPECT_TRUE(box.details.isEmpty());
    EXPECT_EQ(box.title, ApplicationTitle());
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.okButtons, 1);
    EXPECT_EQ(box.format, Qt::PlainText);
  }
}

TEST(MessageBoxTest, LongMessagesAreShortenedWithTheWholeTextInTheDetails) {
  struct Case {
    const char* what;
    std::string pasted;
    const char* ending;  // the box text's end
  };
  const Case cases[] = {
      {"100,000 digits", std::string(100000, '9'), "999' ist kein gültiger Integerwert."},
      {"100,000 line breaks", std::string(100000, '\n'), "\n' ist kein gültiger Integerwert."},
      {"umlauts", std::string(1000, 'x') + std::string(300, 'a') + "\xC3\xA4",
       "\xC3\xA4' ist kein gültiger Integerwert."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CalcError error = WholeQuote(c.pasted);
    const QString full = QString::fromStdString(MessageBoxText(error.message()));
    const ShownBox box = ShowError(error);
    EXPECT_EQ(box.details, full);
    EXPECT_LE(box.text.size(), 241);
    EXPECT_LE(box.text.count(QLatin1Char('\n')), 6);
    EXPECT_TRUE(box.text.startsWith(full.left(4))) << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith(QString::fromUtf8(c.ending))) << box.text.toStdString();
    EXPECT_EQ(box.text.count(QChar(0x2026)), 1);
    EXPECT_EQ(box.title, ApplicationTitle());
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.okButtons, 1);
  }
}

TEST(MessageBoxTest, ACharacterOfTwoUnitsIsNeverSplit) {
  // 159 characters, then emoji (two UTF-16 units each) across the cut.
  std::string pasted(158, 'x');
  for (int i = 0; i < 200; ++i) pasted += "\xF0\x9F\x98\x80";
  const ShownBox box = ShowError(WholeQuote(pasted));
  ASSERT_FALSE(box.text.isEmpty());
  for (qsizetype i = 0; i < box.text.size(); ++i) {
    if (box.text[i].isHighSurrogate()) {
      ASSERT_LT(i + 1, box.text.size());
      EXPECT_TRUE(box.text[i + 1].isLowSurrogate()) << i;
      ++i;
    } else {
      EXPECT_FALSE(box.text[i].isLowSurrogate()) << i;
    }
  }
}

}  // namespace
}  // namespace orvik::ui
