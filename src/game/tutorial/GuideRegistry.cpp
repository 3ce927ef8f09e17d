#include "game/tutorial/GuideRegistry.h"

#include <map>

namespace sakanova {

namespace {
// Built on first use, so a registrar in any file may run first.
std::map<GuideType, GuideRegistry::Maker>& Makers() {
    static std::map<GuideType, GuideRegistry::Maker> makers;
    return makers;
}
}  // namespace

bool GuideRegistry::Register(GuideType type, Maker maker) {
    return maker && Makers().emplace(type, maker).second;
}

GuideRegistry::Maker GuideRegistry::Find(GuideType type) {
    auto it = Makers().find(type);
    return it == Makers().end() ? nullptr : it->second;
}

}  // namespace sakanova
