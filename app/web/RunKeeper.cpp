/*
 * Stores a run as JSON under the last-run key and, when its score beats the kept one, under the
 * best-run key too. The best score is read from storage once, then held in memory.
 */
#include "app/web/RunKeeper.h"

#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/web/Bridge.h"

namespace web {
namespace {

bool Write(const char* key, const std::string& text) {
    char* reason = sf_storage_write(key, text.c_str());
    if (!reason) return true;
    std::fprintf(stderr, "stepfall: the run was not kept (%s): %s\n", key, reason);
    std::free(reason);
    return false;
}

}  // namespace

int RunKeeper::BestScore() {
    if (bestRead_) return best_;
    bestRead_ = true;
    char* text = nullptr;
    if (sf_storage_read(kBestKey, &text) == 1) {
        // Exceptions are off here: damaged text gives a discarded value, which fails is_object and
        // leaves the best at -1.
        const nlohmann::json kept = nlohmann::json::parse(text, nullptr, false);
        if (kept.is_object() && kept.contains("score") && kept["score"].is_number_integer())
            best_ = kept["score"].get<int>();
    }
    std::free(text);
    return best_;
}

void RunKeeper::Keep(const std::string& link, int score, long frames) {
    if (link.empty() || link.size() > kMaxChars) {
        std::fprintf(stderr, "stepfall: the run is too long to keep in the browser (%zu characters, %zu at most)\n",
                     link.size(), kMaxChars);
        return;
    }
    nlohmann::json kept = {{"score", nullptr}, {"frames", frames}, {"link", link}};
    if (score >= 0) kept["score"] = score;
    const std::string text = kept.dump();
    Write(kLastKey, text);
    // A tie keeps the older run; best_ moves only after a successful write, so after a failed one
    // the same score can still win later.
    if (score >= 0 && score > BestScore() && Write(kBestKey, text)) best_ = score;
}

}  // namespace web
