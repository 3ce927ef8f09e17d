#include "app/desktop/DesktopApp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include "app/desktop/DebugView.h"
#include "app/desktop/HudView.h"
#include "app/desktop/LibnotifyNotificationService.h"
#include "app/desktop/PngWriter.h"
#include "app/desktop/PopupView.h"
#include "app/desktop/SdlAudioService.h"
#include "app/desktop/SdlHapticsService.h"
#include "app/desktop/ShapeGallery.h"
#include "app/desktop/SponsorBreakView.h"
#include "app/desktop/WindowFit.h"
#include "app/desktop/WorldUiView.h"
#include "engine/log/Log.h"
#include "game/characters/PlayerController.h"
#include "game/characters/StageCamera.h"
#include "game/core/BuffManager.h"
#include "game/core/GameManager.h"
#include "game/core/VariableManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/LocalizeManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPopup_StageSelect.h"

namespace sakanova::desktop {

namespace {
constexpr double kFixedFrame = 1.0 / 60.0;

void Fail(const std::string& message) {
    std::fprintf(stderr, "sakanova: %s\n", message.c_str());
}
}  // namespace

DesktopApp::DesktopApp() = default;
DesktopApp::~DesktopApp() {
    Shutdown();
}

int DesktopApp::Run(int argc, char** argv) {
    std::string error;
    if (!DesktopOptions::Parse(argc, argv, &m_options, &error)) {
        Fail(error + " (try sakanova --help)");
        return 2;
    }
    if (m_options.help) {
        std::fputs(DesktopOptions::Usage(), stdout);
        return 0;
    }

    if (!m_options.scriptPath.empty()) {
        if (!InputScript::Load(m_options.scriptPath, &m_script, &error)) {
            Fail(error);
            return 2;
        }
        m_scripted = true;
    }

    SessionOptions session;
    session.exePath = argv[0];
    session.dataDir = m_options.dataDir;
    session.seed = m_options.seed;
    m_session = GameSession::Open(std::move(session), &error);
    if (!m_session) {
        Fail(error);
        return 1;
    }
    if (!OpenWindow(&error)) {
        Fail(error);
        return 1;
    }
    engine::Engine& engine = m_session->engine();
    engine.services().audio = std::make_unique<SdlAudioService>();
    engine.services().notifications =
        std::make_unique<LibnotifyNotificationService>(engine.config().dataDir, [this] {
            SDL_RestoreWindow(m_window);
            SDL_RaiseWindow(m_window);
        });
    InstallServices();
    if (m_options.autoplay) {
        m_autoplay = std::make_unique<AutoplayBoss>(m_options.seed);
        engine::Log::Write("Autoplay : the boss plays by himself");
    }

    // Broken content refuses to start with its message rather than sitting on the loading screen.
    if (!m_session->Start(&error)) {
        Fail(error);
        return 1;
    }

    // A screenshot run steps fixed 1/60 s frames, so the same seed gives the same picture.
    const bool screenshot = !m_options.screenshotPath.empty();
    const long long shotFrame = std::max(1LL, std::llround(m_options.afterSeconds / kFixedFrame));
    long long frame = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    int exitCode = 0;
    while (m_running) {
        PollEvents();
        if (!m_running) break;
        Uint64 now = SDL_GetPerformanceCounter();
        double realDelta = static_cast<double>(now - last) / ticksPerSecond;
        last = now;

        BeginInterfaceFrame();
        PresentPopups();
        // While a popup is up the arrows move its highlight, not the boss.
        m_input.Update(engine.input(), m_window, ImGui::GetIO().WantCaptureMouse,
                       ImGui::GetIO().WantTextInput || PopupView::Modal());
        const double step = screenshot ? kFixedFrame : realDelta;
        // The sponsor break counts in real time (fixed frames for a screenshot); while it shows
        // the game stands still: no frame is played, no input reaches it.
        m_ads->Advance(step);
        const bool breakShowing = BreakShowing();
        if (m_scripted) {
            if (m_playSeconds < 0 && m_session->InGame()) m_playSeconds = 0;
            if (m_playSeconds >= 0) {
                m_script.Apply(m_playSeconds, engine.input().joystick);
                PushScriptKeys();
            }
        }
        // The self-playing boss has the last word on the stick.
        if (m_autoplay && !breakShowing) m_autoplay->Steer(engine);
        Uint64 gameStart = SDL_GetPerformanceCounter();
        if (!breakShowing) m_session->Frame(static_cast<float>(step));
        if (m_session->InGame()) ApplyDeveloperFlags();
        ApplyZoom();
        if (m_options.sponsorBreak) AskSponsorBreak();
        if (m_options.shapeGallery && !m_galleryShown && m_session->InGame()) {
            // In front of the boss (towards the camera), where any window shows it.
            const auto* boss = engine.scene().FindObjectOfType<PlayerController>();
            engine::Vec3 at =
                boss ? boss->transform()->position() + engine::Vec3(0, 0, -4.5f) : engine::Vec3(0);
            ShapeGallery::Spawn(engine.scene(), at);
            m_galleryShown = true;
        }
        double gameSeconds = static_cast<double>(SDL_GetPerformanceCounter() - gameStart) / ticksPerSecond;
        if (m_playSeconds >= 0 && !breakShowing)
            m_playSeconds += std::min(step, static_cast<double>(engine.config().maxDeltaTime));
        ++frame;
        if (m_session->StartFailed(&error)) {
            Fail(error);
            exitCode = 1;
            break;
        }
        // The break covers the whole window; the HUD and popups are not drawn under it.
        if (breakShowing) {
            if (m_break->Draw(*m_ads)) m_ads->CloseBreak();
        } else {
            m_worldUi->Draw(m_popups->Layout());
            m_hud->Draw(m_input.View());
            m_popups->Draw();
        }
        m_debug->Draw();
        ImGui::Render();
        if (engine.quitRequested) m_running = false;

        if (m_minimised && !screenshot) {
            SDL_Delay(16);  // nothing to show; keep the game going without spinning
            continue;
        }
        // A screenshot run only needs its last picture; the frames before it are played unseen.
        if (screenshot && frame < shotFrame && !m_options.profile) continue;
        RenderFrame();
        if (m_options.profile && m_session->InGame())
            m_profile.Add(gameSeconds, m_renderer.LastListSeconds());
        if (screenshot && frame >= shotFrame) {
            if (!SaveScreenshot(&error)) {
                Fail(error);
                exitCode = 1;
            }
            m_running = false;
        }
        SDL_GL_SwapWindow(m_window);
        if (!m_vsync && !screenshot) {
            // Without vsync, keep to the game's frame rate instead of running flat out.
            int target = std::max(1, engine.time().targetFrameRate);
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
            double left = 1.0 / target - spent;
            if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
        }
    }
    engine.NotifyQuit();
    if (m_options.profile) {
        std::string report = m_profile.Report();
        std::printf("%s\n", report.c_str());
        engine::Log::Write(report);
    }
    Shutdown();
    return exitCode;
}

bool DesktopApp::OpenWindow(std::string* error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        *error = std::string("cannot start the window system: ") + SDL_GetError();
        return false;
    }
    m_sdlVideo = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Portrait like the phone the game is laid out for, shrunk to fit a smaller screen.
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
    const WindowSize size = WindowFit::Fit(usable.w, usable.h);
    m_window =
        SDL_CreateWindow("Sakanova", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        *error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    m_gl = SDL_GL_CreateContext(m_window);
    if (!m_gl) {
        *error = std::string("cannot get an OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(m_window, m_gl);
    if (epoxy_gl_version() < 33) {
        *error = "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                 std::to_string(epoxy_gl_version() % 10);
        return false;
    }
    const bool screenshot = !m_options.screenshotPath.empty();
    m_vsync = !screenshot && SDL_GL_SetSwapInterval(1) == 0;
    if (screenshot) SDL_GL_SetSwapInterval(0);
    SDL_DisableScreenSaver();
    engine::Log::Write(std::string("Desktop : OpenGL ") +
                       reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                       reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    if (!m_renderer.Init(error)) return false;

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    m_imgui = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the interface has a fixed layout; nothing to remember
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    m_textsRegistered = HudView::RegisterTexts(m_font);
    // On a high-density screen the window's points hold several pixels: the glyphs are made at
    // the pixel size so the text stays sharp.
    int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
    SDL_GetWindowSize(m_window, &windowW, &windowH);
    SDL_GL_GetDrawableSize(m_window, &pixelW, &pixelH);
    m_font.SetPixelDensity(windowH > 0 ? std::max(1.0f, static_cast<float>(pixelH) / windowH) : 1.0f);
    m_font.Build(FontFile());
    m_hud = std::make_unique<HudView>(m_font);
    m_popups = std::make_unique<PopupView>(m_font);
    m_worldUi = std::make_unique<WorldUiView>(m_font);
    m_debug = std::make_unique<DebugView>(m_font);
    m_break = std::make_unique<SponsorBreakView>(m_font);
    m_imguiSdl = ImGui_ImplSDL2_InitForOpenGL(m_window, m_gl);
    m_imguiGl = m_imguiSdl && ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!m_imguiGl) {
        *error = "cannot start the interface on this OpenGL context";
        return false;
    }
    return true;
}

void DesktopApp::Shutdown() {
    // The sound service lives in the engine, so the game goes before SDL does.
    m_session.reset();
    if (m_imguiGl) ImGui_ImplOpenGL3_Shutdown();
    if (m_imguiSdl) ImGui_ImplSDL2_Shutdown();
    if (m_imgui) ImGui::DestroyContext();
    m_imguiGl = m_imguiSdl = m_imgui = false;
    m_hud.reset();
    m_popups.reset();
    m_debug.reset();
    m_break.reset();
    m_worldUi.reset();  // its textures go while the GL context still exists
    if (m_gl) m_renderer.Shutdown();
    if (m_gl) SDL_GL_DeleteContext(m_gl);
    m_gl = nullptr;
    if (m_window) SDL_DestroyWindow(m_window);
    m_window = nullptr;
    if (m_sdlVideo) SDL_Quit();
    m_sdlVideo = false;
}

void DesktopApp::SetPaused(bool paused) {
    if (paused == m_paused) return;
    m_paused = paused;
    m_session->engine().NotifyPause(paused);
}

void DesktopApp::InstallServices() {
    engine::Engine& engine = m_session->engine();
    engine::LocalAdsService::Settings ads;
    std::string error;
    // The options have checked the fill already.
    engine::AdFill::Parse(m_options.videoFill, &ads.fill, &error);
    ads.loadSeconds = 1.5;  // a sponsor is found after a moment, as a network would be
    ads.breakSeconds = m_options.sponsorSeconds;
    ads.seed = m_options.seed;
    auto provider = std::make_unique<engine::LocalAdsService>(ads);
    m_ads = provider.get();
    engine.services().ads = std::move(provider);
    engine.services().haptics = std::make_unique<SdlHapticsService>([this] { return m_input.Controller(); });
    engine::Log::Write("Desktop : sponsor breaks of " + std::to_string(static_cast<int>(ads.breakSeconds)) +
                       " s, fill " + ads.fill.Text());
}

void DesktopApp::AskSponsorBreak() {
    if (m_breakAsked || !m_session->InGame()) return;
    AdsManager* ads = AdsManager::TryInstance();
    if (!ads || !ads->IsRewardedAdReady()) return;
    m_breakAsked = true;
    ads->ShowReward(RewardVideo::Boost, [](bool rewarded) {
        engine::Log::Write(std::string("Desktop : the sponsor break ") +
                           (rewarded ? "was watched" : "was closed"));
        if (rewarded)
            if (BuffManager* buffs = BuffManager::TryInstance())
                buffs->ActiveBuff(BuffType::Boost, true, VariableManager::instance()->BoostTime);
    });
}

std::string DesktopApp::FontFile() {
    // The plain-text font of the language's font set; until the language manager exists, the
    // set it will choose from.
    if (LocalizeManager* loc = LocalizeManager::TryInstance()) return HudFont::FontPath(loc->GetTextFont());
    const auto list = LocalizeManager::DefaultFontList();
    return HudFont::FontPath(list.empty() ? std::string() : list.front().UITextFont);
}

void DesktopApp::ToggleDevelop() {
    GameManager* gm = GameManager::TryInstance();
    UIManager* ui = UIManager::TryInstance();
    if (!gm || !ui) return;
    gm->Develop = !gm->Develop;
    ui->uIDebug().Show();
    engine::Log::Write(std::string("UIDebug : developer mode ") + (gm->Develop ? "on" : "off"));
}

void DesktopApp::ApplyZoom() {
    int steps = m_input.TakeZoomSteps();
    StageCamera* camera = m_session->InGame() ? StageCamera::Current() : nullptr;
    if (!camera) return;
    if (!m_zoomApplied) {
        m_zoomApplied = true;
        if (m_options.zoom > 0) camera->SetZoom(static_cast<float>(m_options.zoom));
    }
    // Notches over an interface window scroll that window, not the restaurant.
    const ImGuiIO& io = ImGui::GetIO();
    if (steps != 0 && !io.WantCaptureMouse && !io.WantTextInput) camera->ZoomBy(steps);
}

void DesktopApp::ApplyDeveloperFlags() {
    if (m_developApplied) return;
    m_developApplied = true;
    if (m_options.develop && !GameManager::instance()->Develop) ToggleDevelop();
    if (m_options.overlays) {
        UIDebug& panel = UIManager::instance()->uIDebug();
        panel.Press(UIDebug::ButtonType::fps);
        panel.Press(UIDebug::ButtonType::time);
    }
}

void DesktopApp::PresentPopups() {
    UIManager* ui = UIManager::TryInstance();
    if (!ui) return;
    ui->popupPresenter = true;
    if (!ui->urlOpener)
        ui->urlOpener = [](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) == 0) return true;
            engine::Log::Write(std::string("OpenURL : ") + SDL_GetError());
            return false;
        };
    if (!m_options.popup.empty() && !m_popupOpened && m_session->InGame()) {
        m_popupOpened = true;
        const std::string& name = m_options.popup;
        if (name == "Income") {
            ui->SetPopup(PopupType::Income, {UIParam{int64_t{DesktopOptions::kPopupIncome}}}, true);
        } else if (name == "StageSelect") {
            ui->SetPopup(PopupType::StageSelect, {UIParam{}}, true);
        } else {
            for (PopupType t :
                 {PopupType::Option, PopupType::Employment, PopupType::Rating, PopupType::Escape})
                if (name == engine::EnumToName(t)) ui->SetPopup(t, {}, true);
        }
    }
}

void DesktopApp::PushScriptKeys() {
    for (const std::string& name : m_script.KeysBetween(m_scriptKeysUpTo, m_playSeconds)) {
        SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
        if (key == SDLK_UNKNOWN) continue;
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.type = type;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.windowID = SDL_GetWindowID(m_window);
            e.key.keysym.sym = key;
            e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
            SDL_PushEvent(&e);
        }
        engine::Log::Write("Script : key " + name);
    }
    m_scriptKeysUpTo = m_playSeconds;
}

void DesktopApp::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        // The break takes the input: Escape (or a pad's Back) closes it instead of reaching
        // the game as its back key.
        const bool breakShowing = BreakShowing();
        if (!breakShowing) {
            m_input.HandleEvent(e, m_window);
            if (m_popups && !ImGui::GetIO().WantTextInput) m_popups->HandleEvent(e);
        }
        switch (e.type) {
            case SDL_KEYDOWN:
                if (breakShowing && e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) m_ads->CloseBreak();
                if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) ToggleDevelop();
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                if (breakShowing && e.cbutton.button == SDL_CONTROLLER_BUTTON_BACK) m_ads->CloseBreak();
                break;
            case SDL_QUIT:
                m_running = false;
                break;
            case SDL_WINDOWEVENT:
                // Escape reaches the game as its back key (the quit question); closing the
                // window quits at once. Leaving the window pauses like a phone sent to the
                // background: the stage is saved, and coming back resumes.
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        m_minimised = true;
                        SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        m_minimised = false;
                        SetPaused(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        if (!m_minimised) SetPaused(false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_DIDENTERBACKGROUND:
                SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(false);
                break;
            default:
                break;
        }
    }
}

void DesktopApp::BeginInterfaceFrame() {
    // The atlas gets the characters of the whole language table once it has been read.
    if (!m_textsRegistered) m_textsRegistered = HudView::RegisterTexts(m_font);
    if (m_font.NeedsRebuild()) {
        // New texts brought characters the atlas lacks: rebuild it and its texture.
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        m_font.Build(FontFile());
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The interface is laid out for the phone screen and scales with the window.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const float scale = WindowFit::InterfaceScale(display.x, display.y);
    m_hud->SetScale(scale);
    m_popups->SetScale(scale);
    m_debug->SetScale(scale);
    m_break->SetScale(scale);
    ImGui::GetIO().FontGlobalScale = scale / m_font.pixelDensity();
    ImGui::NewFrame();
}

void DesktopApp::RenderFrame() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    m_renderer.Draw(m_session->engine().scene(), w, h);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool DesktopApp::SaveScreenshot(std::string* error) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    glFinish();
    if (!PngWriter::Write(m_options.screenshotPath, w, h, Renderer::ReadPixels(w, h), error)) return false;
    engine::Log::Write("Screenshot : " + m_options.screenshotPath + " " + std::to_string(w) + "x" +
                       std::to_string(h));
    return true;
}

}  // namespace sakanova::desktop
