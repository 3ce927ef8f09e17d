#pragma once
// One clip of a figure's timeline as the content file gives it: how long it runs, whether it
// loops, how fast it plays and the events it raises at given times. The engine has no bones;
// the desktop renderer reads a clip's name and progress to move simple shapes.
#include <string>
#include <utility>
#include <vector>

namespace sakanova::engine {

struct AnimationEvent {
    float time = 0;  // seconds into the clip, at speed 1
    std::string name;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = true;
    float speed = 1.0f;
    // Float parameters the playback speed is multiplied by ("AnimationSpeed").
    std::vector<std::string> speedParameters;
    std::vector<AnimationEvent> events;  // in time order
    // A clip that does not loop goes on to this one when it ends; empty: it holds its last frame.
    std::string next;
    // Trigger → clip started when the trigger is set while this clip plays, checked in name order.
    std::vector<std::pair<std::string, std::string>> triggers;
};

}  // namespace sakanova::engine
