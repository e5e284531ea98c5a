// SPDX-License-Identifier: MIT
// The default error box and the replaceable presenter.
#include "ui/ErrorPresenter.h"

#include <algorithm>
#include <exception>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "text/Error.h"
#include "ui/FieldText.h"

namespace orvik::ui {

namespace {

// A text longer than this many characters, or with more line breaks, is
// shortened in the box (a conversion error quoting a pasted text): the box
// could not lay it out without freezing the window.
constexpr qsizetype kShortenAboveCharacters = 400;
constexpr qsizetype kShortenAboveLineBreaks = 8;
// What a shortened text keeps: its start and its end, where a conversion
// message has its fixed words and the final period, each with at most a few
// line breaks.
constexpr qsizetype kKeptHead = 160;
constexpr qsizetype kKeptTail = 80;
constexpr qsizetype kKeptLineBreaks = 3;

// The text as the box shows it: whole, or shortened with "…" in the middle.
//   "'" + 100000 x "9" + "' ist kein gültiger Integerwert."
//     -> "'999...9…999...9' ist kein gültiger Integerwert." (160 + 1 + 80 characters)
QString ShownText(const QString& text) {
  if (text.size() <= kShortenAboveCharacters && text.count(QLatin1Char('\n')) <= kShortenAboveLineBreaks) {
    return text;
  }
  qsizetype headEnd = std::min(kKeptHead, text.size());
  for (qsizetype i = 0, breaks = 0; i < headEnd; ++i) {
    if (text[i] == QLatin1Char('\n') && ++breaks > kKeptLineBreaks) headEnd = i;
  }
  qsizetype tailStart = std::max(text.size() - kKeptTail, headEnd);
  for (qsizetype i = text.size() - 1, breaks = 0; i >= tailStart; --i) {
    if (text[i] == QLatin1Char('\n') && ++breaks > kKeptLineBreaks) tailStart = i + 1;
  }
  // Never split a character made of two UTF-16 units.
  if (headEnd > 0 && text[headEnd - 1].isHighSurrogate()) --headEnd;
  if (tailStart < text.size() && text[tailStart].isLowSurrogate()) ++tailStart;
  return text.left(headEnd) + QChar(0x2026) + text.mid(tailStart);
}

// The system's error box: the owner is blocked until "OK" closes it. The text
// is plain text (a pasted "<b>" stays as typed). A shortened text is kept
// whole in the box's details, where it can be selected and copied.
void ShowMessageBox(QWidget* owner, const QString& title, const QString& text) {
  const QString shown = ShownText(text);
  QMessageBox box(QMessageBox::Critical, title, QString(), QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.setText(shown);
  if (shown != text) box.setDetailedText(text);
  box.exec();
}

ErrorPresenter& Presenter() {
  static ErrorPresenter presenter = ShowMessageBox;
  return presenter;
}

}  // namespace

ErrorPresenter SetErrorPresenter(ErrorPresenter presenter) {
  ErrorPresenter old = std::move(Presenter());
  Presenter() = presenter ? std::move(presenter) : ErrorPresenter(ShowMessageBox);
  return old;
}

QString TitleOfProgramFile(const QString& path) {
  const QString stem = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
  return stem.left(1) + stem.mid(1).toLower();
}

QString ApplicationTitle() { return TitleOfProgramFile(QCoreApplication::applicationFilePath()); }

namespace detail {

void PresentCurrentException(QWidget* owner) noexcept {
  try {
    QString message;
    try {
      throw;
    } catch (const CalcError& e) {
      message = Text(e.message());
    } catch (const std::exception& e) {
      message = QString::fromLocal8Bit(e.what());
    } catch (...) {
      message = QStringLiteral("Unbekannter Fehler");
    }
    Presenter()(owner, ApplicationTitle(), Text(MessageBoxText(message.toStdString())));
  } catch (...) {
    // Showing the box failed (out of memory): nothing more can be done.
  }
}

}  // namespace detail

}  // namespace orvik::ui
