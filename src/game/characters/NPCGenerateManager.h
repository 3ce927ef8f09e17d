#pragma once
// Decides who is in the restaurant: spawns customers on a timer up to a cap drawn for the
// stage's chair count, times the VIP guest, keeps pools of every kind of figure (figures are
// never destroyed, they cycle between the active lists and the pools), hires staff figures
// and passes speed boosts and upgrade effects on to them.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Range.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "game/core/BuffType.h"
#include "game/core/CharacterType.h"
#include "game/core/SingletonComponent.h"
#include "game/core/WorkerUpgradeType.h"
#include "game/data/NPCColor.h"

namespace sakanova {

class CustomerContoller;
class HumanController;
class VIPController;

class NPCGenerateManager : public SingletonComponent<NPCGenerateManager> {
    SAKANOVA_COMPONENT(NPCGenerateManager)
  public:
    // ---- editor values ----
    std::string m_npcObject = "Prefab/CustomerNPC";  // customer template
    std::string m_vipObject = "Prefab/VIPGuest";     // the VIP guest comes with its own figure
    std::string m_hireNPCObject = "Prefab/HireNPC";  // fishing, cooking and counter staff
    std::string m_servingNPCObject = "Prefab/ServingNPC";
    engine::Range m_generateTime{3, 6};
    engine::Range m_customerCountRefreshTime{20, 40};
    std::vector<NPCColor> npcColors;
    std::vector<NPCColor> m_hireNPCColors;
    std::vector<NPCColor> m_partTimeHireNPCColors;
    engine::Range VIPGenerateTime{60, 90};

    // ---- state ----
    float m_speed = 1;
    float m_time = 999;
    float m_refreshTime = 999;
    float m_vipTime = 999;
    int m_curCustomerCount = 0;
    std::vector<engine::ObjectRef<CustomerContoller>> m_useList;
    std::vector<engine::ObjectRef<CustomerContoller>> m_cacheList;
    std::vector<engine::ObjectRef<CustomerContoller>> m_customerList;  // counted against the cap
    std::vector<engine::ObjectRef<HumanController>> m_cacheVIPList;
    std::map<CharacterType, std::vector<engine::ObjectRef<HumanController>>> m_cacheWorkerDictionary;
    std::map<CharacterType, engine::ObjectRef<HumanController>> m_parttimeWorkerDictionary;
    std::vector<engine::ObjectRef<HumanController>> m_useNpcList;
    // Spawning switched on; the stage sets it once it is built.
    bool GenerateNPC = false;

    static void Reflect(engine::FieldTable<NPCGenerateManager>& t);

    // Listens to the boost (once; an earlier subscription is dropped first).
    void Load(std::function<void()> done) override;
    // Listens to the boost again after the buff manager dropped every listener (travel).
    void AddBuffReceiver();
    // The first customer and the first cap draw on the next frame; a new VIP timer.
    void RefreshTime();
    void RefreshVIPTime();

    // A customer from the pool (or a new one), coloured, counted against the cap.
    CustomerContoller* CreateCustomerContoller();
    void ReturnCustomerContoller(CustomerContoller* customer);
    // The VIP guest's figure, from the pool or a new one.
    HumanController* CreateVIPController();
    // A VIP guest at a random staff route start, walking in; none on a stage without a VIP
    // seat or a staff route.
    VIPController* GenerateVIP();
    void ReturnVIPController(HumanController* vip);
    // A staff figure of `npcType`, coloured as regular or extra staff; the caller places it.
    HumanController* HireNPC(CharacterType npcType, bool partTime);
    void ReturnHireNPC(HumanController* worker);
    void ReturnPartTimeHireNpc(HumanController* worker) { ReturnHireNPC(worker); }
    // The permanent extra staff member of a kind, placed at a staff route start. Its home is
    // the first hire spot of its kind ("FishHire_01", "CookHire_01", "ServingHire_01"), or
    // that route start on a stage without one.
    HumanController* HirePartTimeNpc(CharacterType characterType);
    bool IsHirePartTime(CharacterType characterType) const;
    // Shows an upgrade on every active staff figure of a kind.
    void UpgradeEffect(CharacterType type, WorkerUpgradeType upgradeType);
    // Passes the boost factor to every active staff figure of a kind.
    void SetSpeed(CharacterType type, float boostSpeed);
    void BuffReceiver(BuffType buffType, float value);
    // The customer no longer counts against the cap (it walks to pay or out).
    void LeaveRestaurant(CustomerContoller* customer);
    // Leaving a stage: spawning stops and every figure goes back to its pool.
    void Clear();

    void Update() override;
    // Customers counted against the cap.
    int CustomerCount() const { return static_cast<int>(m_customerList.size()); }
    // Tells when the VIP timer ran out instead of sending a guest (tests time it this way).
    std::function<void()> OnVIPTime;

  private:
    void ColorStaff(HumanController* figure, CharacterType npcType, bool partTime);
    void StaffOf(CharacterType type, const std::function<void(HumanController*)>& visit) const;
    HumanController* SpawnFigure(const std::string& path);
    std::map<uint64_t, CharacterType> m_npcType;  // the kind each staff figure was hired as
    bool m_listening = false;
};

}  // namespace sakanova
