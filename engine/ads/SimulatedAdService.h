#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/VideoAdService.h"

namespace engine {

// What the simulated service does; tests and the headless runner change it.
struct SimulatedAdSettings {
    bool ready = true;                          // readiness of placements not set one by one
    ShowResult outcome = ShowResult::Finished;  // how every shown ad ends (read at Show)
    float delay = 0.0f;                         // real seconds from Show to the result; 0 = inside Show
};

// A video ad service that shows nothing: Show delivers the configured outcome, at once when the
// delay is 0, otherwise from the Tick that completes the delay. Showing a placement that is not
// ready, or while another ad shows, fails at once.
class SimulatedAdService final : public VideoAdService {
public:
    static constexpr std::string_view kDefaultPlacement = "video";

    SimulatedAdSettings settings;

    // Sets the readiness of one placement, overriding settings.ready for it.
    void SetReady(std::string_view placement, bool ready);

    bool IsReady() override { return IsReady(kDefaultPlacement); }
    bool IsReady(std::string_view placement) override;
    void Show(std::string_view placement, ResultCallback onResult) override;
    bool isShowing() const override { return showing_; }
    void Tick(float realDelta) override;

    // Ads that started showing (failed attempts are not counted), and the last one's placement.
    int showCount() const { return showCount_; }
    const std::string& lastPlacement() const { return lastPlacement_; }

    // Back to the default settings; an ad still showing is dropped without a result.
    void Reset();

private:
    struct Placement {
        std::string name;
        bool ready;
    };
    void Deliver();

    std::vector<Placement> placements_;
    ResultCallback pending_;
    ShowResult pendingResult_ = ShowResult::Finished;
    float remaining_ = 0.0f;
    bool showing_ = false;
    int showCount_ = 0;
    std::string lastPlacement_;
};

}  // namespace engine
