// SPDX-License-Identifier: MIT
// The one place where errors of the calculators reach the user. Every button
// slot runs its handler through RunHandler; an error ends the handler where it
// is raised, what the handler wrote before stays, and the message is shown.
#pragma once

#include <functional>
#include <utility>

#include <QString>

class QWidget;

namespace orvik::ui {

// Shows an error: owner window, box title, final text (period rule applied).
using ErrorPresenter = std::function<void(QWidget* owner, const QString& title, const QString& text)>;

// Replaces the presenter (tests capture messages this way); returns the old one.
ErrorPresenter SetErrorPresenter(ErrorPresenter presenter);

// The box title for a program file: its name without folder, cut before its
// first ".", every character after the first in lower case:
//   "/usr/bin/orvik-messer" -> "orvik-messer"   "Orvik.Messer.bin" -> "Orvik"
QString TitleOfProgramFile(const QString& path);
// The title of the running program.
QString ApplicationTitle();

namespace detail {
void PresentCurrentException(QWidget* owner) noexcept;
}

// Runs a click handler; no exception leaves it.
template <class Handler>
void RunHandler(QWidget* owner, Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    detail::PresentCurrentException(owner);
  }
}

}  // namespace orvik::ui
