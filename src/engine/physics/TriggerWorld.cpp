/*
 * Finds which bodies touch which zones at each Step and tells the zones' objects who left, entered
 * or stayed. Step copies the bodies into a snapshot and a sorted grid, then takes zones one by
 * one: the grid gives candidates, Touches decides, and the result is compared with m_inside.
 * m_inside (zone to bodies) and m_bodyZones (body to zones) mirror each other and must change
 * together. Notices may switch zones and bodies off in mid-step, so both are looked up again by
 * id.
 */
#include "engine/physics/TriggerWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/TriggerBody.h"
#include "engine/physics/TriggerZone.h"
#include "engine/scene/GameObject.h"

namespace sakanova::engine {

namespace {
constexpr int kCellBits = 21;
// A signed 21-bit index reaches 2^20 - 1 = 1048575; three of them fill 63 bits of a cell key.
constexpr int kCellLimit = (1 << (kCellBits - 1)) - 1;
// A body spanning more cells than this is kept out of the grid and tested against every zone;
// a zone spanning more than this tests every body. Both are rare (a huge zone, a stray scale).
constexpr int64_t kMaxBodyCells = 64;
constexpr int64_t kMaxZoneCells = 4096;

bool Contains(const std::vector<uint64_t>& v, uint64_t id) {
    return std::find(v.begin(), v.end(), id) != v.end();
}
void Erase(std::vector<uint64_t>& v, uint64_t id) {
    v.erase(std::remove(v.begin(), v.end(), id), v.end());
}
}  // namespace

TriggerWorld::TriggerWorld(float cellSize) {
    SetCellSize(cellSize);
}

TriggerWorld* TriggerWorld::Current() {
    Engine* e = Engine::Current();
    return e ? &e->triggers() : nullptr;
}

void TriggerWorld::SetCellSize(float size) {
    // Cell divides by this, so zero, negative, tiny or non-finite sizes fall back to 2.
    m_cellSize = (std::isfinite(size) && size > 0.01f) ? size : 2.0f;
}

void TriggerWorld::Register(TriggerZone* zone) {
    if (zone) m_zones.emplace(zone->id(), zone);
}

void TriggerWorld::Unregister(TriggerZone* zone) {
    // A zone that goes sends no Exit; it is only taken out of both maps. Unregistering it twice
    // does nothing the second time.
    if (!zone || !m_zones.erase(zone->id())) return;
    auto it = m_inside.find(zone->id());
    if (it == m_inside.end()) return;
    for (uint64_t b : it->second) {
        auto bz = m_bodyZones.find(b);
        if (bz != m_bodyZones.end()) Erase(bz->second, zone->id());
    }
    m_inside.erase(it);
}

void TriggerWorld::Register(TriggerBody* body) {
    if (body) m_bodies.emplace(body->id(), body);
}

void TriggerWorld::Unregister(TriggerBody* body) {
    if (!body || !m_bodies.erase(body->id())) return;
    auto it = m_bodyZones.find(body->id());
    if (it == m_bodyZones.end()) return;
    // The list is moved out and its entry erased before the first Exit, so a handler that changes
    // the maps cannot disturb this loop.
    std::vector<uint64_t> zones = std::move(it->second);
    m_bodyZones.erase(it);
    std::sort(zones.begin(), zones.end());
    for (uint64_t z : zones) {
        auto in = m_inside.find(z);
        if (in != m_inside.end()) Erase(in->second, body->id());
        // Looked up each time round, because an earlier Exit may have unregistered this zone.
        auto zone = m_zones.find(z);
        if (zone != m_zones.end()) Deliver(zone->second, body, Notice::Exit);
    }
}

int TriggerWorld::Cell(float v) const {
    // Rounding down keeps cells equal across zero: with size 2, -0.5 lies in cell -1 and 0.5 in
    // cell 0, where a plain cast would put both in 0.
    float c = std::floor(v / m_cellSize);
    if (!(c > -kCellLimit)) return -kCellLimit;  // also catches NaN
    if (c > kCellLimit) return kCellLimit;
    return static_cast<int>(c);
}

int64_t TriggerWorld::CellKey(int x, int y, int z) const {
    // Masking keeps a negative index within its own 21 bits: -1 becomes 2097151 instead of setting
    // the bits of the other axes.
    const int64_t mask = (int64_t(1) << kCellBits) - 1;
    return ((int64_t(x) & mask) << (2 * kCellBits)) | ((int64_t(y) & mask) << kCellBits) |
           (int64_t(z) & mask);
}

void TriggerWorld::BuildGrid() {
    m_snapshot.clear();
    m_cells.clear();
    m_oversized.clear();
    for (auto& [id, body] : m_bodies) {
        Snapshot s{id, body, body->WorldCenter(), body->WorldRadius(), body->gameObject()->layer()};
        uint32_t index = static_cast<uint32_t>(m_snapshot.size());
        m_snapshot.push_back(s);
        int x0 = Cell(s.center.x - s.radius), x1 = Cell(s.center.x + s.radius);
        int y0 = Cell(s.center.y - s.radius), y1 = Cell(s.center.y + s.radius);
        int z0 = Cell(s.center.z - s.radius), z1 = Cell(s.center.z + s.radius);
        // With cell size 2, a radius of 1 round the origin covers cells -1 to 0 on each axis, 8 in
        // all. Clamped spans reach 2097151 an axis, and their product still fits in 64 bits.
        int64_t count = int64_t(x1 - x0 + 1) * (y1 - y0 + 1) * (z1 - z0 + 1);
        if (count > kMaxBodyCells) {
            m_oversized.push_back(index);
            continue;
        }
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                for (int z = z0; z <= z1; ++z) m_cells.push_back({CellKey(x, y, z), index});
    }
    // CollectCandidates finds a cell by binary search, which needs this order.
    std::sort(m_cells.begin(), m_cells.end());
}

void TriggerWorld::CollectCandidates(const Vec3& lo, const Vec3& hi, std::vector<uint32_t>& out) const {
    out.clear();
    int x0 = Cell(lo.x), x1 = Cell(hi.x), y0 = Cell(lo.y), y1 = Cell(hi.y), z0 = Cell(lo.z), z1 = Cell(hi.z);
    int64_t count = int64_t(x1 - x0 + 1) * (y1 - y0 + 1) * (z1 - z0 + 1);
    if (count > kMaxZoneCells) {
        // The snapshot holds the oversized bodies too and has no duplicates, so nothing is left to
        // add or sort.
        for (uint32_t i = 0; i < m_snapshot.size(); ++i) out.push_back(i);
        return;
    }
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            for (int z = z0; z <= z1; ++z) {
                int64_t key = CellKey(x, y, z);
                // Index 0 makes the search land on the first entry of the cell.
                auto it = std::lower_bound(m_cells.begin(), m_cells.end(), CellEntry{key, 0});
                for (; it != m_cells.end() && it->key == key; ++it) out.push_back(it->index);
            }
    out.insert(out.end(), m_oversized.begin(), m_oversized.end());
    // A body spread over several of these cells was added once for each; sorting brings the copies
    // together and restores the snapshot's order.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

void TriggerWorld::Step() {
    m_lastTests = 0;
    BuildGrid();
    std::vector<uint64_t> zoneIds;
    zoneIds.reserve(m_zones.size());
    // Notices may add or remove zones, so the ids are copied first; a zone added meanwhile waits
    // for the next step.
    for (auto& [id, zone] : m_zones) zoneIds.push_back(id);
    for (uint64_t z : zoneIds) StepZone(z);
}

void TriggerWorld::StepZone(uint64_t zoneId) {
    auto zit = m_zones.find(zoneId);
    if (zit == m_zones.end()) return;  // switched off by an earlier notice in this step
    TriggerZone* zone = zit->second;
    // An object marked for destruction hears nothing new; it leaves (or forgets) for good
    // when the end of the frame switches it off.
    if (zone->gameObject()->destroyed()) return;
    TriggerZone::WorldShape shape = zone->ComputeWorldShape();
    GameObject* zoneObject = zone->gameObject();
    int layer = zoneObject->layer();
    uint32_t detect = zone->DetectMask();

    CollectCandidates(shape.aabbMin, shape.aabbMax, m_candidates);
    m_now.clear();
    for (uint32_t index : m_candidates) {
        const Snapshot& s = m_snapshot[index];
        // Must come before s.body is used: the snapshot's pointer may be stale once the body has
        // unregistered.
        if (!m_bodies.count(s.id)) continue;               // switched off by an earlier notice
        if (s.body->gameObject() == zoneObject) continue;  // an object never triggers itself
        if (s.body->gameObject()->destroyed()) continue;   // on its way out: it leaves now
        if (!m_matrix.Collides(layer, s.layer)) continue;
        // The range is checked before the shift, which is undefined for a negative or too large
        // count.
        if (s.layer < 0 || s.layer >= kLayerCount || !((detect >> s.layer) & 1u)) continue;
        ++m_lastTests;
        if (TriggerZone::Touches(shape, s.center, s.radius)) m_now.push_back(s.id);
    }
    // The binary searches below need ascending ids, so m_bodies has to be walked in id order when
    // the snapshot is made.
    std::vector<uint64_t> now = m_now;                // in creation order
    std::vector<uint64_t> before = m_inside[zoneId];  // in entry order

    auto zoneAlive = [&] { return m_zones.count(zoneId) != 0; };
    // Asked again before each notice: a body switched off by an earlier one has already had its
    // Exit from Unregister and must not get another.
    auto inside = [&](uint64_t b) {
        auto it = m_inside.find(zoneId);
        return it != m_inside.end() && Contains(it->second, b);
    };

    // With 5 and 2 inside before and 2 and 7 now, the notices are Exit 5, Enter 7, Stay 2.
    for (uint64_t b : before) {
        if (!zoneAlive()) return;
        if (std::binary_search(now.begin(), now.end(), b) || !inside(b)) continue;
        // Both maps change before the notice, so a handler that calls IsInside gets the new state.
        Erase(m_inside[zoneId], b);
        Erase(m_bodyZones[b], zoneId);
        auto body = m_bodies.find(b);
        if (body != m_bodies.end()) Deliver(zone, body->second, Notice::Exit);
    }
    for (uint64_t b : now) {
        if (!zoneAlive()) return;
        if (Contains(before, b) || inside(b)) continue;
        auto body = m_bodies.find(b);
        if (body == m_bodies.end()) continue;
        m_inside[zoneId].push_back(b);
        m_bodyZones[b].push_back(zoneId);
        Deliver(zone, body->second, Notice::Enter);
    }
    // Goes through the earlier list, so a body that has just entered gets its first Stay in the
    // next step at the soonest.
    for (uint64_t b : before) {
        if (!zoneAlive()) return;
        if (!std::binary_search(now.begin(), now.end(), b) || !inside(b)) continue;
        auto body = m_bodies.find(b);
        if (body != m_bodies.end()) Deliver(zone, body->second, Notice::Stay);
    }
}

void TriggerWorld::Deliver(TriggerZone* zone, TriggerBody* body, Notice notice) {
    GameObject* go = zone->gameObject();
    // By index: a notice may add components to the object.
    for (size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (c->destroyed()) continue;
        switch (notice) {
            case Notice::Enter:
                c->OnTriggerEnter(body);
                break;
            case Notice::Stay:
                c->OnTriggerStay(body);
                break;
            case Notice::Exit:
                c->OnTriggerExit(body);
                break;
        }
    }
}

std::vector<TriggerBody*> TriggerWorld::BodiesIn(const TriggerZone* zone) const {
    std::vector<TriggerBody*> out;
    if (!zone) return out;
    auto it = m_inside.find(zone->id());
    if (it == m_inside.end()) return out;
    // Gives the recorded state in entry order; a body moved since the last step is not tested
    // again.
    for (uint64_t b : it->second) {
        auto body = m_bodies.find(b);
        if (body != m_bodies.end()) out.push_back(body->second);
    }
    return out;
}

bool TriggerWorld::IsInside(const TriggerZone* zone, const TriggerBody* body) const {
    if (!zone || !body) return false;
    auto it = m_inside.find(zone->id());
    return it != m_inside.end() && Contains(it->second, body->id());
}

}  // namespace sakanova::engine
