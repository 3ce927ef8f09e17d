/*
 * Checks how the game's CSV tables turn into typed look-ups, and what happens when a table is
 * repeated, empty, malformed or absent. Except for the case that reads the shipped content, each
 * case fills a temporary folder with one small valid set of tables, overwrites or removes what it
 * wants to test, starts an engine on that folder and queries the DataManager singleton. Tables
 * have to be written before the engine starts, because the language dictionary is built at set-up
 * and the rest are read by Load. A good load is recognised by its callback, a stopped one by the
 * missing callback together with the stored error and the log.
 */
#include "game/data/DataManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "game/data/TableFolder.h"

namespace sakanova {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Builds 29 columns: Step, nine Progress/Variable pairs, then five PayToOpen/Pay pairs. ScriptRow
// has to give its cells in the same order and number, or values would land under the wrong header.
std::string ScriptHeader() {
    std::string h = "Step";
    // The zero is a fixed character, so the names hold only for one-digit numbers; a tenth column
    // would come out as Progress010.
    for (int i = 1; i <= 9; ++i) h += ",Progress0" + std::to_string(i) + ",Variable0" + std::to_string(i);
    for (int i = 1; i <= 5; ++i) h += ",PayToOpen0" + std::to_string(i) + ",Pay0" + std::to_string(i);
    return h + "\n";
}
// One script row; unused columns read "None".
std::string ScriptRow(const std::string& step, const Entries& guides, const Entries& pays) {
    std::string r = step;
    // An unused slot adds two cells, the word None and an empty value. With one guide given, eight
    // such fillers keep the pay columns in place. Guides past the ninth are dropped.
    for (size_t i = 0; i < 9; ++i)
        r += i < guides.size() ? "," + guides[i].first + "," + guides[i].second : ",None,";
    // Values are pasted in as given, so a test can pass a cell with its own quotes, but a bare
    // comma in a value would shift the cells after it. Pays past the fifth are dropped.
    for (size_t i = 0; i < 5; ++i)
        r += i < pays.size() ? "," + pays[i].first + "," + pays[i].second : ",None,";
    return r + "\n";
}

// A small valid set of every table.
void WriteTables(test::TableFolder& f) {
    // Each table has one valid row, so a case that overwrites one of them knows that an error
    // comes from its own text.
    f.Write("Stage", "StageNo,Open,OpenCondition\n1,TRUE,0\n");
    f.Write("Fish", "FishType,SushiType,CoolTime\nFish01,Sushi01,3\n");
    f.Write("Sushi", "SushiType,Sprite,Price,CoolTime,Batch\nSushi01,Sushi01,10,3,2\n");
    f.Write("CustomerCount", "ChairCount,MinCustomer,MaxCustomer\n1,1,2\n");
    f.Write("WorkerUpgrade", "UpgradeType,Lv,Ability\nCookSpeedUp,1,1\n");
    // File numbers start at 01 while GetStageProgress counts from 0, so StageProgress01 is read
    // back as index 0.
    for (const char* no : {"01", "02", "03"})
        f.Write(std::string("StageProgress") + no,
                ScriptHeader() + ScriptRow("1", {}, {{"Counter_1", "50"}}));
    // The Korean cell depends on the byte-order mark that Write puts in front; without it the
    // reader would take the bytes as the legacy code page.
    f.Write("Language", "ID,KOR,KOR_LineSpace,ENG,ENG_LineSpace\n1,초밥,0,Sushi,0\n");
}

// Loads the folder's tables; true when the load called back (exactly once).
bool Load(test::TableFolder& f, DataManager** out) {
    // Start replaces an earlier engine, so the manager is fetched only afterwards.
    f.Start();
    DataManager* dm = DataManager::instance();
    int calls = 0;
    // The counter is a local captured by reference and is read as soon as Load returns, so the
    // callback has to run within the call.
    dm->Load([&] { ++calls; });
    // Zero calls is the expected result for a broken table, so only a second call is an error
    // here; the caller judges the returned bool.
    EXPECT_LE(calls, 1);
    *out = dm;
    return calls == 1;
}

TEST(DataManager, ShippedTablesLoadCleanly) {
    // This folder's engine is never started. Its constructor clears the log and silences the echo
    // to stderr, and its destructor turns the echo back on.
    test::TableFolder f;
    engine::Log::Clear();
    engine::EngineConfig config;
    config.contentDir = SAKANOVA_SOURCE_DIR "/content";
    // Declared after the folder, so it is destroyed first, while the log is still silenced.
    engine::Engine e(config, std::make_unique<engine::MemoryPrefsStore>(),
                     std::make_unique<engine::FixedClock>());
    DataManager* dm = DataManager::instance();
    int calls = 0;
    dm->Load([&] { ++calls; });
    ASSERT_EQ(calls, 1) << dm->LoadError();
    // A repeated key does not stop a load, so a successful callback is not enough and the log has
    // to be searched as well.
    for (const auto& line : engine::Log::Lines()) {
        EXPECT_EQ(line.find("Already contains"), std::string::npos) << line;
        EXPECT_EQ(line.find("no file"), std::string::npos) << line;
    }

    // Every raw item a chef can get cooks into a dish the sushi table prices.
    using P = PickupObjectType;
    for (P raw : {P::Fish01, P::Fish02, P::Fish03, P::Fish04, P::Fish05, P::Fish06, P::Fish07, P::Fish08,
                  P::Lobster, P::Conch, P::CowMeat, P::Radish, P::Branch, P::Tuna}) {
        const FishData* fish = dm->GetFishData(raw);
        ASSERT_NE(fish, nullptr) << Function::GetEnumName(raw);
        EXPECT_GT(fish->CoolTime, 0) << Function::GetEnumName(raw);
        // The enum value is compared as a number, and the look-up below then proves that this dish
        // really has a row in the sushi table.
        int dish = static_cast<int>(fish->SushiType);
        EXPECT_TRUE(dish >= 50 && dish < 1000) << Function::GetEnumName(raw);
        EXPECT_NE(dm->GetSushiData(fish->SushiType), nullptr) << Function::GetEnumName(raw);
    }
    // Walks the 14 values from 50 to 63 by number, not by name. A dish numbered 64 would go
    // unchecked until the bound is raised.
    for (int v = 50; v <= 63; ++v) {
        const SushiData* s = dm->GetSushiData(static_cast<P>(v));
        ASSERT_NE(s, nullptr) << v;
        EXPECT_GT(s->Price, 0) << v;
        EXPECT_FALSE(s->Sprite.empty()) << v;
        EXPECT_TRUE(s->Batch == 1 || s->Batch == 2) << v;
    }
    // Every upgrade kind has levels 1 to 10 and a level is never worth less than the one before.
    using W = WorkerUpgradeType;
    for (W kind : {W::FishingSpeedUp, W::FishingStorageUp, W::CookSpeedUp, W::CookStorageUp,
                   W::ServingSpeedUp, W::ServingCarryUp, W::PlayerSpeedUp, W::PlayerCarryUp}) {
        // Starting from 0 makes level 1 prove itself too: a missing level reads as 0 and fails.
        // The comparison is strict, so two equal levels in a row also fail.
        float previous = 0;
        for (int lv = 1; lv <= 10; ++lv) {
            float a = dm->GetWorkerAbility(kind, lv);
            EXPECT_GT(a, previous) << Function::GetEnumName(kind) << " lv " << lv;
            previous = a;
        }
    }
    // A script per stage template, and each target key is one the stage can resolve.
    const std::set<std::string> names = {
        "FishHire",     "CookHire",      "ServingHire",     "CounterHire",  "FishSpeed",   "FishStorage",
        "CookSpeed",    "CookStorage",   "ServingSpeed",    "ServingCarry", "PlayerSpeed", "PlayerCarry",
        "FishingPlace", "FishingSeat",   "ChefSeat",        "ChefSeatTuna", "ChairSeat",   "Sushibar",
        "SushibarTuna", "SushibarPay",   "SushibarTunaPay", "Table",        "Counter",     "CounterSeat",
        "DishWasher",   "FarmBranchPay", "FarmRadishPay",   "FarmBranch",   "FarmRadish"};
    // Accepts three fixed words, or a known name followed by an underscore and a number from 1 up.
    // "FishSpeed_1" is cut at its first underscore into "FishSpeed", which is in the set, and "1".
    auto keyOk = [&](const std::string& key) {
        if (key == "Player" || key == "Travel" || key == "Ship") return true;
        size_t cut = key.find('_');
        if (cut == std::string::npos || !names.count(key.substr(0, cut))) return false;
        int32_t n = 0;
        std::string rest = key.substr(cut + 1);
        size_t second = rest.find('_');
        // ChairSeat takes two numbers. For "ChairSeat_2_3" the 3 only has to parse, then the rest
        // is cut down to "2", which must also be at least 1.
        if (key.substr(0, cut) == "ChairSeat") {
            if (second == std::string::npos || !CSVValue::TryParseInt(rest.substr(second + 1), &n))
                return false;
            rest = rest.substr(0, second);
        }
        // For other names the whole remainder goes to the parser, so "Counter_1_2" is tried as
        // "1_2".
        return CSVValue::TryParseInt(rest, &n) && n >= 1;
    };
    for (int index = 0; index < 3; ++index) {
        const StageProgressMap* script = dm->GetStageProgress(index);
        ASSERT_NE(script, nullptr) << index;
        EXPECT_FALSE(script->empty());
        for (const auto& [step, data] : *script) {
            for (const auto& g : data.GuideProgressList) {
                // The meaning of Variable depends on the guide: T_Wait holds seconds, while the
                // others hold a target key or nothing.
                if (g.GuideType == GuideType::T_Wait) {
                    float seconds = 0;
                    EXPECT_TRUE(CSVValue::TryParseFloat(g.Variable, &seconds)) << index << "/" << step;
                } else if (!g.Variable.empty()) {
                    EXPECT_TRUE(keyOk(g.Variable)) << g.Variable;
                }
            }
            for (const auto& p : data.PayToOpenProgressList) {
                EXPECT_TRUE(keyOk(p.Target)) << p.Target;
                // 0 is a gift: the market's first spots open for a boss who arrives with nothing.
                EXPECT_GE(p.Pay, 0) << p.Target;
            }
        }
    }
    EXPECT_TRUE(dm->IsStageOpen(1));
    // Texts: the station pay panels' ids, the warning of a failed save, and both languages for every id.
    std::vector<int> ids = {10163};
    for (int id = 20001; id <= 20007; ++id) ids.push_back(id);
    for (int id : ids)
        for (LanguageType l : {LanguageType::KOR, LanguageType::ENG}) {
            const LocalizeInfo* t = dm->GetLanguageText(id, l);
            // Null means there is no text for this id and language, while an empty cell loads as
            // an empty string, so both are checked.
            ASSERT_NE(t, nullptr) << id;
            EXPECT_FALSE(t->text.empty()) << id;
        }
    // Runs from 0 upwards because a chair count outside the table is served by the nearest end row
    // and must never give null.
    for (int chairs = 0; chairs <= 40; ++chairs) {
        const CustomerCount* c = dm->GetStageData(chairs);
        ASSERT_NE(c, nullptr);
        // Equal bounds are allowed, since the draw then returns the minimum.
        EXPECT_LE(c->MinCustomerCount, c->MaxCustomerCount);
        EXPECT_GE(c->MinCustomerCount, 1);
    }
}

// Each pair of rows shares a key but differs in its values, so the value read back tells which row
// was kept.
TEST(DataManager, RepeatedKeysKeepTheFirstRowAndSayWhich) {
    test::TableFolder f;
    WriteTables(f);
    f.Write("Stage", "StageNo,Open,OpenCondition\n2,TRUE,7\n2,FALSE,9\n");
    f.Write("Fish", "FishType,SushiType,CoolTime\nFish01,Sushi01,3\nFish01,Sushi02,9\n");
    f.Write("Sushi", "SushiType,Sprite,Price,CoolTime,Batch\nSushi01,A,10,3,2\nSushi01,B,99,3,1\n");
    f.Write("WorkerUpgrade", "UpgradeType,Lv,Ability\nCookSpeedUp,2,1.5\nCookSpeedUp,2,9\n");
    f.Write("StageProgress01", ScriptHeader() + ScriptRow("2", {}, {{"Counter_1", "50"}}) +
                                   ScriptRow("2", {}, {{"Counter_1", "99"}}));
    f.Write("Language", "ID,KOR,KOR_LineSpace,ENG,ENG_LineSpace\n5,가,0,A,0\n5,나,0,B,0\n");
    DataManager* dm = nullptr;
    ASSERT_TRUE(Load(f, &dm));
    // The script's message counts stages from 1: "1/2" is stage 1, step 2, the same script that is
    // read below as index 0.
    for (const char* line :
         {"Already contains stage data : 2", "Already contains Fish Table : Fish01",
          "Already contains Sushi Table : Sushi01", "Already contains : CookSpeedUp / lv : 2",
          "Already contains stage progress : 1/2", "Already contains language : 5"})
        EXPECT_TRUE(engine::Log::Contains(line)) << line;
    EXPECT_EQ(dm->GetStageOpenCondition(2), 7);
    EXPECT_EQ(dm->GetFishData(PickupObjectType::Fish01)->SushiType, PickupObjectType::Sushi01);
    EXPECT_EQ(dm->GetSushiData(PickupObjectType::Sushi01)->Price, 10);
    EXPECT_FLOAT_EQ(dm->GetWorkerAbility(WorkerUpgradeType::CookSpeedUp, 2), 1.5f);
    // A script is a list of step and data pairs, so its size shows that the second row was not
    // appended.
    ASSERT_EQ(dm->GetStageProgress(0)->size(), 1u);
    EXPECT_EQ(dm->GetStageProgress(0)->front().second.PayToOpenProgressList[0].Pay, 50);
    EXPECT_EQ(dm->GetLanguageText(5, LanguageType::ENG)->text, "A");
}

TEST(DataManager, CustomerCountRowsServeChairCountsByPosition) {
    test::TableFolder f;
    WriteTables(f);
    // The ChairCount cells are for the designer's eye only; the row's position decides.
    f.Write("CustomerCount", "ChairCount,MinCustomer,MaxCustomer\n10,1,2\n20,3,6\n30,7,7\n");
    DataManager* dm = nullptr;
    ASSERT_TRUE(Load(f, &dm));
    struct Case {
        int chairs;
        int min;
    } cases[] = {{-3, 1}, {0, 1}, {1, 1}, {2, 3}, {3, 7}, {99, 7}};
    // The row is the chair count less one, held within the table: 2 gives the second row with
    // minimum 3, -3 falls back to the first row, and 99 to the last with minimum 7.
    for (const auto& c : cases) {
        ASSERT_NE(dm->GetStageData(c.chairs), nullptr) << c.chairs;
        EXPECT_EQ(dm->GetStageData(c.chairs)->MinCustomerCount, c.min) << c.chairs;
    }
    // With 300 even draws from three values, a missing one is practically impossible. Comparing
    // whole sets catches a value outside the range as well as one never drawn.
    std::set<int> drawn;
    for (int i = 0; i < 300; ++i) drawn.insert(dm->GetStageCustomerCount(2));
    EXPECT_EQ(drawn, (std::set<int>{3, 4, 5}));  // the maximum is never drawn
    EXPECT_EQ(dm->GetStageCustomerCount(3), 7);  // equal bounds give the minimum
}

// A header without rows is a valid table, so the load succeeds and callers have to cope with a
// null row and a count of 0.
TEST(DataManager, EmptyCustomerCountTableGivesNoRowAndNoCustomers) {
    test::TableFolder f;
    WriteTables(f);
    f.Write("CustomerCount", "ChairCount,MinCustomer,MaxCustomer\n");
    DataManager* dm = nullptr;
    ASSERT_TRUE(Load(f, &dm));
    EXPECT_EQ(dm->GetStageData(0), nullptr);
    EXPECT_EQ(dm->GetStageCustomerCount(4), 0);
}

// Only the exact capitals TRUE open a stage. Quotes are trimmed before the comparison, so stage 4
// is open, while the lower-case stage 2 is not.
TEST(DataManager, StageTableOffersOnlyStagesMarkedTrue) {
    test::TableFolder f;
    WriteTables(f);
    f.Write("Stage", "StageNo,Open,OpenCondition\n1,TRUE,0\n2,true,1\n3,FALSE,2\n4,\"TRUE\",3\n");
    DataManager* dm = nullptr;
    ASSERT_TRUE(Load(f, &dm));
    struct Case {
        int no;
        bool open;
        int condition;
    } cases[] = {{1, true, 0}, {2, false, -1}, {3, false, -1}, {4, true, 3}, {9, false, -1}};
    // A closed stage and an unknown one give the same answer, -1: stage 2 has condition 1 in the
    // table, yet it is not reported.
    for (const auto& c : cases) {
        EXPECT_EQ(dm->IsStageOpen(c.no), c.open) << c.no;
        EXPECT_EQ(dm->GetStageOpenCondition(c.no), c.condition) << c.no;
    }
}

// The steps are written as 3, 1, 2 so that sorting by step number would be noticed.
TEST(DataManager, StageScriptKeepsRowOrderAndColumnOrder) {
    test::TableFolder f;
    WriteTables(f);
    f.Write("StageProgress02",
            ScriptHeader() +
                ScriptRow("3", {{"T_CameraMove", "Counter_1"}, {"None", "ignored"}, {"T_Wait", "1.5"}},
                          {{"None", ""}, {"FishSpeed_1", "300"}}) +
                ScriptRow("1", {}, {{"Counter_1", "50"}, {"DishWasher_1", "\"1200\""}}) +
                ScriptRow("2", {}, {}));
    DataManager* dm = nullptr;
    ASSERT_TRUE(Load(f, &dm));
    const StageProgressMap* script = dm->GetStageProgress(1);  // stage index 1 is stage number 2
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(script->size(), 3u);
    EXPECT_EQ((*script)[0].first, 3);
    EXPECT_EQ((*script)[1].first, 1);
    EXPECT_EQ((*script)[2].first, 2);
    const StageProgressData& first = (*script)[0].second;
    // The None slot is dropped along with its value and later slots move up, so T_Wait from the
    // third column pair sits at index 1. A list index is therefore not a column number.
    ASSERT_EQ(first.GuideProgressList.size(), 2u);
    EXPECT_EQ(first.GuideProgressList[0].GuideType, GuideType::T_CameraMove);
    EXPECT_EQ(first.GuideProgressList[0].Variable, "Counter_1");
    EXPECT_EQ(first.GuideProgressList[1].GuideType, GuideType::T_Wait);
    EXPECT_EQ(first.GuideProgressList[1].Variable, "1.5");
    ASSERT_EQ(first.PayToOpenProgressList.size(), 1u);
    EXPECT_EQ(first.PayToOpenProgressList[0].Target, "FishSpeed_1");
    EXPECT_EQ(first.PayToOpenProgressList[0].Pay, 300);
    // The cell was written in quotes, which are trimmed before it is read as a whole number.
    EXPECT_EQ((*script)[1].second.PayToOpenProgressList[1].Pay, 1200);
    // A row with only None slots still keeps its step, with empty lists.
    EXPECT_TRUE((*script)[2].second.GuideProgressList.empty());
    EXPECT_EQ(dm->GetStageProgress(3), nullptr);  // no fourth script
}

TEST(DataManager, WorkerAbilityIsZeroForAMissingKindOrLevel) {
    test::TableFolder f;
    WriteTables(f);
    f.Write("WorkerUpgrade", "UpgradeType,Lv,Ability\nCookSpeedUp,1,1\nCookSpeedUp,2,1.25\n");
    DataManager* dm = nullptr;
    ASSERT_TRUE(Load(f, &dm));
    EXPECT_FLOAT_EQ(dm->GetWorkerAbility(WorkerUpgradeType::CookSpeedUp, 2), 1.25f);
    // A level past the last row is not held to the highest one, unlike chair counts: it gives 0,
    // the same as a kind with no rows.
    EXPECT_EQ(dm->GetWorkerAbility(WorkerUpgradeType::CookSpeedUp, 3), 0);
    EXPECT_EQ(dm->GetWorkerAbility(WorkerUpgradeType::PlayerSpeedUp, 1), 0);
}

// Rows are counted as in a spreadsheet: the header is row 1, so the first data row is reported as
// row 2. Each text breaks one cell, and the message is compared word for word, so changing its
// wording means changing these cases.
TEST(DataManager, BrokenTableStopsTheLoadNamingFileRowAndColumn) {
    struct Case {
        const char* table;
        std::string text;
        std::string error;
    } cases[] = {
        {"Fish", "FishType,SushiType,CoolTime\nFish01,Sushi01,3\nFish02,Sushi99,3\n",
         "Table/Fish.csv row 3 column SushiType : \"Sushi99\" is not a PickupObjectType name"},
        {"Fish", "FishType,SushiType,CoolTime\nfish01,Sushi01,3\n",
         "Table/Fish.csv row 2 column FishType : \"fish01\" is not a PickupObjectType name"},
        {"WorkerUpgrade", "UpgradeType,Lv,Ability\nCookSpeed,1,1\n",
         "Table/WorkerUpgrade.csv row 2 column UpgradeType : \"CookSpeed\" is not a WorkerUpgradeType name"},
        {"StageProgress03", ScriptHeader() + ScriptRow("1", {{"T_Wait", "1"}, {"T_Nope", "x"}}, {}),
         "Table/StageProgress03.csv row 2 column Progress02 : \"T_Nope\" is not a GuideType name"},
        {"StageProgress01", ScriptHeader() + ScriptRow("1", {}, {{"Counter_1", ""}}),
         "Table/StageProgress01.csv row 2 column Pay01 : \"\" is not a whole number"},
        {"Sushi", "SushiType,Sprite,Price,CoolTime,Batch\nSushi01,A,ten,3,2\n",
         "Table/Sushi.csv row 2 column Price : \"ten\" is not a whole number"},
        {"WorkerUpgrade", "UpgradeType,Lv,Ability\nCookSpeedUp,1.5,1\n",
         "Table/WorkerUpgrade.csv row 2 column Lv : \"1.5\" is not a whole number"},
        {"Fish", "FishType,SushiType,CoolTime\nFish01,Sushi01,slow\n",
         "Table/Fish.csv row 2 column CoolTime : \"slow\" is not a number"},
        {"Sushi", "SushiType,Sprite,Price,CoolTime\nSushi01,A,10,3\n",
         "Table/Sushi.csv row 2 column Batch : no such cell (the column is missing or the row is short)"},
        {"Stage", "StageNo,Open,OpenCondition\n1,TRUE,0\n2,TRUE\n",
         "Table/Stage.csv row 3 column OpenCondition : no such cell (the column is missing or the row is "
         "short)"},
        {"Language", "ID,KOR,KOR_LineSpace,ENG,ENG_LineSpace\nabc,가,0,A,0\n",
         "Table/Language.csv row 2 column ID : \"abc\" is not a whole number"},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case also clears the log and any table broken by the previous
        // one.
        test::TableFolder f;
        WriteTables(f);
        // Replaces the valid table of the same name and leaves the others intact.
        f.Write(c.table, c.text);
        DataManager* dm = nullptr;
        EXPECT_FALSE(Load(f, &dm)) << c.error;  // the start goes no further
        EXPECT_TRUE(dm->HasLoadError());
        EXPECT_EQ(dm->LoadError(), c.error);
        EXPECT_TRUE(engine::Log::Contains("DataManager Load stopped : " + c.error)) << c.error;
    }
}

TEST(DataManager, AMissingTableStopsTheLoadNamingTheFile) {
    // A game without its fish or a stage's script could start but never progress.
    for (const char* table : {"Fish", "StageProgress02"}) {
        test::TableFolder f;
        WriteTables(f);
        f.Remove(table);
        DataManager* dm = nullptr;
        EXPECT_FALSE(Load(f, &dm)) << table;
        EXPECT_TRUE(dm->HasLoadError()) << table;
        // Only the part that names the file is compared, so the rest of the message may change
        // freely.
        EXPECT_NE(dm->LoadError().find(std::string("Table/") + table + ".csv is missing"), std::string::npos)
            << dm->LoadError();
    }
}

TEST(DataManager, LanguageDictionaryHoldsBothLanguages) {
    test::TableFolder f;
    WriteTables(f);
    // The doubled backslash puts a backslash and an n into the file, which cell cleaning turns
    // into a line break. The quotes around the English cell keep its comma from splitting it.
    f.Write("Language",
            "ID,KOR,KOR_LineSpace,ENG,ENG_LineSpace\n"
            "1,초밥,0,Sushi,0\n"
            "2,첫 줄\\n둘째 줄,1.2,\"One, two\\nthree\",1.5\n"
            "3,,0,Only English,0\n");
    // The engine is started directly instead of through the Load helper, so these look-ups work
    // without DataManager::Load having run.
    f.Start();
    DataManager* dm = DataManager::instance();  // the dictionary is built at set-up, before Load
    EXPECT_EQ(dm->GetLanguageText(1, LanguageType::KOR)->text, "초밥");
    EXPECT_EQ(dm->GetLanguageText(1, LanguageType::ENG)->text, "Sushi");
    EXPECT_EQ(dm->GetLanguageText(2, LanguageType::KOR)->text, "첫 줄\n둘째 줄");
    EXPECT_FLOAT_EQ(dm->GetLanguageText(2, LanguageType::KOR)->lineSpace, 1.2f);
    EXPECT_EQ(dm->GetLanguageText(2, LanguageType::ENG)->text, "One, two\nthree");
    EXPECT_FLOAT_EQ(dm->GetLanguageText(2, LanguageType::ENG)->lineSpace, 1.5f);
    // An untranslated cell is an entry with empty text; null is kept for an unknown id or, as
    // below, for the language NONE.
    EXPECT_EQ(dm->GetLanguageText(3, LanguageType::KOR)->text, "");
    EXPECT_EQ(dm->GetLanguageText(4, LanguageType::ENG), nullptr);
    EXPECT_EQ(dm->GetLanguageText(1, LanguageType::NONE), nullptr);
}

}  // namespace
}  // namespace sakanova
