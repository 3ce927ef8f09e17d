#pragma once
// Turns SDL's mouse, touch, keyboard and gamepad events into the engine's input model: the
// movement joystick (a floating stick where a drag starts, WASD or arrows, the left stick)
// and the primary pointer's touch-like events.
#include <vector>

#include <SDL.h>

#include "app/desktop/HudView.h"
#include "engine/input/Input.h"

namespace sakanova::desktop {

class InputMapper {
  public:
    InputMapper() = default;
    ~InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;

    // Call for every event while polling.
    void HandleEvent(const SDL_Event& e, SDL_Window* window);
    // Call once per frame after polling and after ImGui has seen the pointer, so `pointerOverUI`
    // tells whether the pointer is over an interface window. Writes `input` for the coming frame.
    void Update(engine::Input& input, SDL_Window* window, bool pointerOverUI, bool keyboardCaptured);
    // Where the floating stick is to be drawn this frame.
    const StickView& View() const { return m_view; }
    // Zoom notches asked since the last call: in positive (wheel up, +, right shoulder), out
    // negative (wheel down, -, left shoulder).
    int TakeZoomSteps() {
        int steps = m_zoomSteps;
        m_zoomSteps = 0;
        return steps;
    }
    // The open gamepad, or nullptr: rumble goes to it.
    SDL_GameController* Controller() const { return m_controller; }

  private:
    enum class RawKind { Down, Move, Up, Cancel };
    struct RawPointer {
        RawKind kind;
        engine::Vec2 pos;  // window coordinates, y down
    };
    void Push(RawKind kind, engine::Vec2 pos);
    void OpenController(int deviceIndex);
    void CloseController();
    engine::Vec2 GamepadStick() const;

    std::vector<RawPointer> m_pending;
    bool m_down = false;  // the primary pointer is down (as far as the events have told)
    bool m_fromTouch = false;
    SDL_FingerID m_finger = 0;
    int m_fingerNumber = 0;  // our id of the finger holding the pointer; 0 for the mouse
    int m_touchSerial = 0;
    engine::Vec2 m_pos{0, 0};

    bool m_dragging = false;  // a drag that began off the interface steers the stick
    engine::Vec2 m_dragOrigin{0, 0}, m_dragPos{0, 0};
    bool m_backPending = false;
    int m_zoomSteps = 0;

    SDL_GameController* m_controller = nullptr;
    SDL_JoystickID m_controllerId = -1;
    StickView m_view;
};

}  // namespace sakanova::desktop
