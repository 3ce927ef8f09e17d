#pragma once
// Finds which bodies are inside which zones, once per fixed step, and sends the notices.
//
// Order is deterministic: zones are visited in creation order; for each zone, first the
// bodies that left (in the order they had entered), then those that entered (in creation
// order), then a stay notice for each body still inside (in entry order). A body switched
// off or destroyed leaves its zones at once with a leave notice. A zone switched off forgets
// its bodies without notices (its owner switched it off); switched on again, they enter anew.
// Candidate pairs come from a uniform grid, not from testing every zone against every body.
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics/LayerMatrix.h"

namespace sakanova::engine {

class TriggerZone;
class TriggerBody;
class Component;

class TriggerWorld {
  public:
    explicit TriggerWorld(float cellSize = 2.0f);
    TriggerWorld(const TriggerWorld&) = delete;
    TriggerWorld& operator=(const TriggerWorld&) = delete;

    // The world of the running engine, or nullptr outside one.
    static TriggerWorld* Current();

    LayerMatrix& matrix() { return m_matrix; }
    const LayerMatrix& matrix() const { return m_matrix; }
    // Side of a grid cell in world units; bigger cells mean more candidates per zone.
    float cellSize() const { return m_cellSize; }
    void SetCellSize(float size);

    void Register(TriggerZone* zone);
    void Unregister(TriggerZone* zone);
    void Register(TriggerBody* body);
    void Unregister(TriggerBody* body);

    // One fixed step: finds overlaps and sends enter, leave and stay notices.
    void Step();

    // Bodies inside a zone, in the order they entered.
    std::vector<TriggerBody*> BodiesIn(const TriggerZone* zone) const;
    bool IsInside(const TriggerZone* zone, const TriggerBody* body) const;
    size_t ZoneCount() const { return m_zones.size(); }
    size_t BodyCount() const { return m_bodies.size(); }
    // Narrow-phase tests made in the last step (how well the grid culls).
    size_t LastTestCount() const { return m_lastTests; }

  private:
    enum class Notice { Enter, Stay, Exit };
    struct Snapshot {
        uint64_t id;
        TriggerBody* body;
        Vec3 center;
        float radius;
        int layer;
    };
    struct CellEntry {
        int64_t key;
        uint32_t index;  // into m_snapshot
        bool operator<(const CellEntry& o) const { return key < o.key || (key == o.key && index < o.index); }
    };

    void BuildGrid();
    void CollectCandidates(const Vec3& lo, const Vec3& hi, std::vector<uint32_t>& out) const;
    void StepZone(uint64_t zoneId);
    void Deliver(TriggerZone* zone, TriggerBody* body, Notice notice);
    int64_t CellKey(int x, int y, int z) const;
    int Cell(float v) const;

    LayerMatrix m_matrix;
    float m_cellSize;
    std::map<uint64_t, TriggerZone*> m_zones;   // by component id: creation order
    std::map<uint64_t, TriggerBody*> m_bodies;  // by component id: creation order
    // Bodies inside each zone in entry order, and the zones each body is inside.
    std::unordered_map<uint64_t, std::vector<uint64_t>> m_inside;
    std::unordered_map<uint64_t, std::vector<uint64_t>> m_bodyZones;

    // Per-step scratch, kept to avoid allocations.
    std::vector<Snapshot> m_snapshot;
    std::vector<CellEntry> m_cells;
    std::vector<uint32_t> m_oversized;  // bodies too large for the grid: tested against every zone
    std::vector<uint32_t> m_candidates;
    std::vector<uint64_t> m_now;
    size_t m_lastTests = 0;
};

}  // namespace sakanova::engine
