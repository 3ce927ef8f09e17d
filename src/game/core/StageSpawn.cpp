/*
 * Advances a template spawn by a fixed share each call, then looks for the Stage on what was
 * built. Step is called until it returns true, and stage() tells success from failure.
 */
#include "game/core/StageSpawn.h"

#include "engine/log/Log.h"
#include "game/stage/Stage.h"

namespace sakanova {

StageSpawn::StageSpawn(engine::Engine& engine, const std::string& templateName)
    : m_engine(engine), m_name(templateName), m_spawn(engine.scene(), engine.templates(), templateName) {}

bool StageSpawn::Step() {
    if (!m_spawn.Step(kObjectsPerFrame)) return false;
    m_stage = nullptr;
    if (m_spawn.failed()) {
        engine::Log::Write("Stage spawn failed : " + m_spawn.error());
        return true;
    }
    // Only the roots are searched, and the first Stage found wins.
    for (engine::GameObject* root : m_spawn.instance().roots)
        if (Stage* s = root->GetComponent<Stage>()) {
            m_stage = s;
            return true;
        }
    engine::Log::Write("Stage spawn failed : " + m_name + ".json has no Stage component on a root object");
    // The spawn itself succeeded here, so its roots have to be destroyed explicitly.
    for (engine::GameObject* root : m_spawn.instance().roots) m_engine.scene().DestroyImmediate(root);
    return true;
}

}  // namespace sakanova
