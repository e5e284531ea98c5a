// SPDX-License-Identifier: MIT
// What the window "Chronik"'s sources share: the margin of its forms and the
// texts between Qt and the command layer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QLineEdit>
#include <QString>

#include "ui/Builders.h"
#include "ui/FieldText.h"

namespace orvik::ui {

inline constexpr int kMargin = 16;

inline QString Qs(std::string_view text) { return Text(text); }
inline std::string Utf8(const QString& text) { return text.toStdString(); }

// A field's text, none when it is empty.
inline std::optional<std::string> Given(const QLineEdit* field) {
  std::string text = FieldText(field);
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace orvik::ui
