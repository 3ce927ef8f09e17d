#pragma once
// The game's own rewarded-video provider, named "Local": there is no advertising network on a
// desktop or a headless machine, so a "video" is a sponsor break the front end draws. Whether
// a load finds an advert is drawn from the fill; a load may take a while and a break lasts a
// set time, both counted by `Advance` in real seconds. With both at 0 (headless) every answer
// comes at once and a shown video is always watched to the end.
#include <cstdint>
#include <random>

#include "engine/services/AdFill.h"
#include "engine/services/AdsService.h"

namespace sakanova::engine {

class LocalAdsService : public AdsService {
  public:
    struct Settings {
        AdFill fill;
        double loadSeconds = 0;   // until a requested advert is loaded (or not)
        double breakSeconds = 0;  // length of the sponsor break
        uint64_t seed = 1;        // the fill's own draws, apart from the game's random source
    };
    static constexpr const char* kName = "Local";

    explicit LocalAdsService(Settings settings) : m_settings(settings), m_random(settings.seed) {}

    std::string Name() const override { return kName; }
    void LoadRewardedAd(const std::string& unit) override;
    bool IsRewardedAdReady(const std::string& unit) const override;
    void ShowRewardedAd(const std::string& unit) override;

    // Real time passing: a pending load finishes, a running break counts down and, at its end,
    // pays the reward and closes.
    void Advance(double seconds);
    // The player closes the break before its end: no reward.
    void CloseBreak();
    // The player taps the sponsor's message.
    void ClickBreak();

    bool Showing() const { return m_showing; }
    bool Loading() const { return m_loading; }
    double BreakSeconds() const { return m_settings.breakSeconds; }
    double BreakLeft() const { return m_breakLeft; }
    // Share of the break watched, 0 to 1.
    double BreakProgress() const;
    const Settings& settings() const { return m_settings; }

  private:
    void FinishLoad();
    void FinishBreak(bool watched);
    AdInfo Info() const;

    Settings m_settings;
    std::mt19937_64 m_random;
    std::string m_unit;
    bool m_loading = false;
    double m_loadLeft = 0;
    bool m_ready = false;
    bool m_showing = false;
    double m_breakLeft = 0;
};

}  // namespace sakanova::engine
