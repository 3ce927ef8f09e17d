#pragma once
// The words of the language table that code shows by number (texts placed in scenes carry
// their number in a `UILocalize` instead). check-content makes sure the table has each of
// them in both languages, so a front end never falls back on a word of its own.
#include <array>

namespace sakanova::WordIds {

inline constexpr int Loading = 10001;
inline constexpr int Free = 10002;
inline constexpr int Boost = 10006;
inline constexpr int Close = 10009;
inline constexpr int WatchAd = 10010;
inline constexpr int Cancel = 10008;
inline constexpr int Travel = 10014, Option = 10015, Staff = 10016;
// The stage list: title, the lock text ("{0}" is the unlock number), a stage not offered yet,
// the stage in play, the button of a stage the player may go to.
inline constexpr int StageSelectTitle = 10101, StageLocked = 10102, StageComingSoon = 10103,
                     StageHere = 10104, StageGo = 10105;
inline constexpr int OptionTitle = 10111, Sound = 10112, Vibration = 10113, PrivacyPolicy = 10114;
inline constexpr int StaffTitle = 10121, Hired = 10122, Permanent = 10123;
inline constexpr int RatingQuestion = 10131, RatingHint = 10132, RatingSubmit = 10133, RatingThanks = 10134;
inline constexpr int IncomeTitle = 10151, IncomeText = 10152, IncomeClaim = 10153, IncomeClaimTriple = 10154;
inline constexpr int PartTimeFisher = 10206, PartTimeChef = 10207, PartTimeServer = 10208;
inline constexpr int On = 10164, Off = 10165;
// The restaurants' names, stage 1 onwards.
inline constexpr int RestaurantName1 = 10401;
inline constexpr int RestaurantNameCount = 5;
constexpr int RestaurantName(int stageNo) {
    return RestaurantName1 + stageNo - 1;
}
inline constexpr int QuitQuestion = 10141;
inline constexpr int QuitButton = 10142;
inline constexpr int Title = 10161;
inline constexpr int StageLabel = 10162;   // "{0}" is the stage number
inline constexpr int SaveWarning = 10163;  // while progress cannot be stored
// The names on the station pay panels (UIPayInteraction's rows).
inline constexpr int FishingPlace = 20001, Counter = 20002, DishWasher = 20003, Sushibar = 20004,
                     BuffetTable = 20005, SushibarBuffet = 20006, SushibarTableTuna = 20007;

inline constexpr std::array kUsedByCode = {Loading,
                                           Free,
                                           Cancel,
                                           QuitQuestion,
                                           QuitButton,
                                           Title,
                                           StageLabel,
                                           SaveWarning,
                                           FishingPlace,
                                           Counter,
                                           DishWasher,
                                           Sushibar,
                                           BuffetTable,
                                           SushibarBuffet,
                                           SushibarTableTuna,
                                           Boost,
                                           Close,
                                           WatchAd,
                                           Travel,
                                           Option,
                                           Staff,
                                           StageSelectTitle,
                                           StageLocked,
                                           StageComingSoon,
                                           StageHere,
                                           StageGo,
                                           OptionTitle,
                                           Sound,
                                           Vibration,
                                           PrivacyPolicy,
                                           StaffTitle,
                                           Hired,
                                           Permanent,
                                           RatingQuestion,
                                           RatingHint,
                                           RatingSubmit,
                                           RatingThanks,
                                           IncomeTitle,
                                           IncomeText,
                                           IncomeClaim,
                                           IncomeClaimTriple,
                                           PartTimeFisher,
                                           PartTimeChef,
                                           PartTimeServer,
                                           On,
                                           Off,
                                           RestaurantName(1),
                                           RestaurantName(2),
                                           RestaurantName(3),
                                           RestaurantName(4),
                                           RestaurantName(5)};

}  // namespace sakanova::WordIds
