#pragma once
// The desktop game: an SDL window with an OpenGL 3.3 core context, the world drawn by the
// renderer, the interface by ImGui, sound by SDL_mixer, and the game stepped once per frame.
#include <memory>
#include <string>

#include <SDL.h>

#include "app/desktop/DesktopOptions.h"
#include "app/desktop/FrameProfile.h"
#include "app/desktop/HudFont.h"
#include "app/desktop/InputMapper.h"
#include "app/desktop/InputScript.h"
#include "app/desktop/Renderer.h"
#include "engine/services/LocalAdsService.h"
#include "game/autoplay/AutoplayBoss.h"
#include "game/session/GameSession.h"

namespace sakanova::desktop {

class HudView;
class PopupView;
class DebugView;
class SponsorBreakView;
class WorldUiView;

class DesktopApp {
  public:
    DesktopApp();
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Runs the game until the player quits. Returns the process exit code: 0 done, 1 the data
    // folder, window or screenshot failed, 2 a bad command line.
    int Run(int argc, char** argv);

  private:
    bool OpenWindow(std::string* error);
    void Shutdown();
    void PollEvents();
    void BeginInterfaceFrame();
    void RenderFrame();
    bool SaveScreenshot(std::string* error);
    void SetPaused(bool paused);
    // F12 and --develop: developer mode on or off, and the panel shown or hidden with it.
    void ToggleDevelop();
    // Once in play: what --develop and --overlays ask for.
    void ApplyDeveloperFlags();
    // The player's zoom notches (and --zoom, once) onto the stage's camera.
    void ApplyZoom();
    // The game's popups wait for this front end to answer them; addresses open in the browser.
    void PresentPopups();
    // Feeds the script's keys due by now into the event queue, as if typed.
    void PushScriptKeys();
    static std::string FontFile();
    // The sponsor break provider and rumble take the place of the headless services.
    void InstallServices();
    // --sponsor-break: once in play and a video is loaded, the boost is asked for by video.
    void AskSponsorBreak();
    bool BreakShowing() const { return m_ads && m_ads->Showing(); }

    DesktopOptions m_options;
    std::unique_ptr<GameSession> m_session;
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_gl = nullptr;
    bool m_sdlVideo = false, m_imgui = false, m_imguiSdl = false, m_imguiGl = false;
    bool m_vsync = false;
    Renderer m_renderer;
    HudFont m_font;
    std::unique_ptr<HudView> m_hud;
    std::unique_ptr<PopupView> m_popups;
    std::unique_ptr<DebugView> m_debug;
    std::unique_ptr<SponsorBreakView> m_break;
    engine::LocalAdsService* m_ads = nullptr;  // owned by the engine's services
    bool m_breakAsked = false;
    std::unique_ptr<WorldUiView> m_worldUi;
    bool m_textsRegistered = false;
    bool m_developApplied = false;
    bool m_zoomApplied = false;
    InputMapper m_input;
    InputScript m_script;
    bool m_scripted = false;
    double m_scriptKeysUpTo = -1;              // play seconds up to which the script's keys went in
    bool m_popupOpened = false;                // --popup has opened its popup
    std::unique_ptr<AutoplayBoss> m_autoplay;  // --autoplay: the boss steers the stick himself
    FrameProfile m_profile;
    double m_playSeconds = -1;  // game seconds fed since the restaurant came into play; -1 before
    bool m_running = true;
    bool m_paused = false;
    bool m_minimised = false;
    bool m_galleryShown = false;
};

}  // namespace sakanova::desktop
