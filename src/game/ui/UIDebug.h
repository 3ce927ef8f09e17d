#pragma once
// The developer panel: buttons that change money, the A/B variant, the time scale and the
// drawing while the game runs, and a window that shows the game's log. It shows only in
// developer mode. Like the rest of the interface it is a model: the front end draws the
// buttons, their labels and colours and calls `Press`.
#include <array>
#include <cstdint>
#include <string>

#include "engine/math/MathTypes.h"

namespace sakanova {

class UIDebug {
  public:
    enum class ButtonType : int32_t {
        close = 0,
        uiOnOff = 1,
        money = 2,
        fps = 3,
        ads = 4,
        Mediation = 5,
        ABTest = 8,
        NextStep = 9,
        TimeScale = 10,
        Camera = 12,
        Light = 13,
        DebugOnOff = 14,
        DebugOn = 15,
        DebugLog = 16,
        ErrorLog = 17,
        DebugExit = 18,
        time = 19,
    };
    static constexpr int kButtonSlots = 20;
    // Each text log is cut back to this many characters when it grows past it.
    static constexpr size_t kLogLimit = 10000;
    static constexpr size_t kLogTrim = 1000;

    struct Button {
        bool exists = false;  // the panel has a button in this slot
        bool shown = true;
        bool labelShown = true;
        std::string label;
        engine::Vec4 color{0, 0, 0, 1};
    };

    std::array<Button, kButtonSlots> buttons;
    bool debugPopup = false;  // the log window is open
    std::string debugText;    // what the log window shows
    engine::Vec4 debugTextColor{1, 1, 1, 1};
    bool abTestOn = true;  // the A/B button may change the variant
    bool cameraOn = true;
    int32_t cullingMask = -1;
    bool lightOn = true;
    bool debug = false;
    std::string debugLog, errorLog;
    bool debugLogView = true;
    bool visible = false;  // the panel itself: exactly in developer mode
    bool travelButtonShown = false;

    UIDebug() = default;
    ~UIDebug();
    UIDebug(const UIDebug&) = delete;
    UIDebug& operator=(const UIDebug&) = delete;

    // Keeps the main camera's mask, switches the interface on and labels every button.
    void Initialize();
    // The panel shows exactly in developer mode; the travel button also when travel is open.
    void Show();
    bool UIOnOff() const { return m_uiOnOff; }
    void UIOnOff(bool on);

    // A tap on the button of `type`.
    void Press(ButtonType type);
    const Button& button(ButtonType type) const { return buttons[static_cast<size_t>(type)]; }

    // One message of the game's log (the listener while `debug` is set).
    void OnLogMessageReceived(const std::string& message, const std::string& stackTrace, int32_t kind);
    // Past the limit the oldest characters go: a trim step's worth, or more when long messages
    // (errors with their trace) would otherwise keep it over the limit. Never cuts a character.
    static void Trim(std::string& log);

  private:
    Button& at(ButtonType type) { return buttons[static_cast<size_t>(type)]; }
    void RefreshLabels();
    void ApplyInterface();
    void ShowLog();
    void SetListening(bool on);

    bool m_uiOnOff = true;
    int m_listener = 0;
};

}  // namespace sakanova
