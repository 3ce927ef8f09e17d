/*
 * Turns a table file into rows keyed by header text. ReadFromFolder resolves the path inside the
 * content folder and reads the bytes, DecodeText makes them valid UTF-8, and ParseData splits
 * lines, then cells, cleans each cell and classifies it. Splitting works on views into the decoded
 * text, which must outlive them; the finished rows own their strings. ReadNew wraps this for the
 * running engine and reports through a callback.
 */
#include "game/data/CsvReader.h"

#include <iconv.h>

#include <cerrno>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/Paths.h"

namespace sakanova {

namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr char kTrimChar = '"';

bool AllAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

std::string_view TrimQuotes(std::string_view s) {
    while (!s.empty() && s.front() == kTrimChar) s.remove_prefix(1);
    while (!s.empty() && s.back() == kTrimChar) s.remove_suffix(1);
    return s;
}
}  // namespace

// The rows are a local, so the pointer given to `result` is good only during the call; a receiver
// that needs them later must copy them. Without an engine the content folder is passed as an empty
// string.
void CSVReader::ReadNew(const std::string& file, const Result& result) {
    engine::Engine* e = engine::Engine::Current();
    std::optional<Rows> rows = ReadFromFolder(e ? e->config().contentDir : std::string(), file);
    result(rows ? &*rows : nullptr);
}

std::optional<CSVReader::Rows> CSVReader::ReadFromFolder(const std::string& contentDir,
                                                         const std::string& file) {
    std::optional<std::string> path = engine::Paths::ResolveInside(contentDir, file + ".csv");
    std::string bytes;
    if (!path || !engine::Paths::ReadFile(*path, &bytes)) {
        engine::Log::Write("no file " + file);
        return std::nullopt;
    }
    return ParseData(DecodeText(bytes));
}

// The mark is the sole sign of UTF-8: a file with Korean text in UTF-8 but no mark goes through
// the CP949 decoder.
std::string CSVReader::DecodeText(std::string_view bytes) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") return DecodeUtf8(bytes.substr(3));
    return DecodeCp949(bytes);
}

// Copies well-formed characters and puts one U+FFFD for each broken start. For the bytes E3 81 41
// the third byte cannot continue the character, so E3 81 becomes one U+FFFD and 41 is read next as
// "A".
std::string CSVReader::DecodeUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    const size_t n = s.size();
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    while (i < n) {
        unsigned char c = byte(i);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // Length and the allowed range of the second byte (no overlongs, no surrogates,
        // nothing past U+10FFFF).
        size_t len = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        }
        // A stray continuation byte, or a byte that can start no character, is replaced alone.
        if (len == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        size_t k = 1;
        for (; k < len && i + k < n; ++k) {
            unsigned char b = byte(i + k);
            if (k == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) break;
        }
        if (k == len) {
            out.append(s.substr(i, len));
        } else {
            out += kReplacement;  // the broken start of a character counts as one
        }
        // k is at least 1, so the loop moves on even when the second byte is already wrong; the
        // offending byte is not consumed, since it may start a character of its own.
        i += k;
    }
    return out;
}

std::string CSVReader::DecodeCp949(std::string_view s) {
    if (AllAscii(s)) return std::string(s);  // the legacy code page leaves plain ASCII as it is
    // Opening a converter loads the code page's tables; one per thread is kept for the run.
    struct Converter {
        iconv_t cd = iconv_open("UTF-8", "CP949");
        ~Converter() {
            if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
        }
    };
    thread_local Converter converter;
    iconv_t cd = converter.cd;
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        engine::Log::Write("CSVReader : no CP949 decoder, the table is read as UTF-8");
        return DecodeUtf8(s);
    }
    // The converter is shared by all texts of this thread, so state from an earlier one must not
    // leak in.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a fresh start, whatever the last text left
    std::string out;
    // A two-byte Korean character takes three bytes in UTF-8, hence half as much again.
    out.reserve(s.size() * 3 / 2 + 16);
    char buf[4096];
    char* in = const_cast<char*>(s.data());
    size_t inLeft = s.size();
    while (inLeft > 0) {
        char* o = buf;
        size_t oLeft = sizeof buf;
        size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        out.append(buf, static_cast<size_t>(o - buf));
        if (r != static_cast<size_t>(-1)) break;
        // The output buffer is full, not the text at fault: iconv has advanced `in` and `inLeft`,
        // so the next turn goes on from there.
        if (errno == E2BIG) continue;
        out += kReplacement;
        if (errno == EINVAL) break;  // a character cut off at the end of the file
        // EILSEQ (or anything else): skip the byte that does not decode
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

// The piece after the last break is added even when empty, so "a\n" gives "a" and "". Two equal
// breaks in a row are not a pair and leave an empty line between them.
std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0, i = 0;
    const size_t n = text.size();
    while (i < n) {
        char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        bool pair = i + 1 < n && ((c == '\r' && text[i + 1] == '\n') || (c == '\n' && text[i + 1] == '\r'));
        i += pair ? 2 : 1;
        start = i;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> CSVReader::SplitCells(std::string_view line) {
    // A comma splits when the rest of the line holds an even number of quotes; walking from
    // the end keeps that count without looking ahead.
    std::vector<size_t> commas;
    size_t quotesAfter = 0;
    // In a,"b,c",d the comma before d has no quotes after it and splits, the one between b and c
    // has one and stays, and the first has two and splits.
    for (size_t i = line.size(); i-- > 0;) {
        if (line[i] == '"')
            ++quotesAfter;
        else if (line[i] == ',' && quotesAfter % 2 == 0)
            commas.push_back(i);
    }
    std::vector<std::string_view> cells;
    cells.reserve(commas.size() + 1);
    size_t start = 0;
    // The commas were gathered from right to left, so they are taken from the back to give the
    // cells in reading order.
    for (size_t k = commas.size(); k-- > 0;) {
        cells.push_back(line.substr(start, commas[k] - start));
        start = commas[k] + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

std::string CSVReader::CleanCell(std::string_view cell) {
    std::string_view t = TrimQuotes(cell);
    std::string s;
    s.reserve(t.size());
    // This must come before backslashes are dropped, or the two characters of "\n" would end up as
    // a plain "n".
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\\' && i + 1 < t.size() && t[i + 1] == 'n') {
            s += '\n';
            ++i;
        } else {
            s += t[i];
        }
    }
    std::string_view again = TrimQuotes(s);
    std::string out;
    out.reserve(again.size());
    for (char c : again)
        if (c != '\\') out += c;
    return out;
}

CSVReader::Rows CSVReader::ParseData(std::string_view text) {
    Rows rows;
    std::vector<std::string_view> lines = SplitLines(text);
    if (lines.size() <= 1) return rows;
    std::vector<std::string_view> headerViews = SplitCells(lines[0]);
    std::vector<std::string> header(headerViews.begin(), headerViews.end());  // used as written
    for (size_t l = 1; l < lines.size(); ++l) {
        std::vector<std::string_view> cells = SplitCells(lines[l]);
        // Stopping, rather than skipping the line, keeps row i on file line i + 2, which the
        // loaders' messages count on.
        if (cells.empty() || cells[0].empty()) break;  // an empty line ends the table
        CSVRow row;
        // A short row leaves its missing columns out of the map, so a loader asking for one gets
        // an error instead of an empty value. Cells beyond the header are ignored.
        size_t columns = std::min(header.size(), cells.size());
        row.reserve(columns);
        // When two columns share a header, the later cell replaces the earlier one.
        for (size_t j = 0; j < columns; ++j) row[header[j]] = CSVValue::FromCell(CleanCell(cells[j]));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace sakanova
