#pragma once
// Reads the balance tables: comma-separated text in the content folder, first line the
// headers. Files saved with a UTF-8 byte-order mark are UTF-8; anything else is taken as
// legacy Korean text (CP949, the superset of EUC-KR) as older spreadsheet tools wrote it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/SingletonComponent.h"
#include "game/data/CSVValue.h"

namespace sakanova {

class CSVReader : public SingletonComponent<CSVReader> {
    SAKANOVA_COMPONENT(CSVReader)
  public:
    using Rows = std::vector<CSVRow>;
    // `rows` is nullptr when the file does not exist.
    using Result = std::function<void(const Rows* rows)>;

    // Reads content file `file` + ".csv" (for example "Table/Fish") and hands its rows to
    // `result`, at once. A missing file logs "no file " with the name.
    void ReadNew(const std::string& file, const Result& result);

    // The same without an engine: `contentDir` is the content folder.
    static std::optional<Rows> ReadFromFolder(const std::string& contentDir, const std::string& file);

    // Bytes of a table file → UTF-8 text (byte-order mark dropped). Bytes that do not decode
    // become U+FFFD, so the result is always valid UTF-8.
    static std::string DecodeText(std::string_view bytes);
    static std::string DecodeUtf8(std::string_view bytes);
    static std::string DecodeCp949(std::string_view bytes);

    // Text → rows. An empty line (or one whose first cell is empty) ends the table.
    static Rows ParseData(std::string_view text);
    // Lines split at "\r\n", "\n\r", "\n" or "\r".
    static std::vector<std::string_view> SplitLines(std::string_view text);
    // Cells split at every comma outside double quotes (an even number of quotes follows it).
    static std::vector<std::string_view> SplitCells(std::string_view line);
    // Quotes trimmed from both ends, "\n" made a line feed, quotes trimmed again, every other
    // backslash dropped.
    static std::string CleanCell(std::string_view cell);
};

}  // namespace sakanova
