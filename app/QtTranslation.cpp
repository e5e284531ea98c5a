// SPDX-License-Identifier: MIT
// Qt's own texts in German.
#include "app/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvik::ui {

QTranslator* InstallQtTranslation(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  // Installed only once loaded; if either step fails, control falls through to the cleanup.
  if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator)) {
    return translator;
  }
  // Otherwise the useless object would live on as the application's child until that is destroyed.
  delete translator;
  return nullptr;
}

}  // namespace orvik::ui
