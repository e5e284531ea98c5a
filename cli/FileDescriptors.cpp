// SPDX-License-Identifier: MIT
// read(2) and write(2) with their failures turned into IoError.
#include "cli/FileDescriptors.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "text/Error.h"

namespace orvik::cli {

namespace {

// Both directions use this size: the writer collects less than one block between calls and sends
// larger texts directly, and the reader's buffer starts at one block and grows only for a longer
// line.
constexpr std::size_t kBlock = 64 * 1024;

// "Schreibfehler", "Standardausgabe", EPIPE -> "Schreibfehler auf der Standardausgabe: Broken pipe"
IoError Failure(const char* what, const std::string& streamName, int error) {
  return IoError{std::string(what) + " auf der " + streamName + ": " + std::strerror(error)};
}

// After EAGAIN on a non-blocking descriptor: until it is ready for `events`.
void AwaitReady(int fd, short events) {
  // The timeout of -1 waits without limit. Which events came back is not looked at: after an error
  // or hang-up poll returns too, and the caller's repeated read or write then gets the errno.
  pollfd ready{fd, events, 0};
  while (poll(&ready, 1, -1) < 0 && errno == EINTR) {
  }
}

bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

}  // namespace

DescriptorWriter::DescriptorWriter(int fd, std::string streamName, bool lineBuffered)
    : fd_(fd), streamName_(std::move(streamName)), lineBuffered_(lineBuffered) {
  // Less than one block waits between calls and less than one block is appended, the "\n" of
  // WriteLine making at most 2 * kBlock - 1 bytes, so appending does not reallocate.
  buffer_.reserve(2 * kBlock);
}

void DescriptorWriter::Write(std::string_view text) {
  if (failed_) return;
  if (text.size() >= kBlock) {
    RaiseIf(TryWriteThrough(text));
    return;
  }
  buffer_.append(text);
  if (buffer_.size() >= kBlock || (lineBuffered_ && text.find('\n') != std::string_view::npos)) Flush();
}

void DescriptorWriter::WriteLine(std::string_view line) {
  if (failed_) return;
  if (line.size() >= kBlock) {
    RaiseIf(TryWriteThrough(line));
    // The long line is already out; only its "\n" still goes through the buffer.
    line = {};
  }
  buffer_.append(line);
  buffer_ += '\n';
  if (buffer_.size() >= kBlock || lineBuffered_) Flush();
}

void DescriptorWriter::Flush() { RaiseIf(TryFlush()); }

std::optional<IoError> DescriptorWriter::TryFlush() {
  std::optional<IoError> failure = TryWriteAll(buffer_);
  buffer_.clear();
  return failure;
}

std::optional<IoError> DescriptorWriter::TryWriteThrough(std::string_view text) {
  // What waits must go first to keep the output in order; if that fails, `text` is not tried.
  if (std::optional<IoError> failure = TryFlush()) return failure;
  return TryWriteAll(text);
}

std::optional<IoError> DescriptorWriter::TryWriteAll(std::string_view bytes) {
  std::size_t done = 0;
  // Once failed_ is set, nothing is written and no failure returned, so a failure is told once.
  while (done < bytes.size() && !failed_) {
    // A write may take only part: 40000 of 65536 bytes leave 25536 for the next round, from offset
    // 40000.
    const ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    // A write that returns 0 sets no errno, so EIO stands in for it.
    const int error = n < 0 ? errno : EIO;
    if (error == EINTR) continue;
    if (WouldBlock(error)) {
      AwaitReady(fd_, POLLOUT);
      continue;
    }
    failed_ = true;
    buffer_.clear();
    return Failure("Schreibfehler", streamName_, error);
  }
  return std::nullopt;
}

DescriptorLineReader::DescriptorLineReader(int fd, std::string streamName)
    : fd_(fd), streamName_(std::move(streamName)), buffer_(kBlock) {}

// A pipe may deliver the prefix in pieces, so this reads on until enough bytes wait or the input
// ends.
void DescriptorLineReader::SkipPrefix(std::string_view prefix) {
  while (end_ - begin_ < prefix.size() && !atEnd_) ReadMore();
  const std::string_view waiting(buffer_.data() + begin_, end_ - begin_);
  if (waiting.starts_with(prefix)) begin_ += prefix.size();
}

bool DescriptorLineReader::Next(std::string_view& line) {
  std::size_t scanned = 0;  // bytes after begin_ known to hold no "\n"
  for (;;) {
    // Taken anew each round, as ReadMore may move the bytes or reallocate the buffer; `scanned`
    // counts from begin_ and stays right.
    const char* first = buffer_.data() + begin_;
    const std::size_t waiting = end_ - begin_;
    if (const void* newline = std::memchr(first + scanned, '\n', waiting - scanned)) {
      const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - first);
      line = std::string_view(first, length);
      begin_ += length + 1;
      return true;
    }
    scanned = waiting;
    if (atEnd_) {
      line = std::string_view(first, waiting);
      begin_ = end_;
      return waiting > 0;
    }
    ReadMore();
  }
}

// Moves the bytes not handed out to the front, doubles the buffer when they
// fill it (a line longer than the buffer), and reads what fits after them.
void DescriptorLineReader::ReadMore() {
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  // Also keeps the read below from asking for 0 bytes, whose result 0 would pass for the end of
  // input.
  if (end_ == buffer_.size()) buffer_.resize(2 * buffer_.size());
  for (;;) {
    const ssize_t n = read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (n > 0) {
      end_ += static_cast<std::size_t>(n);
      return;
    }
    if (n == 0) {
      atEnd_ = true;
      return;
    }
    const int error = errno;
    if (error == EINTR) continue;
    if (WouldBlock(error)) {
      AwaitReady(fd_, POLLIN);
      continue;
    }
    // Set before the throw, so a later Next hands out what still waits and does not read again.
    atEnd_ = true;
    throw Failure("Lesefehler", streamName_, error);
  }
}

}  // namespace orvik::cli
