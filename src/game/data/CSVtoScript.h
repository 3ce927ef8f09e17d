#pragma once
// A table loader: reads one balance table and keeps its rows as typed records, in file order.
// A cell that cannot be what its column needs (an unknown enumeration name, a word where a
// number belongs, a missing column) fails the loader with a message naming the file, the row
// and the column, so a designer's slip never reaches play. The other rows are still read, so
// one pass names every bad row (up to `kMostErrors` a table).
#include <optional>
#include <string>
#include <vector>

#include "game/core/Function.h"
#include "game/data/CSVValue.h"
#include "game/data/CsvReader.h"

namespace sakanova {

class CSVtoScript {
  public:
    explicit CSVtoScript(std::string tableName) : m_tableName(std::move(tableName)) {}
    virtual ~CSVtoScript() = default;
    CSVtoScript(const CSVtoScript&) = delete;
    CSVtoScript& operator=(const CSVtoScript&) = delete;

    // The table's file name without folder and extension.
    std::string m_tableName;

    // The most bad rows one load names; a table damaged throughout is not listed whole.
    static constexpr size_t kMostErrors = 50;

    // Empties the rows and reads the table again. False when a row could not be used or the
    // file is missing; `errors()` says where, `error()` is the first of them.
    virtual bool LoadTable();
    // Converts one parsed row and appends it. False with `error()` set when it cannot.
    virtual bool SetData(const CSVRow& row) = 0;

    const std::string& error() const;
    const std::vector<std::string>& errors() const { return m_errors; }

  protected:
    virtual void ClearRows() = 0;
    void ClearErrors() { m_errors.clear(); }
    // Reads content file `file` ("Table/Name") and converts its rows; false on a bad row.
    bool ReadTable(const std::string& file);

    bool ReadInt(const CSVRow& row, const char* column, int32_t* out);
    bool ReadFloat(const CSVRow& row, const char* column, float* out);
    bool ReadText(const CSVRow& row, const char* column, std::string* out);
    // True exactly when the cell is "TRUE".
    bool ReadBool(const CSVRow& row, const char* column, bool* out);
    template <class T>
    bool ReadEnum(const CSVRow& row, const char* column, const char* typeName, T* out) {
        std::string text;
        if (!ReadText(row, column, &text)) return false;
        std::optional<T> v = Function::GetEnumType<T>(text);
        if (!v) return Fail(column, Quote(text) + " is not a " + typeName + " name");
        *out = *v;
        return true;
    }
    // Records the message for the row being converted (the first of the row); always false.
    bool Fail(const char* column, const std::string& what);
    // `text` in quotes, cut to a short start when it is long.
    static std::string Quote(const std::string& text);

  private:
    const CSVValue* Cell(const CSVRow& row, const char* column);

    std::string m_file;     // the file as messages name it, "Table/Name.csv"
    int m_line = 0;         // the file line of the row being converted; the header is line 1
    int m_failedLine = -1;  // the last line that has its message (none yet)
    std::vector<std::string> m_errors;
};

}  // namespace sakanova
