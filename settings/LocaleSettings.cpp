// SPDX-License-Identifier: MIT
// Regional settings from the user's locale, through Qt's own locale data (no
// system locale needs to be generated).
#include "settings/LocaleSettings.h"

#include <initializer_list>
#include <optional>

#include <QLocale>

#include "text/DateFormat.h"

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

// One character (code point), else the fallback.
std::string SingleCharacter(const QString& s, const std::string& fallback) {
  const auto points = s.toUcs4();
  return points.size() == 1 ? s.toStdString() : fallback;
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
    rs.decimalSeparator = SingleCharacter(numeric->decimalPoint(), rs.decimalSeparator);
    rs.thousandsSeparator = SingleCharacter(numeric->groupSeparator(), rs.thousandsSeparator);
  }
  if (const auto time = LocaleNamed(timeLocale)) {
    QString format = time->dateFormat(QLocale::ShortFormat);
    // Users get four-digit years in their short dates ("dd.MM.yyyy").
    if (format.count(QLatin1Char('y')) == 2) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    rs.shortDateFormat = format.toStdString();
    const std::string_view separator = ParseShortDateFormat(rs.shortDateFormat).separator;
    if (!separator.empty()) rs.dateSeparator = separator;
  }
  return rs;
}

RegionalSettings RegionalSettingsFromEnvironment() {
  return RegionalSettingsForLocale(FirstSet({"LC_ALL", "LC_NUMERIC", "LANG"}),
                                   FirstSet({"LC_ALL", "LC_TIME", "LANG"}));
}

}  // namespace orvik
