// Each game is described once: content's facts and the session's bot and summary section.
#include <gtest/gtest.h>

#include <string>

#include "app/session/ContentScenes.h"
#include "app/session/GameDef.h"
#include "app/session/Summary.h"
#include "engine/scene/SceneManager.h"

namespace {

TEST(GameDef, EveryGameHasOneDefinitionFoundByItsIdAndName) {
    const auto games = content::Games();
    ASSERT_EQ(session::GameDefs().size(), games.size());
    for (const content::GameContent& game : games) {
        SCOPED_TRACE(game.name);
        EXPECT_EQ(&content::Game(game.id), &game);
        EXPECT_EQ(content::FindGame(game.name), &game);
        EXPECT_EQ(session::GameDefFor(game.id).content->id, game.id);
        EXPECT_STREQ(content::FirstScene(game.id), game.buildList.front().name);
        EXPECT_NE(session::GameDefFor(game.id).makeBot(1, 0.0f), nullptr);
    }
    EXPECT_EQ(content::FindGame("Bouncer"), nullptr);
    EXPECT_STREQ(content::GameNameChoice(), "step or bouncer");
}

// Registering one game's build list takes the other's scenes away; each game's summary
// section is written whichever game runs, so the summary has every key in both.
TEST(GameDef, EachGameRegistersItsOwnBuildListAndTheSummaryHasEverySection) {
    auto& scenes = engine::SceneManager::Current();
    for (const content::GameContent& game : content::Games()) {
        SCOPED_TRACE(game.name);
        session::RegisterContentScenes(game.id);
        for (const content::GameContent& other : content::Games())
            for (const content::BuildEntry& entry : other.buildList)
                EXPECT_EQ(scenes.IsRegistered(entry.name), other.id == game.id) << entry.name;
        const std::string summary = session::SummaryJson({});
        for (const char* key : {"\"frames\":0", "\"score\":null", "\"prefs\":{}", "\"scene\":null", "\"bouncer\":null"})
            EXPECT_NE(summary.find(key), std::string::npos) << key << " in " << summary;
    }
    session::RegisterContentScenes(content::GameId::Step);  // as the other tests expect
}

}  // namespace
