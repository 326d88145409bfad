#include "profile/lines.h"

#include <algorithm>

#include "platform/codepage.h"

namespace profile {
namespace {

constexpr std::u16string_view kBlanks = u" \t";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

// A line ends at its first CR or LF, CR LF being one line end, as Windows'
// profile functions read a file: a CR not followed by LF ends its line wherever
// it stands, so every line reads the same whether or not it is the file's last.
template <class Char, class Take>
void SplitLines(std::basic_string_view<Char> rest, Take take) {
  constexpr Char kEnds[] = {Char('\r'), Char('\n')};
  while (!rest.empty()) {
    const std::size_t at = rest.find_first_of(std::basic_string_view<Char>(kEnds, 2));
    if (at == rest.npos) {
      take(rest, std::basic_string_view<Char>());
      return;
    }
    const bool crLf = rest[at] == Char('\r') && at + 1 < rest.size() && rest[at + 1] == Char('\n');
    const std::size_t endSize = crLf ? 2 : 1;
    take(rest.substr(0, at), rest.substr(at, endSize));
    rest.remove_prefix(at + endSize);
  }
}

bool BigEndian(TextEncoding encoding) { return encoding == TextEncoding::Utf16Be; }

// UTF-16 units from their bytes; a stray last byte is no character and is left out.
rt::Text DecodeUtf16(std::string_view bytes, TextEncoding encoding) {
  rt::Text units(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    const auto first = static_cast<unsigned char>(bytes[2 * i]);
    const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
    units[i] = static_cast<char16_t>(BigEndian(encoding) ? first << 8 | second : second << 8 | first);
  }
  return units;
}

std::string EncodeUtf16(std::u16string_view units, TextEncoding encoding) {
  std::string bytes;
  bytes.reserve(units.size() * 2);
  for (const char16_t unit : units) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    bytes.push_back(BigEndian(encoding) ? high : low);
    bytes.push_back(BigEndian(encoding) ? low : high);
  }
  return bytes;
}

// In every code page the ANSI functions take, CR and LF are the bytes 0D and 0A.
rt::Text WidenLineEnd(std::string_view end) { return rt::Text(end.begin(), end.end()); }
std::string NarrowLineEnd(std::u16string_view end) {
  std::string bytes;
  for (const char16_t c : end) bytes.push_back(static_cast<char>(c));
  return bytes;
}

// Section and key names match regardless of the case of A-Z.
bool SameName(std::u16string_view a, std::u16string_view b) {
  return std::ranges::equal(a, b, [](char16_t x, char16_t y) { return rt::AsciiLower(x) == rt::AsciiLower(y); });
}

// A line holding a NUL is none of the others: listings and look-ups pass over it.
enum class LineKind { Blank, Comment, Header, Entry, Other };

// What one line holds, as views into its text.
struct LineContent final {
  LineKind kind = LineKind::Blank;
  std::u16string_view name;   // the section of a header, the key of an entry
  std::u16string_view value;  // the value of an entry, blanks removed, quotes kept
  std::size_t nameEnd = 0;    // where the key ends in the line, blanks before it included
  bool hasEquals = false;     // a line without "=" names no value
};

LineContent ParseLine(std::u16string_view line) {
  const std::u16string_view text = TrimBlanks(line);
  LineContent content;
  if (text.empty()) return content;
  if (text.find(u'\0') != text.npos) {
    content.kind = LineKind::Other;
    return content;
  }
  if (text.front() == u';') {
    content.kind = LineKind::Comment;
  } else if (text.front() == u'[') {
    const auto close = text.find(u']');
    content.kind = LineKind::Header;
    content.name = TrimBlanks(text.substr(1, close == text.npos ? close : close - 1));
  } else {
    const auto equals = text.find(u'=');
    content.kind = LineKind::Entry;
    content.name = TrimBlanks(text.substr(0, equals));
    content.nameEnd = static_cast<std::size_t>(content.name.data() - line.data()) + content.name.size();
    content.hasEquals = equals != text.npos;
    if (content.hasEquals) content.value = TrimBlanks(text.substr(equals + 1));
  }
  return content;
}

std::u16string_view Unquoted(std::u16string_view value) {
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

std::u16string_view TrimBlanks(std::u16string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  // An all-blank text gives the empty view at its end, still a view into the text.
  if (first == text.npos) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

ProfileLines::ProfileLines(std::string_view fileBytes) {
  if (fileBytes.starts_with(kUtf16LeMark)) {
    encoding_ = TextEncoding::Utf16Le;
    byteOrderMark_ = kUtf16LeMark;
  } else if (fileBytes.starts_with(kUtf16BeMark)) {
    encoding_ = TextEncoding::Utf16Be;
    byteOrderMark_ = kUtf16BeMark;
  } else if (fileBytes.starts_with(kUtf8Mark)) {
    byteOrderMark_ = kUtf8Mark;
  }
  fileBytes.remove_prefix(byteOrderMark_.size());
  if (encoding_ == TextEncoding::CodePage) {
    SplitLines(fileBytes, [this](std::string_view bytes, std::string_view end) {
      lines_.push_back({platform::FromAnsi(bytes), std::string(bytes), WidenLineEnd(end)});
    });
  } else {
    const rt::Text units = DecodeUtf16(fileBytes, encoding_);
    SplitLines(std::u16string_view(units), [this](std::u16string_view text, std::u16string_view end) {
      lines_.push_back({rt::Text(text), Encode(text), rt::Text(end)});
    });
  }
  const auto ended = std::ranges::find_if(lines_, [](const ProfileLine& line) { return !line.end.empty(); });
  if (ended != lines_.end()) lineEnd_ = ended->end;
}

std::string ProfileLines::Bytes() const {
  std::string bytes = byteOrderMark_;
  for (const ProfileLine& line : lines_) {
    bytes.append(line.bytes);
    bytes.append(encoding_ == TextEncoding::CodePage ? NarrowLineEnd(line.end) : EncodeUtf16(line.end, encoding_));
  }
  return bytes;
}

std::optional<rt::Text> ProfileLines::Value(std::u16string_view section, std::u16string_view key) const {
  // A blank key names no key, not the lines that start with "=".
  if (key.empty()) return std::nullopt;
  const std::size_t header = NextSection(0, section);
  if (header == kNotFound) return std::nullopt;
  const std::size_t line = FindKey(header, key, true);
  if (line == kNotFound) return std::nullopt;
  return rt::Text(Unquoted(ParseLine(lines_[line].text).value));
}

std::vector<rt::Text> ProfileLines::SectionEntries(std::u16string_view section) const {
  std::vector<rt::Text> entries;
  const std::size_t header = NextSection(0, section);
  if (header == kNotFound) return entries;
  for (std::size_t line = header + 1, end = SectionEnd(header); line < end; ++line) {
    const LineContent content = ParseLine(lines_[line].text);
    if (content.kind != LineKind::Entry) continue;
    rt::Text entry(content.name);
    if (content.hasEquals) entry.append(u"=").append(content.value);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<rt::Text> ProfileLines::SectionNames() const {
  std::vector<rt::Text> names;
  for (const ProfileLine& line : lines_) {
    const LineContent content = ParseLine(line.text);
    // A header without a name is no entry of the list: an empty entry would end it.
    if (content.kind != LineKind::Header || content.name.empty()) continue;
    const auto same = [&](const rt::Text& known) { return SameName(known, content.name); };
    if (std::ranges::none_of(names, same)) names.emplace_back(content.name);
  }
  return names;
}

void ProfileLines::SetValue(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
  const rt::Text entry = rt::Text(key) + u"=" + rt::Text(value);
  const std::size_t header = NextSection(0, section);
  if (header == kNotFound) {
    Insert(lines_.size(), u"[" + rt::Text(section) + u"]");
    Insert(lines_.size(), entry);
    return;
  }
  // A line of the key without "=" takes the value too.
  const std::size_t line = FindKey(header, key, false);
  if (line == kNotFound) {
    std::size_t after = header;
    for (std::size_t other = header + 1, end = SectionEnd(header); other < end; ++other) {
      if (ParseLine(lines_[other].text).kind == LineKind::Entry) after = other;
    }
    Insert(after + 1, entry);
    return;
  }
  // The line keeps its indent and its spelling of the key.
  const rt::Text& text = lines_[line].text;
  Replace(line, text.substr(0, ParseLine(text).nameEnd) + u"=" + rt::Text(value));
}

void ProfileLines::RemoveKey(std::u16string_view section, std::u16string_view key) {
  const std::size_t header = NextSection(0, section);
  if (header == kNotFound) return;
  for (std::size_t line = SectionEnd(header); line-- > header + 1;) {
    const LineContent content = ParseLine(lines_[line].text);
    if (content.kind == LineKind::Entry && SameName(content.name, key)) {
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line));
    }
  }
}

void ProfileLines::RemoveSection(std::u16string_view section) {
  for (std::size_t header = NextSection(0, section); header != kNotFound; header = NextSection(header, section)) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
  }
}

std::size_t ProfileLines::NextSection(std::size_t from, std::u16string_view name) const {
  for (std::size_t line = from; line < lines_.size(); ++line) {
    const LineContent content = ParseLine(lines_[line].text);
    if (content.kind == LineKind::Header && SameName(content.name, name)) return line;
  }
  return kNotFound;
}

std::size_t ProfileLines::SectionEnd(std::size_t header) const {
  std::size_t line = header + 1;
  while (line < lines_.size() && ParseLine(lines_[line].text).kind != LineKind::Header) ++line;
  return line;
}

std::size_t ProfileLines::FindKey(std::size_t header, std::u16string_view key, bool withValueOnly) const {
  for (std::size_t line = header + 1, end = SectionEnd(header); line < end; ++line) {
    const LineContent content = ParseLine(lines_[line].text);
    if (content.kind == LineKind::Entry && (content.hasEquals || !withValueOnly) && SameName(content.name, key)) {
      return line;
    }
  }
  return kNotFound;
}

void ProfileLines::Replace(std::size_t line, rt::Text text) {
  lines_[line].bytes = Encode(text);
  lines_[line].text = std::move(text);
}

// New lines end in the file's line end; a last line without line end gets one first.
void ProfileLines::Insert(std::size_t at, rt::Text text) {
  if (at == lines_.size() && !lines_.empty() && lines_.back().end.empty()) lines_.back().end = lineEnd_;
  std::string bytes = Encode(text);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), {std::move(text), std::move(bytes), lineEnd_});
}

std::string ProfileLines::Encode(std::u16string_view text) const {
  return encoding_ == TextEncoding::CodePage ? platform::ToAnsi(text) : EncodeUtf16(text, encoding_);
}

}  // namespace profile
