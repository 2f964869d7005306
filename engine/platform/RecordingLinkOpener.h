#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Application.h"

namespace engine {

// The link opener of the headless runner and the tests: it opens nothing, keeps every link it
// was asked to open, and answers `succeeds`.
class RecordingLinkOpener final : public LinkOpener {
public:
    bool Open(std::string_view url) override {
        opened.emplace_back(url);
        return succeeds;
    }

    std::vector<std::string> opened;
    bool succeeds = true;  // false: acts like a device that cannot open the link
};

}  // namespace engine
