#pragma once
#include <string>

namespace engine {

// A sound asset: what a source plays. Content owns clips for the life of the program;
// sources and game components only point at them. The backend finds its samples by name.
struct AudioClip {
    std::string name;    // the asset's name, unique among clips
    float length = 0.0f; // s, duration at normal speed
};

}  // namespace engine
