/*
 * Drives the load of one table: ReadTable fetches the parsed rows and hands them one by one to
 * SetData, which a derived loader supplies. The Read helpers find a cell, convert it and send
 * failures to Fail, which stamps the message with the file and line that ReadTable set last.
 * LoadTable empties rows and errors first, so a reload starts afresh.
 */
#include "game/data/CSVtoScript.h"

namespace sakanova {

bool CSVtoScript::LoadTable() {
    ClearRows();
    ClearErrors();
    return ReadTable("Table/" + m_tableName);
}

const std::string& CSVtoScript::error() const {
    static const std::string kNone;
    return m_errors.empty() ? kNone : m_errors.front();
}

// ReadNew calls back before it returns, so the lambda can capture `ok` by reference. Nothing is
// cleared here: a second call adds to the errors of the first, while its count of bad rows starts
// again at zero.
bool CSVtoScript::ReadTable(const std::string& file) {
    bool ok = true;
    CSVReader::instance()->ReadNew(file, [&](const CSVReader::Rows* rows) {
        m_file = file + ".csv";
        if (!rows) {
            // A table that is not there leaves a game that cannot progress: stop with its name.
            m_errors.push_back(m_file + " is missing, not a plain file, or outside the content folder");
            ok = false;
            return;
        }
        // Another file may fail at the same line number; without this reset Fail would take it for
        // a row already named.
        m_failedLine = -1;
        size_t failed = 0;
        for (size_t i = 0; i < rows->size(); ++i) {
            m_line = static_cast<int>(i) + 2;  // rows are consecutive from line 2
            if (SetData((*rows)[i])) continue;
            ok = false;
            // The notice is added only while rows remain, so a table whose 50th bad row is its
            // last ends without it.
            if (++failed == kMostErrors && i + 1 < rows->size()) {
                m_errors.push_back(m_file + " : the rows after line " + std::to_string(m_line) +
                                   " are not checked (" + std::to_string(kMostErrors) + " bad rows already)");
                break;
            }
        }
    });
    return ok;
}

const CSVValue* CSVtoScript::Cell(const CSVRow& row, const char* column) {
    auto it = row.find(column);
    if (it == row.end()) {
        Fail(column, "no such cell (the column is missing or the row is short)");
        return nullptr;
    }
    return &it->second;
}

bool CSVtoScript::ReadInt(const CSVRow& row, const char* column, int32_t* out) {
    const CSVValue* v = Cell(row, column);
    if (!v) return false;
    // Goes through text because the cell may be held as a float, and AsInt throws on any kind but
    // Int.
    std::string text = v->ToString();
    if (!CSVValue::TryParseInt(text, out)) return Fail(column, Quote(text) + " is not a whole number");
    return true;
}

bool CSVtoScript::ReadFloat(const CSVRow& row, const char* column, float* out) {
    const CSVValue* v = Cell(row, column);
    if (!v) return false;
    std::string text = v->ToString();
    if (!CSVValue::TryParseFloat(text, out)) return Fail(column, Quote(text) + " is not a number");
    return true;
}

// A numeric cell comes back as its value written out, so "007" gives "7".
bool CSVtoScript::ReadText(const CSVRow& row, const char* column, std::string* out) {
    const CSVValue* v = Cell(row, column);
    if (!v) return false;
    *out = v->ToString();
    return true;
}

// Other text, "true" included, reads as false without an error; an absent cell is what fails.
bool CSVtoScript::ReadBool(const CSVRow& row, const char* column, bool* out) {
    std::string text;
    if (!ReadText(row, column, &text)) return false;
    *out = text == "TRUE";
    return true;
}

std::string CSVtoScript::Quote(const std::string& text) {
    // A damaged cell may be a megabyte long; the line names it by its start.
    constexpr size_t kShown = 40;
    if (text.size() <= kShown) return "\"" + text + "\"";
    // With three-byte characters one starts at byte 39, so byte 40 is a continuation byte and the
    // cut moves back to 39, which keeps 13 whole characters.
    size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    return "\"" + text.substr(0, cut) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

// The constant false lets a reader record the message and leave in one return statement.
bool CSVtoScript::Fail(const char* column, const std::string& what) {
    if (m_failedLine == m_line) return false;  // the row is named once, by its first bad cell
    m_failedLine = m_line;
    m_errors.push_back(m_file + " row " + std::to_string(m_line) + " column " + column + " : " + what);
    return false;
}

}  // namespace sakanova
