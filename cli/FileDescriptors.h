// SPDX-License-Identifier: MIT
// Standard input and output as file descriptors: a buffered writer and a line
// reader over write(2) and read(2) that report every failure, so orvik never
// ends with success after a lost line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvik::cli {

// A read or a write that failed, with its message:
// "Schreibfehler auf der Standardausgabe: No space left on device".
struct IoError {
  std::string message;
};

// Collects text and writes it once 64 KiB wait, at every end of line when
// `lineBuffered` (a terminal), and on Flush; a text of 64 KiB or more goes out
// after what waits, without a copy. The first failed write throws
// IoError ("Schreibfehler auf der <streamName>: <strerror>"); what was not
// written yet is dropped and later writes and flushes do nothing. Interrupted
// writes are repeated; a non-blocking descriptor is waited for. fd -1 (closed
// at start) fails with EBADF.
class DescriptorWriter {
 public:
  DescriptorWriter(int fd, std::string streamName, bool lineBuffered);
  DescriptorWriter(const DescriptorWriter&) = delete;
  DescriptorWriter& operator=(const DescriptorWriter&) = delete;

  void Write(std::string_view text);
  void WriteLine(std::string_view line);  // the line, then "\n"
  void Flush();

  // Flush, and what waits then `text`, with the failure returned.
  std::optional<IoError> TryFlush();
  std::optional<IoError> TryWriteThrough(std::string_view text);

 private:
  // Writes all of `bytes`; the failure as Flush tells it.
  std::optional<IoError> TryWriteAll(std::string_view bytes);

  int fd_;
  std::string streamName_;
  bool lineBuffered_;
  bool failed_ = false;
  std::string buffer_;
};

// The lines of a descriptor, each without its "\n": "a\nb" -> "a", "b";
// "a\n" -> "a"; "" -> none. A failed read throws IoError
// ("Lesefehler auf der <streamName>: Is a directory").
class DescriptorLineReader {
 public:
  DescriptorLineReader(int fd, std::string streamName);
  DescriptorLineReader(const DescriptorLineReader&) = delete;
  DescriptorLineReader& operator=(const DescriptorLineReader&) = delete;

  // Before the first line: passes over `prefix` where the input starts with it.
  //   "\xEF\xBB\xBFa\n" with the byte-order mark -> "a"; "\xEF\xBB" -> "\xEF\xBB"
  void SkipPrefix(std::string_view prefix);

  // The next line, valid until the next call; false after the last one.
  bool Next(std::string_view& line);

 private:
  void ReadMore();

  int fd_;
  std::string streamName_;
  std::vector<char> buffer_;  // [begin_, end_) read and not handed out yet
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
};

}  // namespace orvik::cli
