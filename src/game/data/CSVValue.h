#pragma once
// One cell of a balance table: a whole number when the text reads as one, else a decimal
// number when it reads as one, else the text itself.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace sakanova {

class CSVValue {
  public:
    enum class Kind { Int, Float, Text };

    CSVValue() : m_value(std::string()) {}
    explicit CSVValue(int32_t v) : m_value(v) {}
    explicit CSVValue(float v) : m_value(v) {}
    explicit CSVValue(std::string v) : m_value(std::move(v)) {}
    // Classifies a cleaned cell text.
    static CSVValue FromCell(std::string text);

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    int32_t AsInt() const { return std::get<int32_t>(m_value); }
    float AsFloat() const { return std::get<float>(m_value); }
    const std::string& AsText() const { return std::get<std::string>(m_value); }
    // The value written out again: the loaders read numbers back from this text, so a cell
    // "1e3" still serves a whole-number column.
    std::string ToString() const;

    // Number rules of the tables: optional blanks around, an optional sign, decimal digits;
    // decimals may have a point and an exponent. Nothing else (no hex, no "inf").
    static bool TryParseInt(std::string_view text, int32_t* out);
    static bool TryParseFloat(std::string_view text, float* out);

    bool operator==(const CSVValue& o) const { return m_value == o.m_value; }

  private:
    std::variant<int32_t, float, std::string> m_value;
};

// One table row: header text → cell.
using CSVRow = std::unordered_map<std::string, CSVValue>;

}  // namespace sakanova
