#pragma once
// Where two texts first part ways, shown as a short unified-diff hunk: a few lines of context,
// the expected lines marked "-" and the actual ones "+", up to where they agree again. For
// failure messages on golden files, where "differs" alone says nothing a reviewer can use.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace sakanova::test {

inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Empty when the texts hold the same lines. Otherwise "@@ -a,n +b,m @@" and the first differing
// stretch, at most `maxLines` lines of each side (with a note of what was left out).
inline std::string FirstDifference(const std::string& want, const std::string& got, size_t maxLines = 10) {
    const std::vector<std::string> a = SplitLines(want), b = SplitLines(got);
    size_t p = 0;
    while (p < a.size() && p < b.size() && a[p] == b[p]) ++p;
    if (p == a.size() && p == b.size()) return "";

    // The stretch ends at the nearest point where three lines in a row agree again (or both
    // texts end); a short search, since golden diffs are mostly a changed value or two.
    constexpr size_t kContext = 3, kSearch = 400, kAgree = 3;
    auto agreeAt = [&](size_t i, size_t j) {
        if (i == a.size() && j == b.size()) return true;
        for (size_t k = 0; k < kAgree; ++k) {
            bool endA = i + k >= a.size(), endB = j + k >= b.size();
            if (endA || endB) return endA && endB;
            if (a[i + k] != b[j + k]) return false;
        }
        return true;
    };
    size_t endA = a.size(), endB = b.size();
    bool found = false;
    for (size_t d = 1; d <= 2 * kSearch && !found; ++d)
        for (size_t i = 0; i <= d && !found; ++i) {
            size_t ia = p + i, jb = p + (d - i);
            if (ia > a.size() || jb > b.size()) continue;
            if (agreeAt(ia, jb)) {
                endA = ia;
                endB = jb;
                found = true;
            }
        }

    std::ostringstream out;
    size_t from = p > kContext ? p - kContext : 0;
    out << "@@ -" << p + 1 << "," << endA - p << " +" << p + 1 << "," << endB - p << " @@\n";
    for (size_t i = from; i < p; ++i) out << "  " << a[i] << "\n";
    auto side = [&](const std::vector<std::string>& lines, size_t end, const char* mark) {
        size_t shown = std::min(end - p, maxLines);
        for (size_t i = p; i < p + shown; ++i) out << mark << " " << lines[i] << "\n";
        if (end - p > shown) out << mark << " ... " << end - p - shown << " more\n";
    };
    side(a, endA, "-");
    side(b, endB, "+");
    for (size_t i = endA; i < std::min(a.size(), endA + kContext); ++i) out << "  " << a[i] << "\n";
    return out.str();
}

}  // namespace sakanova::test
