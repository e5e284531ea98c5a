// SPDX-License-Identifier: MIT
// The recovery copy's two files.
#include "chronik/ChronikRecovery.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>

#include "chronik/ChronikWindowParts.h"
#include "files/SafeWrite.h"

namespace orvik::ui {

namespace {

// The file's contents, none when it cannot be read.
std::optional<QByteArray> Contents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

}  // namespace

QString RecoveryFolder() {
  const QString state = qEnvironmentVariable("XDG_STATE_HOME");
  const QString base = QDir::isAbsolutePath(state) ? state : QDir::homePath() + QStringLiteral("/.local/state");
  return base + QStringLiteral("/orvik-messer");
}

QString RecoveryChronikPath() { return RecoveryFolder() + QStringLiteral("/wiederherstellung.chronik.json"); }
QString RecoveryInfoPath() { return RecoveryFolder() + QStringLiteral("/wiederherstellung.json"); }
QString RecoveryAsidePath() { return RecoveryFolder() + QStringLiteral("/wiederherstellung-unlesbar.chronik.json"); }

void WriteRecovery(const Chronik& chronik, const QString& file) {
  if (!QDir().mkpath(RecoveryFolder())) RaiseNotWritten(Utf8(RecoveryChronikPath()));
  const nlohmann::ordered_json info = {
      {"datei", file.isEmpty() ? nlohmann::ordered_json() : nlohmann::ordered_json(Utf8(file))}};
  WriteFileSafely(Utf8(RecoveryInfoPath()),
                  info.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  WriteFileSafely(Utf8(RecoveryChronikPath()), ChronikText(chronik));
}

std::optional<ChronikRecovery> ReadRecovery() {
  const std::optional<QByteArray> text = Contents(RecoveryChronikPath());
  if (!text) return std::nullopt;
  ChronikRecovery recovery;
  // Read as the file it becomes if it does not read, so the message names it.
  if (std::optional<CalcError> refusal =
          TryReadChronik(std::string_view(text->constData(), static_cast<std::size_t>(text->size())),
                         Utf8(RecoveryAsidePath()), recovery.chronik)) {
    QFile::remove(RecoveryAsidePath());
    QFile::rename(RecoveryChronikPath(), RecoveryAsidePath());
    QFile::remove(RecoveryInfoPath());
    throw *refusal;
  }
  // Without its file name the copy is a new Chronik: its entries still count.
  if (const std::optional<QByteArray> info = Contents(RecoveryInfoPath())) {
    // A text that is no JSON reads as discarded: no file name.
    const nlohmann::json read = nlohmann::json::parse(info->begin(), info->end(), nullptr, false);
    if (const auto it = read.is_object() ? read.find("datei") : read.end(); it != read.end() && it->is_string()) {
      recovery.file = QString::fromStdString(it->get<std::string>());
    }
  }
  return recovery;
}

void RemoveRecovery() {
  QFile::remove(RecoveryChronikPath());
  QFile::remove(RecoveryInfoPath());
}

}  // namespace orvik::ui
