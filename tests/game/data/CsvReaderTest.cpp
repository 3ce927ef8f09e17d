#include "game/data/CsvReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/resources/Paths.h"
#include "game/data/TableFolder.h"

namespace sakanova {
namespace {

std::vector<std::string> Strings(const std::vector<std::string_view>& v) {
    return {v.begin(), v.end()};
}
bool IsValidUtf8(const std::string& s) {
    return CSVReader::DecodeUtf8(s) == s;
}

TEST(CsvReader, SplitsLinesAtEveryKindOfLineEnd) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\n\rb", {"a", "b"}},  // a reversed pair is one line end too
        {"a\nb", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n", {"a", ""}},
        {"a", {"a"}},
        {"", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(Strings(CSVReader::SplitLines(c.text)), c.lines) << c.text;
}

TEST(CsvReader, SplitsCellsOnlyAtCommasOutsideQuotes) {
    struct Case {
        const char* line;
        std::vector<std::string> cells;
    } cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"\"x,y\",z", {"\"x,y\"", "z"}},
        {"a,\"b,c,d\",e", {"a", "\"b,c,d\"", "e"}},
        {"a,", {"a", ""}},
        {",a", {"", "a"}},
        {"a,,b", {"a", "", "b"}},
        {"a\"\"b,c", {"a\"\"b", "c"}},
        // An unclosed quote protects nothing after it: the comma has no quote to its right.
        {"\"open,end", {"\"open", "end"}},
        // ...but a comma followed by one lone quote is taken as quoted.
        {"a,b\"", {"a,b\""}},
        {"", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(Strings(CSVReader::SplitCells(c.line)), c.cells) << c.line;
}

TEST(CsvReader, CleansCellsOfQuotesAndEscapes) {
    struct Case {
        const char* cell;
        const char* clean;
    } cases[] = {
        {"\"hello\"", "hello"},
        {"\"\"twice\"\"", "twice"},
        {"\"a, b\"", "a, b"},
        {"line\\nbreak", "line\nbreak"},
        {"\"\\n\"", "\n"},
        {"back\\slash", "backslash"},
        {"\\\"x\\\"", "\"x"},  // quotes behind backslashes survive the trim, the backslashes do not
        {"\"a\\\"", "a"},
        {"in\"side", "in\"side"},
        {"  spaced  ", "  spaced  "},  // blanks are kept; only quotes are trimmed
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CSVReader::CleanCell(c.cell), c.clean) << c.cell;
}

TEST(CsvReader, ClassifiesCellsAsWholeNumbersDecimalsOrText) {
    using K = CSVValue::Kind;
    struct Case {
        const char* text;
        K kind;
        double number;
        const char* written;  // the value as the loaders read it back
    } cases[] = {
        {"12", K::Int, 12, "12"},
        {"-7", K::Int, -7, "-7"},
        {"+3", K::Int, 3, "3"},
        {" 12 ", K::Int, 12, "12"},
        {"007", K::Int, 7, "7"},
        {"2147483647", K::Int, 2147483647.0, "2147483647"},
        {"-2147483648", K::Int, -2147483648.0, "-2147483648"},
        {"2147483648", K::Float, 2147483648.0, "2147483648"},
        {"1.5", K::Float, 1.5, "1.5"},
        {"0.1", K::Float, 0.1f, "0.1"},
        {".5", K::Float, 0.5, "0.5"},
        {"5.", K::Float, 5, "5"},
        {"1e3", K::Float, 1000, "1000"},
        {"-2.5E-1", K::Float, -0.25, "-0.25"},
        {"Fish01", K::Text, 0, "Fish01"},
        {"", K::Text, 0, ""},
        {"1.2.3", K::Text, 0, "1.2.3"},
        {"0x10", K::Text, 0, "0x10"},
        {"inf", K::Text, 0, "inf"},
        {"nan", K::Text, 0, "nan"},
        {"1e", K::Text, 0, "1e"},
        {"e5", K::Text, 0, "e5"},
        {"1e999", K::Text, 0, "1e999"},
        {"12abc", K::Text, 0, "12abc"},
        {"-", K::Text, 0, "-"},
        {"TRUE", K::Text, 0, "TRUE"},
    };
    for (const auto& c : cases) {
        CSVValue v = CSVValue::FromCell(c.text);
        ASSERT_EQ(v.kind(), c.kind) << c.text;
        if (c.kind == K::Int) {
            EXPECT_EQ(v.AsInt(), static_cast<int32_t>(c.number)) << c.text;
        } else if (c.kind == K::Float) {
            EXPECT_FLOAT_EQ(v.AsFloat(), static_cast<float>(c.number)) << c.text;
        }
        EXPECT_EQ(v.ToString(), c.written) << c.text;
    }
}

TEST(CsvReader, ParsesRowsUnderTheirHeaders) {
    auto rows = CSVReader::ParseData("Name,Price,Time\r\nFish01,12,1.5\r\n\"Sushi, big\",\"30\",x\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("Name"), CSVValue(std::string("Fish01")));
    EXPECT_EQ(rows[0].at("Price"), CSVValue(12));
    EXPECT_EQ(rows[0].at("Time"), CSVValue(1.5f));
    // The quoted comma is part of one cell and the quotes are gone; a quoted number is a number.
    EXPECT_EQ(rows[1].at("Name"), CSVValue(std::string("Sushi, big")));
    EXPECT_EQ(rows[1].at("Price"), CSVValue(30));
}

TEST(CsvReader, TableShapes) {
    struct Case {
        const char* name;
        const char* text;
        size_t rows;
    } cases[] = {
        {"header only", "A,B", 0},
        {"header and a line end", "A,B\n", 0},
        {"second line empty", "A,B\n\n1,2\n3,4", 0},
        {"empty line ends the table", "A,B\n1,2\n\n3,4", 1},
        {"empty first cell ends the table", "A,B\n1,2\n,5\n3,4", 1},
        {"line of commas ends the table", "A,B\n1,2\n,,,\n3,4", 1},
        {"no line end at the end", "A,B\n1,2\n3,4", 2},
        {"empty text", "", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CSVReader::ParseData(c.text).size(), c.rows) << c.name;
}

TEST(CsvReader, ShortAndLongLinesAndRepeatedHeaders) {
    auto rows = CSVReader::ParseData("A,B,A\n1,2,3,4,5\n6\n");
    ASSERT_EQ(rows.size(), 2u);
    // Cells past the header are ignored; a repeated header keeps the later cell.
    EXPECT_EQ(rows[0].size(), 2u);
    EXPECT_EQ(rows[0].at("A"), CSVValue(3));
    EXPECT_EQ(rows[0].at("B"), CSVValue(2));
    // A short line leaves its missing columns out of the row.
    EXPECT_EQ(rows[1].size(), 1u);
    EXPECT_EQ(rows[1].count("B"), 0u);
}

TEST(CsvReader, HeaderCellsAreUsedAsWritten) {
    auto rows = CSVReader::ParseData("\"Name\", Price\nx,1\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].count("\"Name\""), 1u);
    EXPECT_EQ(rows[0].count(" Price"), 1u);
    EXPECT_EQ(rows[0].count("Price"), 0u);
}

TEST(CsvReader, EncodingIsDecidedByTheByteOrderMark) {
    const std::string korean = "ID,KOR\n1,초밥\n";  // this source file is UTF-8
    // With the mark: UTF-8, the mark dropped.
    EXPECT_EQ(CSVReader::DecodeText("\xEF\xBB\xBF" + korean), korean);
    // Without it the same bytes are taken as the legacy code page: garbled, yet valid text.
    std::string garbled = CSVReader::DecodeText(korean);
    EXPECT_NE(garbled, korean);
    EXPECT_TRUE(IsValidUtf8(garbled));
    EXPECT_EQ(garbled.substr(0, 5), "ID,KO");
    // Other marks are not honoured: a UTF-16 file is read as the legacy code page too.
    std::string utf16 = std::string("\xFF\xFE", 2) + std::string("A\0,\0B\0", 6);
    std::string decoded = CSVReader::DecodeText(utf16);
    EXPECT_TRUE(IsValidUtf8(decoded));
    EXPECT_NE(decoded, "A,B");
    // Plain ASCII reads the same either way.
    EXPECT_EQ(CSVReader::DecodeText("A,B\n1,2"), "A,B\n1,2");
}

TEST(CsvReader, ReadsALegacyKoreanTable) {
    std::string bytes;
    ASSERT_TRUE(engine::Paths::ReadFile(SAKANOVA_SOURCE_DIR "/tests/fixtures/LegacyKoreanTable.csv", &bytes));
    auto rows = CSVReader::ParseData(CSVReader::DecodeText(bytes));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].at("KOR").AsText(), "초밥");
    EXPECT_EQ(rows[1].at("KOR").AsText(), "참치, 연어");
    EXPECT_EQ(rows[2].at("KOR").AsText(), "바닷가 초밥집");
    // A syllable outside EUC-KR proper: the decoder must know the wider code page.
    EXPECT_EQ(rows[3].at("KOR").AsText(), "똠양꿍 초밥");
    EXPECT_EQ(rows[3].at("ENG").AsText(), "Tom yum sushi");
}

TEST(CsvReader, BytesThatDoNotDecodeBecomeReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"stray continuation byte",
         "\xEF\xBB\xBF"
         "a\x80"
         "b",
         "a" + r + "b"},
        {"cut-off character at the end",
         "\xEF\xBB\xBF"
         "a\xE3\x81",
         "a" + r},
        {"overlong form",
         "\xEF\xBB\xBF"
         "\xC0\xAF",
         r + r},
        {"surrogate",
         "\xEF\xBB\xBF"
         "\xED\xA0\x80",
         r + r + r},
        {"legacy lead byte at the end", "a\xB0", "a" + r},
        {"legacy byte that is no character",
         "a\xFF"
         "b",
         "a" + r + "b"},
    };
    for (const auto& c : cases) {
        std::string out = CSVReader::DecodeText(c.bytes);
        EXPECT_EQ(out, c.text) << c.name;
        EXPECT_TRUE(IsValidUtf8(out)) << c.name;
    }
}

TEST(CsvReader, MissingFileLogsItsNameAndDeliversNothing) {
    test::TableFolder folder;
    folder.Write("Here", "A\n1\n");
    EXPECT_FALSE(CSVReader::ReadFromFolder(folder.root, "Table/Nowhere"));
    EXPECT_TRUE(engine::Log::Contains("no file Table/Nowhere"));
    // A name that would leave the content folder is no file either.
    EXPECT_FALSE(CSVReader::ReadFromFolder(folder.root + "/Table", "../Table/Here"));
    EXPECT_TRUE(engine::Log::Contains("no file ../Table/Here"));

    folder.Start();
    bool called = false;
    CSVReader::instance()->ReadNew("Table/Here", [&](const CSVReader::Rows* rows) {
        called = true;
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->size(), 1u);
    });
    EXPECT_TRUE(called);
    called = false;
    CSVReader::instance()->ReadNew("Table/Nowhere", [&](const CSVReader::Rows* rows) {
        called = true;
        EXPECT_EQ(rows, nullptr);
    });
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace sakanova
