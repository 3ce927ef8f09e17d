// The golden run: the self-playing boss plays the first restaurant for 20 game minutes from
// seed 1 on a new save. The digest of every save record and the run's counters must match the
// checked-in file line for line, so any change to how the game plays shows up as a reviewed
// diff (scripts/update-golden.sh writes a new one on purpose). The run also keeps its books:
// every coin earned and spent is accounted for, no item is in a pool and in play at once, and
// the stored save matches the restaurant every five minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <openssl/evp.h>

#include "engine/prefs/SaveCipherKey.h"
#include "engine/scene/Scene.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/core/PlayStats.h"
#include "game/core/VariableManager.h"
#include "game/save/SaveCodec.h"
#include "game/save/UserDataManager.h"
#include "game/session/SaveConsistency.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stacks/Stack.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

constexpr const char* kGoldenFile = SAKANOVA_SOURCE_DIR "/tests/golden/autoplay-seed1-20min.txt";
constexpr int kMinutes = 20;

std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// One line per save record (its decrypted JSON's SHA-256), then one per counter.
std::string Digest(engine::Engine& engine, const nlohmann::json& counters) {
    std::ostringstream out;
    std::vector<std::string> keys = engine.prefs().Keys();
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) {
        std::string why;
        auto json =
            SaveCodec::DecodeJson(engine.prefs().Get(key).value_or(""), engine::SaveCipherKey::Get(), &why);
        out << "record " << key << " " << (json ? Sha256Hex(json->dump()) : "unreadable: " + why) << "\n";
    }
    for (const auto& [name, value] : counters.items())
        out << "counter " << name << " " << value.dump() << "\n";
    return out.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(AutoplayGolden, TwentyMinutesFromSeedOneMatchTheCheckedInDigestAndKeepTheBooks) {
    test::GameHarness h;
    h.Start();
    AutoplayRun run(*h.session, h.clockPtr, 1);
    auto started = std::chrono::steady_clock::now();
    // Every five minutes the stored save must describe the restaurant in play: a restart at
    // any of those moments would build the same one.
    for (int minute = 5; minute <= kMinutes; minute += 5) {
        while (run.Frames() < minute * 3600LL) run.Frame();
        for (const std::string& difference : SaveConsistency::CheckStored(h.engine().prefs()))
            ADD_FAILURE() << "minute " << minute << ": " << difference;
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("golden run: %d game minutes in %.1f s\n", kMinutes, wall);
    ASSERT_TRUE(h.session->InGame());

    // Every rise of the money is a collected bundle, the time away or a video; every fall a
    // payment into a spot.
    const PlayStats& s = PlayStats::Current();
    EXPECT_GT(s.bundlesCollected, 0) << "the boss collected nothing in twenty minutes";
    EXPECT_EQ(s.moneyEarned, s.bundlesCollected * VariableManager::instance()->MoneyPerBundle +
                                 s.offlineMoney + s.videoMoney);
    EXPECT_EQ(s.moneySpent, s.paidIntoSpots);
    EXPECT_GT(s.spotsOpened, 4) << "the script barely moved";

    // Nothing is both waiting in a pool and in play: not in the use list, not on a pile.
    PickupObjectManager* pool = PickupObjectManager::instance();
    std::set<uint64_t> pooled;
    for (const auto& [type, list] : pool->pickupObjectDictionary)
        for (const auto& ref : list)
            if (ref.Get()) pooled.insert(ref.id());
    for (const auto& ref : pool->useList)
        EXPECT_FALSE(ref.Get() && pooled.count(ref.id())) << "item " << ref.id() << " is pooled and in use";
    for (Stack* pile : h.engine().scene().FindObjectsOfType<Stack>(true))
        for (PickupObject* item : pile->stackList)
            EXPECT_FALSE(item && pooled.count(item->id()))
                << "item " << item->id() << " is pooled and on the pile " << pile->gameObject()->name();

    std::string digest = Digest(h.engine(), run.Counters());
    if (std::getenv("SAKANOVA_UPDATE_GOLDEN")) {
        std::ofstream(kGoldenFile) << digest;
        std::printf("golden run: wrote %s\n", kGoldenFile);
        return;
    }
    std::ifstream in(kGoldenFile);
    ASSERT_TRUE(in) << "no golden file " << kGoldenFile << " (scripts/update-golden.sh writes it)";
    std::stringstream golden;
    golden << in.rdbuf();
    std::vector<std::string> want = Lines(golden.str()), got = Lines(digest);
    for (size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        std::string w = i < want.size() ? want[i] : "(none)", g = i < got.size() ? got[i] : "(none)";
        EXPECT_EQ(w, g) << "line " << i + 1
                        << " of the golden run differs (scripts/update-golden.sh if meant)";
    }
}

}  // namespace
}  // namespace sakanova
