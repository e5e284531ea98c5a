// SPDX-License-Identifier: MIT
// Captures the error boxes a GUI test causes, instead of showing them.
#pragma once

#include <QString>
#include <QStringList>

#include "tests/support/QtPrinters.h"
#include "ui/ErrorPresenter.h"

namespace orvik::ui {

class ErrorCapture {
 public:
  ErrorCapture()
      : previous_(SetErrorPresenter([this](QWidget*, const QString& title, const QString& text) {
          titles.append(title);
          texts.append(text);
        })) {}
  ~ErrorCapture() { SetErrorPresenter(previous_); }
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;

  QStringList titles;
  QStringList texts;

 private:
  ErrorPresenter previous_;
};

}  // namespace orvik::ui
