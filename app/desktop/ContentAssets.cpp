#include "app/desktop/ContentAssets.h"

// The content pieces, each used once it exists (app/desktop/CMakeLists.txt rebuilds this file
// when one of these headers appears).
#if __has_include("content/Scenes.h")
#include "content/Scenes.h"
#define STEPFALL_DESKTOP_HAS_SCENES 1
#endif
#if __has_include("content/art/ProceduralArt.h")
#include "content/art/ProceduralArt.h"
#define STEPFALL_DESKTOP_HAS_ART 1
#endif
#if __has_include("content/sound/SoundSynth.h") && __has_include("content/sound/GameClips.h")
#include "content/sound/GameClips.h"
#include "content/sound/SoundSynth.h"
#define STEPFALL_DESKTOP_HAS_SOUND 1
#endif

namespace desktop {
namespace {

class NoArt final : public engine::SpriteArtSource {
public:
    bool Draw(const engine::Sprite&, int, engine::SpriteImage&) const override { return false; }
};

class NoSynth final : public engine::ClipSynth {
public:
    bool Synthesize(const engine::AudioClip&, int, std::vector<std::int16_t>&) const override { return false; }
};

}  // namespace

bool RegisterContentScenes(std::string_view game) {
#if defined(STEPFALL_DESKTOP_HAS_SCENES)
    static bool registered = false;
    static content::GameId current = content::GameId::Step;
    content::GameId wanted = content::GameId::Step;
    content::ParseGameId(game, wanted);
    if (!registered || wanted != current) content::RegisterGame(wanted);
    registered = true;
    current = wanted;
    return true;
#else
    return false;
#endif
}

const engine::SpriteArtSource& ContentArt() {
#if defined(STEPFALL_DESKTOP_HAS_ART)
    static const content::ProceduralArt art;
#else
    static const NoArt art;
#endif
    return art;
}

const engine::ClipSynth& ContentSynth() {
#if defined(STEPFALL_DESKTOP_HAS_SOUND)
    static const content::SoundSynth synth;
#else
    static const NoSynth synth;
#endif
    return synth;
}

void ContentClips(std::vector<const engine::AudioClip*>& out) {
    out.clear();
#if defined(STEPFALL_DESKTOP_HAS_SOUND)
    out = {&content::clips::MusicGame(), &content::clips::Jump(), &content::clips::Coin(),
           &content::clips::GameOver()};
#endif
}

}  // namespace desktop
