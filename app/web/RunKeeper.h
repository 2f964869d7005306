#pragma once
#include <cstddef>
#include <string>

namespace web {

// Keeps the page's last run and its best run in localStorage, each as its link
// ({"score":N,"frames":F,"link":"#run=..."}, score null without one). Bounded: a run whose link
// is longer than kMaxChars is not kept (the console says so), so the two take at most about
// 1 MiB of the origin's storage and the preferences always have room (the page side also
// drops kept runs when the preferences would not fit otherwise).
class RunKeeper {
public:
    static constexpr const char* kLastKey = "stepfall.run.last";
    static constexpr const char* kBestKey = "stepfall.run.best";
    static constexpr std::size_t kMaxChars = 256 * 1024;

    // `link` (RunLinkFragment's) becomes the last run, and the best when `score` (-1: none)
    // beats the kept best's.
    void Keep(const std::string& link, int score, long frames);

private:
    int BestScore();
    bool bestRead_ = false;
    int best_ = -1;
};

}  // namespace web
