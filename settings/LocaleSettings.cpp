// SPDX-License-Identifier: MIT
// Regional settings from the user's locale, through Qt's own locale data (no
// system locale needs to be generated).
#include "settings/LocaleSettings.h"

#include <initializer_list>
#include <optional>

#include <QLocale>

namespace orvik {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE"; C, POSIX and unknown names -> nullopt.
std::optional<QLocale> LocaleNamed(const QString& name) {
  QString base = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  if (base.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX")) return std::nullopt;
  QLocale locale(base);
  if (locale.language() == QLocale::C) return std::nullopt;
  return locale;
}

QString EnvValue(const char* name) { return qEnvironmentVariable(name); }

QString FirstSet(std::initializer_list<const char*> names) {
  for (const char* n : names) {
    const QString v = EnvValue(n);
    if (!v.isEmpty()) return v;
  }
  return {};
}

}  // namespace

RegionalSettings RegionalSettingsForLocale(const QString& numericLocale, const QString& timeLocale) {
  RegionalSettings rs = RegionalSettings::Fallback();
  if (const auto numeric = LocaleNamed(numericLocale)) {
    TakeNumberSeparators(rs, numeric->decimalPoint().toStdString(), numeric->groupSeparator().toStdString());
  }
  if (const auto time = LocaleNamed(timeLocale))
    TakeShortDateFormat(rs, time->dateFormat(QLocale::ShortFormat).toStdString());
  return rs;
}

RegionalSettings RegionalSettingsFromEnvironment() {
  return RegionalSettingsForLocale(FirstSet({"LC_ALL", "LC_NUMERIC", "LANG"}),
                                   FirstSet({"LC_ALL", "LC_TIME", "LANG"}));
}

}  // namespace orvik
