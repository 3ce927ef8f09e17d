#pragma once
// The saved state of one restaurant (stage index i, key "StageData{i}"): its progress step,
// staff and upgrade levels, what is open, and a snapshot of the goods and customers in it
// so the restaurant can be rebuilt as it was.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/save/DateTimeData.h"
#include "game/save/PairedList.h"

namespace sakanova {

class StageData {
  public:
    virtual ~StageData() = default;

    bool InitLog = false;  // true in a newly created record
    int StageLv = 1;
    double StepTime = 0;
    bool Port = false;
    DateTimeData LastConnectTime;
    int MoneyStackCount = 0;
    std::vector<int> MoneyStackCountList;
    int FishngHireLv = 0;
    int FishngSpeedUpLv = 1;
    int FishngStorageLv = 1;
    int CookingHireLv = 0;
    int CookingSpeedUpLv = 1;
    int CookingStorageLv = 1;
    int ServingHireLv = 0;
    int ServingSpeedUpLv = 1;
    int ServingCarryLv = 1;
    int CounterHireLv = 0;
    std::vector<int> OpenSushiMenuList;
    std::vector<int> OpenInteractionList;
    std::vector<int> PayToOpenNoList;
    std::vector<int> PayToOpenRemainMoneyList;
    std::vector<int> DishStackList;
    std::vector<int> RailFoodList;
    int WaitCustomerCount = 0;
    std::vector<int> SushibarCustomerList;
    std::vector<int> WaitCounterCustomerList;
    std::vector<int> ServingWorkerList;
    std::vector<int> FishingWorkerList;
    std::vector<int> CookingWorkerList;
    std::vector<int> CounterWorkerList;
    std::vector<int> TunaPieceCountList;
    std::vector<int> CookIngredientsTypeList;
    std::vector<int> CookIngredientsCountList;
    std::vector<int> FishingStackCountList;

    // Pay spots still owed on: spot number → money still to pay.
    PairedList PayToOpen() { return {PayToOpenNoList, PayToOpenRemainMoneyList}; }
    ConstPairedList PayToOpen() const { return {PayToOpenNoList, PayToOpenRemainMoneyList}; }
    // Ingredients waiting at the chefs: item type → how many.
    PairedList CookIngredients() { return {CookIngredientsTypeList, CookIngredientsCountList}; }
    ConstPairedList CookIngredients() const { return {CookIngredientsTypeList, CookIngredientsCountList}; }

    // The stored key order; the stored text follows it exactly.
    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("InitLog", self.InitLog);
        v("StageLv", self.StageLv);
        v("StepTime", self.StepTime);
        v("Port", self.Port);
        v("LastConnectTime", self.LastConnectTime);
        v("MoneyStackCount", self.MoneyStackCount);
        v("MoneyStackCountList", self.MoneyStackCountList);
        v("FishngHireLv", self.FishngHireLv);
        v("FishngSpeedUpLv", self.FishngSpeedUpLv);
        v("FishngStorageLv", self.FishngStorageLv);
        v("CookingHireLv", self.CookingHireLv);
        v("CookingSpeedUpLv", self.CookingSpeedUpLv);
        v("CookingStorageLv", self.CookingStorageLv);
        v("ServingHireLv", self.ServingHireLv);
        v("ServingSpeedUpLv", self.ServingSpeedUpLv);
        v("ServingCarryLv", self.ServingCarryLv);
        v("CounterHireLv", self.CounterHireLv);
        v("OpenSushiMenuList", self.OpenSushiMenuList);
        v("OpenInteractionList", self.OpenInteractionList);
        v("PayToOpenNoList", self.PayToOpenNoList);
        v("PayToOpenRemainMoneyList", self.PayToOpenRemainMoneyList);
        v("DishStackList", self.DishStackList);
        v("RailFoodList", self.RailFoodList);
        v("WaitCustomerCount", self.WaitCustomerCount);
        v("SushibarCustomerList", self.SushibarCustomerList);
        v("WaitCounterCustomerList", self.WaitCounterCustomerList);
        v("ServingWorkerList", self.ServingWorkerList);
        v("FishingWorkerList", self.FishingWorkerList);
        v("CookingWorkerList", self.CookingWorkerList);
        v("CounterWorkerList", self.CounterWorkerList);
        v("TunaPieceCountList", self.TunaPieceCountList);
        v("CookIngredientsTypeList", self.CookIngredientsTypeList);
        v("CookIngredientsCountList", self.CookIngredientsCountList);
        v("FishingStackCountList", self.FishingStackCountList);
    }
    virtual nlohmann::ordered_json ToJson() const;
    // Fills the fields present in `json`; on a field of the wrong shape nothing is changed
    // and `error` names the field.
    // With `damaged`, damaged fields keep their defaults and are named there (see RecordJson.h).
    virtual bool FromJson(const nlohmann::ordered_json& json, std::string* error,
                          std::string* damaged = nullptr);
};

}  // namespace sakanova
