/*
 * Turns cell text into a typed value and back under one set of number rules. FromCell tries the
 * whole-number parser first, then the decimal one, and keeps the text when both refuse. ToString
 * writes the value out again, and the table loaders put that text through the same two parsers.
 * Both parsers leave their output untouched when they return false.
 */
#include "game/data/CSVValue.h"

#include <charconv>
#include <cmath>

namespace sakanova {

namespace {
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

// The order matters: "12" would also pass as a decimal. "2147483648" is too large for the
// whole-number parser and becomes a float.
CSVValue CSVValue::FromCell(std::string text) {
    int32_t i = 0;
    if (TryParseInt(text, &i)) return CSVValue(i);
    float f = 0;
    if (TryParseFloat(text, &f)) return CSVValue(f);
    return CSVValue(std::move(text));
}

std::string CSVValue::ToString() const {
    switch (kind()) {
        case Kind::Int:
            return std::to_string(AsInt());
        case Kind::Float: {
            char buf[64];
            // to_chars picks the shortest text that reads back as the same float, whatever the
            // locale: a cell "1e3" is held as 1000 and written "1000", which TryParseInt accepts.
            auto r = std::to_chars(buf, buf + sizeof buf, AsFloat());
            return std::string(buf, r.ptr);
        }
        case Kind::Text:
            return AsText();
    }
    return {};
}

bool CSVValue::TryParseInt(std::string_view text, int32_t* out) {
    std::string_view s = TrimBlanks(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    int64_t v = 0;
    for (char c : s) {
        if (!IsDigit(c)) return false;
        v = v * 10 + (c - '0');
        // Stops a long digit run before v can overflow. 2147483648 itself passes, because with a
        // minus sign it is the lowest int32_t.
        if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return false;
    *out = static_cast<int32_t>(v);
    return true;
}

bool CSVValue::TryParseFloat(std::string_view text, float* out) {
    std::string_view s = TrimBlanks(text);
    bool negative = false;
    // from_chars takes no leading plus, so the sign comes off here and is applied at the end.
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Check the shape first: from_chars alone would accept "inf", "nan" and hex forms.
    size_t i = 0, digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    // ".5" and "5." pass, a lone "." does not.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != s.size()) return false;
    // A number beyond what a float holds (either way) is not taken as a number.
    float v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
    *out = negative ? -v : v;
    return true;
}

}  // namespace sakanova
