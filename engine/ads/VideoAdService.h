#pragma once
#include <string_view>

#include "engine/ads/ShowResult.h"
#include "engine/core/InlineFunction.h"

namespace engine {

// Shows full-screen video ads. The game asks whether a placement can show, shows it and gets
// the result through a callback, exactly once per Show, possibly from inside Show itself.
// A caller that may be destroyed before the result arrives should capture a Ref, not `this`.
class VideoAdService {
public:
    using ResultCallback = InlineFunction<void(ShowResult)>;

    virtual ~VideoAdService() = default;

    // Whether the default placement can show an ad now.
    virtual bool IsReady() = 0;
    // Whether `placement` can show an ad now.
    virtual bool IsReady(std::string_view placement) = 0;
    // Shows an ad of `placement`; `onResult` receives how it ended.
    virtual void Show(std::string_view placement, ResultCallback onResult) = 0;
    // Whether an ad is on screen, its result still to come.
    virtual bool isShowing() const { return false; }
    // Advances a service that works in frames by `realDelta` unscaled seconds; called once a
    // frame through VideoAds::Tick.
    virtual void Tick(float /*realDelta*/) {}
};

}  // namespace engine
