#pragma once
#include <array>
#include <cstddef>

namespace platform {

// Touch numbers for a touch screen's fingers: a finger going down takes the lowest free number
// from 1 to kCount (0 is the mouse) and keeps it until it lifts; fingers beyond that are
// ignored. Id is how the system names a finger; Data is what a front end keeps for each one.
template <class Id, class Data = bool>
class FingerSlots {
public:
    static constexpr int kCount = 10;

    struct Slot {
        bool used = false;
        Id id{};
        Data data{};
    };

    // The touch number of finger `id`, or -1 when it is not down; with `claim`, a finger that is
    // not down takes a free number (-1 when every number is taken).
    int Number(Id id, bool claim) {
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].used && slots_[i].id == id) return static_cast<int>(i) + 1;
        if (!claim) return -1;
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (!slots_[i].used) {
                slots_[i] = {true, id, {}};
                return static_cast<int>(i) + 1;
            }
        return -1;
    }

    // The finger with touch number `number` (1 to kCount).
    Slot& operator[](int number) { return slots_[static_cast<std::size_t>(number - 1)]; }
    const Slot& operator[](int number) const { return slots_[static_cast<std::size_t>(number - 1)]; }
    void Release(int number) { (*this)[number] = {}; }
    void ReleaseAll() { slots_ = {}; }

private:
    std::array<Slot, kCount> slots_{};
};

}  // namespace platform
