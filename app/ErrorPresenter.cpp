// SPDX-License-Identifier: MIT
// The default error box and the replaceable presenter.
#include "app/ErrorPresenter.h"

#include <exception>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "text/Error.h"

namespace orvik::ui {

namespace {

void ShowMessageBox(QWidget* owner, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, owner);
  box.exec();
}

// The static is built on the first call, so a presenter can be set or used however early that call
// comes.
ErrorPresenter& Presenter() {
  static ErrorPresenter presenter = ShowMessageBox;
  return presenter;
}

}  // namespace

// An empty presenter brings back the message box, so the stored one stays callable; the old one is
// returned for the caller to restore.
ErrorPresenter SetErrorPresenter(ErrorPresenter presenter) {
  ErrorPresenter old = std::move(Presenter());
  Presenter() = presenter ? std::move(presenter) : ErrorPresenter(ShowMessageBox);
  return old;
}

QString TitleOfProgramFile(const QString& path) {
  // Cuts at the first dot, not the last, and keeps the first letter's case: "/opt/ORVIK.Neu.bin"
  // -> "Orvik", "orvik-messer" -> "orvik-messer".
  const QString stem = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
  return stem.left(1) + stem.mid(1).toLower();
}

QString ApplicationTitle() { return TitleOfProgramFile(QCoreApplication::applicationFilePath()); }

namespace detail {

void PresentCurrentException(QWidget* owner) noexcept {
  try {
    QString message;
    try {
      // Rethrows the exception being handled to sort it by type; call this only from a catch
      // block, as without a current exception it ends the program.
      throw;
    } catch (const CalcError& e) {
      message = QString::fromStdString(e.message());
    } catch (const std::exception& e) {
      // Unlike the UTF-8 text above, what() is read in the locale's encoding.
      message = QString::fromLocal8Bit(e.what());
    } catch (...) {
      message = QStringLiteral("Unbekannter Fehler");
    }
    Presenter()(owner, ApplicationTitle(), QString::fromStdString(MessageBoxText(message.toStdString())));
  } catch (...) {
    // Showing the box failed (out of memory): nothing more can be done.
  }
}

}  // namespace detail

}  // namespace orvik::ui
