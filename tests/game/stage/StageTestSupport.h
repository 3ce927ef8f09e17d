#pragma once
// Small restaurants built in code for the stage's tests: a Stage on an object, with spots
// and the interactions they unlock, seats and bars added as a test needs them.
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/scene/GameObject.h"
#include "game/progress/PayToOpen.h"
#include "game/stage/Stage.h"
#include "support/EngineFixture.h"

namespace sakanova::test {

struct MiniStage {
    explicit MiniStage(engine::Engine& engine) : engine(engine) {
        root = engine.scene().CreateObject("MiniStage");
        stage = root->AddComponent<Stage>();
    }

    // A component of type T on a new object under the stage.
    template <class T>
    T* Add(const std::string& name, engine::Transform* parent = nullptr) {
        return engine.scene().CreateObject(name, parent ? parent : root->transform())->AddComponent<T>();
    }

    // A spot numbered `no` unlocking a new interaction of type T (also numbered `no`), both
    // listed on the stage.
    template <class T>
    std::pair<PayToOpen*, T*> AddSpot(const std::string& name, int no) {
        T* interaction = Add<T>(name);
        interaction->m_no = no;
        PayToOpen* spot = Add<PayToOpen>("Pay_" + name);
        spot->m_no = no;
        spot->m_interaction.Reset(interaction);
        stage->interactionList.emplace_back(interaction);
        stage->payToOpenList.emplace_back(spot);
        return {spot, interaction};
    }

    engine::Engine& engine;
    engine::GameObject* root = nullptr;
    Stage* stage = nullptr;
};

// A shipped restaurant ("Stage/Stage02"), built from its template with its spots filed.
struct ShippedStage {
    ShippedStage(engine::Engine& engine, const std::string& name) {
        engine::TemplateLoader loader(engine.scene(), engine.templates());
        std::string error;
        instance = loader.Instantiate(name, nullptr, &error);
        if (!instance) {
            this->error = error;
            return;
        }
        stage = instance->Find<Stage>();
        if (stage) stage->RegisterPayToOpens();
    }
    std::optional<engine::TemplateInstance> instance;
    Stage* stage = nullptr;
    std::string error;
};

// The shipped first restaurant.
struct Stage01 : ShippedStage {
    explicit Stage01(engine::Engine& engine) : ShippedStage(engine, "Stage/Stage01") {}
};

// True when the log holds `first` directly followed by `second`.
inline bool LoggedInOrder(const std::string& first, const std::string& second) {
    auto lines = engine::Log::Lines();
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == first && lines[i + 1] == second) return true;
    return false;
}

}  // namespace sakanova::test
