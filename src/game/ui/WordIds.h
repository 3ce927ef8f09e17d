#pragma once
// The words of the language table that code shows by number (texts placed in scenes carry
// their number in a `UILocalize` instead). check-content makes sure the table has each of
// them in both languages, so a front end never falls back on a word of its own.
#include <array>

namespace sakanova::WordIds {

inline constexpr int Loading = 10001;
inline constexpr int Free = 10002;
inline constexpr int Cancel = 10008;
inline constexpr int QuitQuestion = 10141;
inline constexpr int QuitButton = 10142;
inline constexpr int Title = 10161;
inline constexpr int StageLabel = 10162;   // "{0}" is the stage number
inline constexpr int SaveWarning = 10163;  // while progress cannot be stored
// The names on the station pay panels (UIPayInteraction's rows).
inline constexpr int FishingPlace = 20001, Counter = 20002, DishWasher = 20003, Sushibar = 20004,
                     BuffetTable = 20005, SushibarBuffet = 20006, SushibarTableTuna = 20007;

inline constexpr std::array kUsedByCode = {Loading,      Free,           Cancel,           QuitQuestion,
                                           QuitButton,   Title,          StageLabel,       SaveWarning,
                                           FishingPlace, Counter,        DishWasher,       Sushibar,
                                           BuffetTable,  SushibarBuffet, SushibarTableTuna};

}  // namespace sakanova::WordIds
