/*
 * Gathers SDL events during polling and turns them once per frame into the engine's pointer events
 * and joystick state. HandleEvent keeps a single primary pointer, held by the left mouse button or
 * one finger, and queues its changes; Update drains the queue once it is known whether the pointer
 * is over the interface. Update then picks one source for the stick: a drag first, then the
 * gamepad, then the keyboard. Positions stay in window coordinates with y down until Update
 * converts them to drawable pixels with y up.
 */
#include "app/desktop/InputMapper.h"

#include <algorithm>

#include "app/desktop/StickMath.h"
#include "engine/log/Log.h"

namespace sakanova::desktop {

using engine::Vec2;

namespace {
constexpr float kStickRadiusShare = 0.11f;  // of the shorter window side
constexpr float kDragDeadZone = 0.1f;
constexpr float kGamepadDeadZone = 0.2f;
// The stick appears where a drag starts in the lower part of the window; a press higher up
// (the top bar, the sky over the restaurant) is only a tap on the world.
constexpr float kStickAreaTop = 0.3f;  // share of the window height from the top

// Window units, not drawable pixels. Each side is at least 1 because Update divides by the result.
Vec2 WindowSize(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}
}  // namespace

// Closes the gamepad through SDL, so the mapper has to be destroyed before SDL is shut down.
InputMapper::~InputMapper() {
    CloseController();
}

// Events wait here because pointerOverUI is known only when Update runs.
void InputMapper::Push(RawKind kind, Vec2 pos) {
    m_pending.push_back({kind, pos});
}

void InputMapper::HandleEvent(const SDL_Event& e, SDL_Window* window) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive again as mouse events; they are taken from the finger events.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || m_down) break;
            // Only reached with no pointer held, so a mouse press during a touch cannot take the
            // pointer over.
            m_down = true;
            m_fromTouch = false;
            m_fingerNumber = 0;
            m_pos = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            Push(RawKind::Down, m_pos);
            break;
        case SDL_MOUSEMOTION:
            // Movement without a press is dropped, so plain hovering never reaches the game.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !m_down || m_fromTouch) break;
            m_pos = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            Push(RawKind::Move, m_pos);
            break;
        case SDL_MOUSEBUTTONUP:
            // A mouse release must not end a press that a finger began, hence the check of
            // m_fromTouch.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !m_down ||
                m_fromTouch)
                break;
            m_down = false;
            m_pos = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            Push(RawKind::Up, m_pos);
            break;
        case SDL_FINGERDOWN: {
            if (m_down) break;  // only the first finger steers
            Vec2 size = WindowSize(window);
            m_down = true;
            m_fromTouch = true;
            m_finger = e.tfinger.fingerId;
            // Every touch gets a new number: the first press is 1, the next 2, while the mouse
            // stays 0. The game can thus tell a new touch from the last one even if SDL reuses its
            // finger id.
            m_fingerNumber = ++m_touchSerial;
            // SDL gives finger positions as shares of the window: 0.5 across a window 720 wide is
            // 360.
            m_pos = {e.tfinger.x * size.x, e.tfinger.y * size.y};
            Push(RawKind::Down, m_pos);
            break;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only the finger that began the press may move or end it. Once it lifts, another
            // finger still resting on the screen is ignored until it is lifted and pressed again.
            if (!m_down || !m_fromTouch || e.tfinger.fingerId != m_finger) break;
            Vec2 size = WindowSize(window);
            m_pos = {e.tfinger.x * size.x, e.tfinger.y * size.y};
            if (e.type == SDL_FINGERUP) m_down = false;
            Push(e.type == SDL_FINGERUP ? RawKind::Up : RawKind::Move, m_pos);
            break;
        }
        case SDL_WINDOWEVENT:
            // The release may go to another window and never arrive, which would leave the pointer
            // held. The press is cancelled at its last position, and a late release is then
            // ignored because m_down is false.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && m_down) {
                m_down = false;
                Push(RawKind::Cancel, m_pos);
            }
            break;
        case SDL_KEYDOWN:
            // Holding Escape counts once. This is a flag and not a count, so several presses
            // before the next Update are one back press.
            if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) m_backPending = true;
            // + is shifted = on most keyboards; both zoom in, held keys repeat.
            if (e.key.keysym.sym == SDLK_PLUS || e.key.keysym.sym == SDLK_EQUALS ||
                e.key.keysym.sym == SDLK_KP_PLUS)
                ++m_zoomSteps;
            if (e.key.keysym.sym == SDLK_MINUS || e.key.keysym.sym == SDLK_KP_MINUS) --m_zoomSteps;
            break;
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports the opposite sign, so it is turned back to keep wheel up
            // positive.
            m_zoomSteps += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            // The pad's Back button is the phone's back key, like Escape.
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_BACK) m_backPending = true;
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) ++m_zoomSteps;
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_LEFTSHOULDER) --m_zoomSteps;
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // Here SDL's which is a device index, as OpenController expects. Further pads are
            // ignored while one is open.
            if (!m_controller) OpenController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // On removal which is an instance id instead, so it is compared with the stored id;
            // unplugging some other pad changes nothing.
            if (m_controller && e.cdevice.which == m_controllerId) {
                CloseController();
                // Falls back to the first game controller still connected, and stops there whether
                // or not it could be opened.
                for (int i = 0; i < SDL_NumJoysticks(); ++i)
                    if (SDL_IsGameController(i)) {
                        OpenController(i);
                        break;
                    }
            }
            break;
        default:
            break;
    }
}

// Overwrites m_controller, so none may be open; both callers see to that. On failure it stays null
// and the other inputs go on working.
void InputMapper::OpenController(int deviceIndex) {
    m_controller = SDL_GameControllerOpen(deviceIndex);
    if (!m_controller) {
        engine::Log::Write(std::string("Gamepad : cannot open: ") + SDL_GetError());
        return;
    }
    m_controllerId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(m_controller));
    const char* name = SDL_GameControllerName(m_controller);
    engine::Log::Write(std::string("Gamepad : ") + (name ? name : "unnamed"));
}

// Resetting the fields lets GamepadStick and Controller report that there is no pad, and lets the
// next added one be opened.
void InputMapper::CloseController() {
    if (m_controller) SDL_GameControllerClose(m_controller);
    m_controller = nullptr;
    m_controllerId = -1;
}

Vec2 InputMapper::GamepadStick() const {
    if (!m_controller) return {0, 0};
    auto axis = [&](SDL_GameControllerAxis a) {
        // An axis runs from -32768 to 32767, so the far negative end divides to slightly below -1
        // and is brought back to -1.
        return std::max(-1.0f, static_cast<float>(SDL_GameControllerGetAxis(m_controller, a)) / 32767.0f);
    };
    // SDL's stick y grows downwards; the game's joystick y points up.
    return StickMath::FromAxes(axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY),
                               kGamepadDeadZone);
}

// Runs after HandleEvent has seen the frame's events. Pointer events are written before the stick
// is worked out, because handling a press or release decides m_dragging.
void InputMapper::Update(engine::Input& input, SDL_Window* window, bool pointerOverUI,
                         bool keyboardCaptured) {
    input.BeginFrame();
    input.backPressed = m_backPending;
    m_backPending = false;

    const Vec2 windowSize = WindowSize(window);
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    const Vec2 drawable(static_cast<float>(std::max(dw, 1)), static_cast<float>(std::max(dh, 1)));
    input.screenSize = drawable;
    // A 720 × 1280 window with a 1440 × 2560 drawable gives 2 on each axis, so a press at window
    // point (100, 200) becomes screen pixel (200, 2160).
    const Vec2 toPixels = drawable / windowSize;
    // The game counts screen pixels from the bottom-left corner, like its camera does.
    auto toScreen = [&](Vec2 p) { return Vec2(p.x * toPixels.x, drawable.y - p.y * toPixels.y); };
    engine::JoystickState& stick = input.joystick;

    for (const RawPointer& raw : m_pending) {
        engine::PointerEvent ev;
        ev.fingerId = m_fingerNumber;
        ev.position = toScreen(raw.pos);
        ev.overUI = pointerOverUI;
        switch (raw.kind) {
            case RawKind::Down:
                ev.phase = engine::PointerPhase::Began;
                // Decided once, at the press: in a window 1280 high it must start at y 384 or
                // lower down. A drag that later passes over the interface or the upper area goes
                // on steering.
                m_dragging = stick.enabled && !pointerOverUI && raw.pos.y >= kStickAreaTop * windowSize.y;
                m_dragOrigin = m_dragPos = raw.pos;
                break;
            case RawKind::Move:
                ev.phase = engine::PointerPhase::Moved;
                m_dragPos = raw.pos;
                break;
            case RawKind::Up:
            case RawKind::Cancel:
                ev.phase =
                    raw.kind == RawKind::Up ? engine::PointerPhase::Ended : engine::PointerPhase::Cancelled;
                m_dragging = false;
                break;
        }
        input.pointerEvents.push_back(ev);
    }
    // A held pointer with no news this frame still gets one event. This has to be tested before
    // the queue is cleared.
    if (m_down && m_pending.empty())
        input.pointerEvents.push_back(
            {engine::PointerPhase::Stationary, m_fingerNumber, toScreen(m_pos), pointerOverUI});
    m_pending.clear();

    stick.pointerDown = m_down;
    stick.pointerPos = toScreen(m_pos);
    stick.pointerOverUI = pointerOverUI;

    // Measured from the shorter side so the stick keeps its size when the window is turned: 79.2
    // in a 720 × 1280 window.
    const float radius = kStickRadiusShare * std::min(windowSize.x, windowSize.y);
    // Cleared first, so every way out except the drag leaves the stick undrawn.
    m_view = StickView{};
    if (!stick.enabled) {
        // A switched-off stick lets go and re-centres; a new drag is needed to steer again.
        m_dragging = false;
        stick.direction = {0, 0};
        stick.held = false;
        return;
    }
    if (m_dragging) {
        // Window y grows downwards; the stick's y points up.
        Vec2 origin(m_dragOrigin.x, -m_dragOrigin.y), pos(m_dragPos.x, -m_dragPos.y);
        // A drag counts as held even while the pointer has hardly moved from its origin.
        stick.direction = StickMath::FromDrag(origin, pos, radius, kDragDeadZone);
        stick.held = true;
        // The handle takes the unflipped points, since it is drawn in window coordinates.
        Vec2 handle = StickMath::HandlePosition(m_dragOrigin, m_dragPos, radius);
        m_view = StickView{true, m_dragOrigin, handle, radius};
        return;
    }
    Vec2 pad = GamepadStick();
    // A stick at rest gives exactly zero and lets the keyboard through.
    if (pad != Vec2(0, 0)) {
        stick.direction = pad;
        stick.held = true;
        return;
    }
    // Scancodes name places on the keyboard, so the W, A, S and D positions stay together on other
    // layouts.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    bool up = false, down = false, left = false, right = false;
    // While something else takes the keyboard, all four stay false and the stick is written as
    // released.
    if (!keyboardCaptured) {
        up = keys[SDL_SCANCODE_W] || keys[SDL_SCANCODE_UP];
        down = keys[SDL_SCANCODE_S] || keys[SDL_SCANCODE_DOWN];
        left = keys[SDL_SCANCODE_A] || keys[SDL_SCANCODE_LEFT];
        right = keys[SDL_SCANCODE_D] || keys[SDL_SCANCODE_RIGHT];
    }
    stick.direction = StickMath::FromKeys(up, down, left, right);
    stick.held = up || down || left || right;
}

}  // namespace sakanova::desktop
