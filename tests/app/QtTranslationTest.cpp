// SPDX-License-Identifier: MIT
// Qt's own texts in German, as the start-up installs them: the buttons of a
// message box, of the file dialog ("Als PDF speichern…") and of the print
// dialog ("Drucken…"), and a field's context menu.
#include <gtest/gtest.h>

#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTranslator>

#include "app/QtTranslation.h"
#include "tests/support/QtPrinters.h"

namespace orvik::ui {
namespace {

// The texts of every button in `dialog`.
QStringList ButtonTexts(const QWidget& dialog) {
  QStringList texts;
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
  return texts;
}

// The texts of a menu's entries, without their shortcuts.
QStringList EntryTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
  return texts;
}

TEST(QtTranslation, TheStandardDialogsAndMenusSpeakGerman) {
  QTranslator* translator = InstallQtTranslation(*qApp);
  ASSERT_NE(translator, nullptr) << "qtbase_de.qm fehlt: scripts/setup.sh installiert qt6-translations-l10n";

  const QMessageBox box(QMessageBox::Question, QStringLiteral("Frage"), QStringLiteral("Speichern?"),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  QFileDialog files;
  files.setOption(QFileDialog::DontUseNativeDialog);
  files.setAcceptMode(QFileDialog::AcceptSave);
  QPrinter printer;
  const QPrintDialog print(&printer);
  QLineEdit field;
  const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());

  struct Case {
    const char* where;
    QStringList texts;
    const char* german;
  };
  const Case cases[] = {
      {"message box", ButtonTexts(box), "Speichern"},    {"message box", ButtonTexts(box), "Verwerfen"},
      {"message box", ButtonTexts(box), "Abbrechen"},    {"file dialog", ButtonTexts(files), "S&peichern"},
      {"file dialog", ButtonTexts(files), "Abbrechen"},  {"print dialog", ButtonTexts(print), "&Drucken"},
      {"print dialog", ButtonTexts(print), "Abbrechen"}, {"context menu", EntryTexts(*menu), "&Kopieren"},
      {"context menu", EntryTexts(*menu), "Einf&ügen"},  {"context menu", EntryTexts(*menu), "Alles auswählen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_TRUE(c.texts.contains(QString::fromUtf8(c.german)))
        << c.german << " not in " << testing::PrintToString(c.texts);
  }
  QCoreApplication::removeTranslator(translator);
  delete translator;
}

}  // namespace
}  // namespace orvik::ui
