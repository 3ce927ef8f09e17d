/*
 * Drives a TemplateBuilder through building, then waking, one Step at a time. A fault found while
 * building skips the wake and goes straight to Finished, where further Steps do nothing.
 */
#include "engine/resources/TemplateSpawn.h"

#include "engine/resources/TemplateBuilder.h"
#include "engine/time/FrameWork.h"

namespace sakanova::engine {

TemplateSpawn::TemplateSpawn(Scene& scene, TemplateLibrary& library, std::string path, Transform* parent)
    : m_builder(std::make_unique<TemplateBuilder>(scene, library, false)),
      m_path(std::move(path)),
      m_parent(parent) {}

// Defined here because unique_ptr needs the complete TemplateBuilder to delete it, and the header
// only declares it.
TemplateSpawn::~TemplateSpawn() = default;

bool TemplateSpawn::Step(int objects) {
    switch (m_phase) {
        case Phase::Start:
        case Phase::Building: {
            ScopedFrameWork work("template spawn");
            bool done = false;
            if (m_phase == Phase::Start) {
                m_phase = Phase::Building;
                // A false Begin counts as done, so Continue is skipped and the errors are handled
                // below.
                done = !m_builder->Begin(m_path, m_parent);
            }
            if (!done) done = m_builder->Continue(objects, &m_instance);
            if (!done) return false;
            if (!m_builder->errors().empty()) {
                m_error = m_builder->errors().front();
                m_builder->DestroyBuilt();
                // Its roots and ids would otherwise name objects just destroyed.
                m_instance = TemplateInstance{};
                m_phase = Phase::Finished;
                return true;
            }
            m_phase = Phase::Waking;
            return false;
        }
        case Phase::Waking: {
            ScopedFrameWork work("template wake");
            m_builder->Wake();
            m_phase = Phase::Finished;
            return true;
        }
        case Phase::Finished:
            return true;
    }
    return true;
}

void TemplateSpawn::Cancel() {
    // In Start nothing is built yet, and woken objects are not taken down here.
    if (m_phase == Phase::Building || m_phase == Phase::Waking) m_builder->DestroyBuilt();
    m_instance = TemplateInstance{};
    m_phase = Phase::Finished;
    // A build error recorded earlier is kept.
    if (m_error.empty()) m_error = "template '" + m_path + "' was cancelled";
}

}  // namespace sakanova::engine
