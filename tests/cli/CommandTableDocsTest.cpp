// SPDX-License-Identifier: MIT
// The command table against what documents it: the synopses of the README
// and of both manual pages name the table's subcommands in its order, each
// with the table's options, and the manual pages describe each subcommand.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commands/CommandTable.h"

namespace {

using orvik::commands::CommandSpec;
using orvik::commands::CommandTable;

using Options = std::set<std::string>;
// Subcommands in the order a text names them, each with the options it gives.
using Synopsis = std::vector<std::pair<std::string, Options>>;

std::string FileText(const std::string& path) {
  std::ifstream file(std::string(ORVIK_SOURCE_DIR) + "/" + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The lines of `text` from the line that is `from` to the next that starts with `to`.
std::vector<std::string> Section(const std::string& text, const std::string& from, const std::string& to) {
  std::istringstream lines(text);
  std::vector<std::string> section;
  bool in = false;
  for (std::string line; std::getline(lines, line);) {
    if (in && line.rfind(to, 0) == 0) break;
    if (in) section.push_back(line);
    if (line == from) in = true;
  }
  return section;
}

// roff's "\-" as "-": "kridan\-erde" -> "kridan-erde"
std::string Unescaped(std::string text) {
  for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) text.erase(at, 1);
  return text;
}

bool IsNameCharacter(char c) { return (c >= 'a' && c <= 'z') || c == '-'; }

// The word of name characters at `from`: "kridan-erde [--json]" -> "kridan-erde"
std::string NameAt(const std::string& text, std::size_t from) {
  std::size_t to = from;
  while (to < text.size() && IsNameCharacter(text[to])) ++to;
  return text.substr(from, to - from);
}

// "--faktor T --abreise-jebeem" -> {faktor, abreise-jebeem}; in roff, "\-" is "-".
void AddOptions(const std::string& line, Options& options) {
  const std::string text = Unescaped(line);
  for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
    if (const std::string name = NameAt(text, at + 2); !name.empty() && name[0] != '-') options.insert(name);
  }
}

// Each line "    orvik NAME ..." starts or adds to NAME's entry; a further
// indented line adds to the last entry.
Synopsis ReadmeSynopsis() {
  Synopsis synopsis;
  const std::string command = "    orvik ";
  for (const std::string& line : Section(FileText("README.md"), "## Command line: orvik", "Examples")) {
    if (line.rfind(command, 0) == 0) {
      const std::string name = NameAt(line, command.size());
      if (synopsis.empty() || synopsis.back().first != name) synopsis.emplace_back(name, Options{});
      AddOptions(line.substr(command.size() + name.size()), synopsis.back().second);
    } else if (line.rfind("     ", 0) == 0 && !synopsis.empty()) {
      AddOptions(line, synopsis.back().second);
    }
  }
  return synopsis;
}

// A manual page's synopsis: entries ".B orvik NAME" up to ".br"; the entry of
// orvik's own options (".B orvik" alone) is left out.
Synopsis ManualSynopsis(const std::vector<std::string>& section) {
  Synopsis synopsis;
  const std::string command = ".B orvik ";
  bool own = false;
  for (const std::string& line : section) {
    if (line.rfind(command, 0) == 0) {
      const std::string name = Unescaped(line.substr(command.size()));
      if (synopsis.empty() || synopsis.back().first != name) synopsis.emplace_back(name, Options{});
      own = false;
    } else if (line == ".B orvik") {
      own = true;
    } else if (!own && !synopsis.empty()) {
      AddOptions(line, synopsis.back().second);
    }
  }
  return synopsis;
}

// The subcommands a manual page's description gives a paragraph of their own
// (".TP" then ".B NAME"), in order.
std::vector<std::string> ManualParagraphs(const std::vector<std::string>& section) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i + 1 < section.size(); ++i) {
    if (section[i] != ".TP" || section[i + 1].rfind(".B ", 0) != 0) continue;
    const std::string name = Unescaped(section[i + 1].substr(3));
    if (orvik::commands::FindCommand(name) != nullptr) names.push_back(name);
  }
  return names;
}

Synopsis TableSynopsis() {
  Synopsis synopsis;
  for (const CommandSpec& c : CommandTable()) {
    Options options;
    for (const auto& option : c.options) options.insert(std::string(option.name));
    synopsis.emplace_back(std::string(c.name), std::move(options));
  }
  return synopsis;
}

std::vector<std::string> TableNames() {
  std::vector<std::string> names;
  for (const CommandSpec& c : CommandTable()) names.emplace_back(c.name);
  return names;
}

TEST(CommandTable, SynopsisNamesEachOptionOfTheRow) {
  for (const CommandSpec& c : CommandTable()) {
    Options named;
    AddOptions(std::string(c.synopsis), named);
    EXPECT_EQ(named, TableSynopsis()[static_cast<std::size_t>(&c - CommandTable().data())].second) << c.name;
  }
}

// Each subcommand's synopsis names exactly its options, which are its
// command's, and every option of the command belongs to a subcommand.
TEST(CommandTable, SubcommandsTakeTheirOptionsOfTheCommand) {
  for (const CommandSpec& c : CommandTable()) {
    if (c.subcommands.empty()) continue;
    Options used;
    for (const auto& sub : c.subcommands) {
      const std::string synopsis = orvik::commands::SubcommandSynopsis(c, sub.name);
      EXPECT_EQ(synopsis.rfind(std::string(c.name) + " " + std::string(sub.name) + " ", 0), 0u) << synopsis;
      Options named;
      AddOptions(synopsis, named);
      const Options options(sub.options.begin(), sub.options.end());
      EXPECT_EQ(named, options) << c.name << " " << sub.name;
      used.insert(options.begin(), options.end());
    }
    EXPECT_EQ(used, TableSynopsis()[static_cast<std::size_t>(&c - CommandTable().data())].second) << c.name;
  }
}

TEST(CommandTable, ReadmeSynopsisIsTheTable) { EXPECT_EQ(ReadmeSynopsis(), TableSynopsis()); }

TEST(CommandTable, ManualPagesShowTheTable) {
  const std::pair<const char*, std::pair<const char*, const char*>> pages[] = {
      {"app/desktop/orvik.1", {".SH SYNOPSIS", ".SH DESCRIPTION"}},
      {"app/desktop/de/orvik.1", {".SH \\(:UBERSICHT", ".SH BESCHREIBUNG"}}};
  for (const auto& [page, headings] : pages) {
    const std::string text = FileText(page);
    ASSERT_NE(text, "") << page;
    EXPECT_EQ(ManualSynopsis(Section(text, headings.first, ".SH")), TableSynopsis()) << page;
    EXPECT_EQ(ManualParagraphs(Section(text, headings.second, ".SH")), TableNames()) << page;
  }
}

}  // namespace
