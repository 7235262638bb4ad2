#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace korvani::server {

/// The server's source of chance. It is not the engine's, so that what a client in the same process
/// draws never changes a deal.
class Chance {
public:
    explicit Chance(std::uint32_t seed);
    ~Chance();

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);

    /// A pause of `shortest` to `longest` seconds.
    double seconds(double shortest, double longest);

    template <class Element>
    void shuffle(std::vector<Element>& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
            std::swap(list[last], list[between(0, last)]);
    }

private:
    struct Generator;

    std::unique_ptr<Generator> generator_;
};

}  // namespace korvani::server
