/*
 * Runs the developer panel as plain state: Press changes game objects or the panel's own flags,
 * then rebuilds the labels from the current values. Initialize comes first, since it marks which
 * slots hold buttons and saves the camera mask that the Camera button later restores. While
 * listening is on, log messages run through OnLogMessageReceived into two capped logs, and ShowLog
 * copies the selected one to the visible text. Managers, engine and camera are looked up at each
 * use and may be absent.
 */
#include "game/ui/UIDebug.h"

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GameManager.h"
#include "game/save/UserDataManager.h"
#include "game/services/AdsManager.h"
#include "game/stage/Stage.h"
#include "game/ui/FPSDisplay.h"
#include "game/ui/TimeDisplay.h"
#include "game/ui/UIManager.h"

namespace sakanova {

namespace {
using B = UIDebug::ButtonType;

// The enum has gaps (6, 7 and 11), so the slots in use are listed here; the others keep `exists`
// false.
constexpr B kButtons[] = {B::close,   B::uiOnOff,  B::money,     B::fps,       B::ads,   B::Mediation,
                          B::ABTest,  B::NextStep, B::TimeScale, B::Camera,    B::Light, B::DebugOnOff,
                          B::DebugOn, B::DebugLog, B::ErrorLog,  B::DebugExit, B::time};
constexpr int kMoneyGift = 10000;

engine::Camera* MainCamera() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    // The camera the world is drawn through: the first one switched on.
    for (engine::Camera* c : e->scene().FindObjectsOfType<engine::Camera>())
        if (c->enabled()) return c;
    return nullptr;
}

// Finds the overlay on the GameManager's object, adding it on first use. It is added switched off
// so that the toggle's first press turns it on.
template <class T>
T* Overlay() {
    GameManager* gm = GameManager::TryInstance();
    if (!gm) return nullptr;
    if (T* t = gm->gameObject()->GetComponent<T>()) return t;
    T* t = gm->gameObject()->AddComponent<T>();
    t->SetEnabled(false);
    return t;
}

template <class T>
void ToggleOverlay() {
    if (T* t = Overlay<T>()) t->SetEnabled(!t->enabled());
}
}  // namespace

// The listener captures `this`, so it must be gone from the log before the panel is.
UIDebug::~UIDebug() {
    SetListening(false);
}

void UIDebug::Initialize() {
    // Kept for the Camera button, which sets the live mask to 0; with no camera found it stays as
    // it was.
    if (engine::Camera* camera = MainCamera()) cullingMask = camera->cullingMask;
    m_uiOnOff = true;
    for (B type : kButtons) at(type).exists = true;
    ApplyInterface();
    RefreshLabels();
}

void UIDebug::Show() {
    GameManager* gm = GameManager::TryInstance();
    const bool develop = gm && gm->Develop;
    // Without a GameManager the panel counts as not in developer mode.
    visible = develop;
    UserDataManager* user = UserDataManager::TryInstance();
    travelButtonShown = develop || (user && user->Travel());
}

void UIDebug::UIOnOff(bool on) {
    m_uiOnOff = on;
    ApplyInterface();
}

void UIDebug::ApplyInterface() {
    for (B type : kButtons) {
        Button& b = at(type);
        if (type == B::uiOnOff) {
            // It stays where it is, nearly invisible, so the same spot switches the interface back.
            b.shown = true;
            b.labelShown = m_uiOnOff;
            b.color = m_uiOnOff ? engine::Vec4(0, 0, 0, 1) : engine::Vec4(1, 1, 1, 0.01f);
        } else {
            b.shown = m_uiOnOff;
        }
    }
}

void UIDebug::RefreshLabels() {
    at(B::close).label = "Close";
    at(B::uiOnOff).label = "UI";
    at(B::money).label = "Money";
    at(B::fps).label = "FPS";
    AdsManager* ads = AdsManager::TryInstance();
    at(B::ads).label = ads && ads->NoAds ? "NoAds" : "Ads";
    at(B::Mediation).label = "Mediation";
    UserDataManager* user = UserDataManager::TryInstance();
    at(B::ABTest).label = ModeName(user ? user->ABTest() : Mode::Default);
    at(B::NextStep).label = "NextStep";
    engine::Engine* e = engine::Engine::Current();
    const float scale = e ? e->time().timeScale : 1.0f;
    char text[32];
    // Rounded to a whole number, so 1.5 would read 2.
    std::snprintf(text, sizeof text, "TimeScale:%d", static_cast<int>(std::lround(scale)));
    at(B::TimeScale).label = text;
    at(B::Camera).label = cameraOn ? "CameraOn" : "CameraOff";
    at(B::Light).label = lightOn ? "ShadowOn" : "ShadowOff";
    at(B::DebugOnOff).label = debug ? "DebugOn" : "DebugOff";
    at(B::DebugOn).label = "Log";
    at(B::DebugLog).label = "DebugLog";
    at(B::ErrorLog).label = "ErrorLog";
    at(B::DebugExit).label = "Exit";
    at(B::time).label = "Time";
}

void UIDebug::Press(ButtonType type) {
    engine::Engine* e = engine::Engine::Current();
    GameManager* gm = GameManager::TryInstance();
    UserDataManager* user = UserDataManager::TryInstance();
    switch (type) {
        case B::close:
            // Show reads Develop again, so the flag has to flip first.
            if (gm) gm->Develop = !gm->Develop;
            Show();
            break;
        case B::uiOnOff:
            UIOnOff(!m_uiOnOff);
            break;
        case B::money:
            if (user) user->SetMoney(user->Money() + kMoneyGift);
            if (UIManager* ui = UIManager::TryInstance())
                if (UIGlobal* global = ui->uIGlobal()) global->RefreshGold(false);
            break;
        case B::fps:
            ToggleOverlay<FPSDisplay>();
            break;
        case B::ads:
            if (AdsManager* ads = AdsManager::TryInstance()) ads->NoAds = !ads->NoAds;
            break;
        case B::Mediation:
            // The mediation service's own debugging screen exists only on the phones.
            engine::Log::Write("UIDebug : the advertising service has no debugging screen here");
            break;
        case B::ABTest:
            if (abTestOn && user) {
                // Steps to the next variant and wraps past D to Default.
                int next = static_cast<int>(user->ABTest()) + 1;
                if (next > static_cast<int>(Mode::D)) next = static_cast<int>(Mode::Default);
                user->SetABTest(static_cast<Mode>(next));
            }
            break;
        case B::NextStep:
            if (gm && gm->CurrentStage) gm->CurrentStage->NextStepForEditor();
            break;
        case B::TimeScale:
            if (e) {
                // Goes 1, 2, 3 and back to 1; a fraction such as 2.5 would reach 3.5 and also
                // return to 1.
                float scale = e->time().timeScale + 1;
                if (scale > 3) scale = 1;
                e->time().timeScale = scale;
            }
            break;
        case B::Camera:
            cameraOn = !cameraOn;
            // Mask 0 leaves the camera no layer to draw; switching on puts back the mask kept by
            // Initialize.
            if (engine::Camera* camera = MainCamera()) camera->cullingMask = cameraOn ? cullingMask : 0;
            break;
        case B::Light:
            lightOn = !lightOn;
            if (gm && gm->CurrentStage)
                for (engine::ShapeRenderer* r :
                     gm->CurrentStage->gameObject()->GetComponentsInChildren<engine::ShapeRenderer>(true))
                    r->castShadows = lightOn;
            // The player's Shadow child is the counterpart of the cast shadows: it is active just
            // while they are off.
            if (gm && gm->CurrentStage)
                if (engine::Transform* player = gm->CurrentStage->GetTarget("Player"))
                    if (engine::GameObject* shadow = player->gameObject()->FindChild("Shadow"))
                        shadow->SetActive(!lightOn);
            break;
        case B::DebugOnOff:
            // Collecting follows this flag; opening or closing the log window does not start or
            // stop it.
            debug = !debug;
            SetListening(debug);
            break;
        case B::DebugOn:
            debugPopup = true;
            ShowLog();
            break;
        case B::DebugLog:
            debugLogView = true;
            ShowLog();
            break;
        case B::ErrorLog:
            debugLogView = false;
            ShowLog();
            break;
        case B::DebugExit:
            // Closes the window alone; the logs keep their text.
            debugPopup = false;
            break;
        case B::time:
            ToggleOverlay<TimeDisplay>();
            break;
    }
    // Done after each press because several labels show state a press may have changed, such as
    // the variant or time scale.
    RefreshLabels();
}

void UIDebug::SetListening(bool on) {
    // Id 0 means not listening. Both branches check it, so repeated calls neither register twice
    // nor remove twice.
    if (on && m_listener == 0) {
        m_listener = engine::Log::AddListener(
            [this](const std::string& message, const std::string& trace, engine::LogType kind) {
                OnLogMessageReceived(message, trace, static_cast<int32_t>(kind));
            });
    } else if (!on && m_listener != 0) {
        engine::Log::RemoveListener(m_listener);
        m_listener = 0;
    }
}

void UIDebug::OnLogMessageReceived(const std::string& message, const std::string& stackTrace, int32_t kind) {
    const auto type = static_cast<engine::LogType>(kind);
    if (type == engine::LogType::Error || type == engine::LogType::Exception) {
        // Errors are stored with their trace, plain messages without.
        errorLog += message + " |||| " + stackTrace + "\n";
        Trim(errorLog);
    } else if (type == engine::LogType::Log) {
        debugLog += message + "\n";
        Trim(debugLog);
    } else {
        return;  // warnings and assertions are not collected
    }
    // Copies the text even when the window is closed, so it is up to date when opened.
    ShowLog();
}

void UIDebug::Trim(std::string& log) {
    if (log.size() <= kLogLimit) return;
    // The larger of a trim step and the excess: 10050 characters lose 1000 and leave 9050, while
    // 12500 lose 2500 and leave 10000. Sizes are in bytes.
    size_t cut = std::max(kLogTrim, log.size() - kLogLimit);
    // Past the middle of a UTF-8 character the rest of it goes too.
    while (cut < log.size() && (static_cast<unsigned char>(log[cut]) & 0xc0) == 0x80) ++cut;
    log.erase(0, cut);
}

void UIDebug::ShowLog() {
    // A copy, so this has to be called again after either log or the view flag changes.
    debugText = debugLogView ? debugLog : errorLog;
    debugTextColor = debugLogView ? engine::Vec4(1, 1, 1, 1) : engine::Vec4(1, 0, 0, 1);
}

}  // namespace sakanova
