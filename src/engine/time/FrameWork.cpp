/*
 * Collects named timings in one shared list, which grows through Add until BeginFrame empties it.
 */
#include "engine/time/FrameWork.h"

#include <cstring>

namespace sakanova::engine {

namespace {
std::vector<FrameWorkItem>& Current() {
    static std::vector<FrameWorkItem> items;
    return items;
}
}  // namespace

void FrameWork::BeginFrame() {
    Current().clear();
}

void FrameWork::Add(const char* what, double us, bool phase) {
    // Names are compared by content, since equal literals may have different addresses.
    for (FrameWorkItem& i : Current())
        if (std::strcmp(i.what, what) == 0) {
            i.us += us;
            return;
        }
    Current().push_back({what, us, phase});
}

const std::vector<FrameWorkItem>& FrameWork::Items() {
    return Current();
}

std::string FrameWork::Heaviest() {
    const FrameWorkItem* best = nullptr;
    // Named work beats a phase whatever the times: 200 us of named work wins over a 9000 us phase.
    // On a tie the earlier entry stays.
    for (const FrameWorkItem& i : Current())
        if (!best || (best->phase && !i.phase) || (best->phase == i.phase && i.us > best->us)) best = &i;
    return best ? best->what : "";
}

}  // namespace sakanova::engine
