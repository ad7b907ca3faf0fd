#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rom/codec/commands.h"
#include "rom/codec/distance_set.h"

namespace telvo::codec {

/// Takes data byte by byte and finds the longest matches up to 255 bytes back, trying all distances
/// at once. Of a match longer than `kLongLength` it may report less, but at least that much.
class NearMatchFinder {
public:
    /// Takes the next byte and returns the matches that end with it.
    Matches Add(std::uint8_t byte);

private:
    /// Where a byte value was last seen, and how far back from there it stands.
    struct Sightings {
        int Last = 0;
        DistanceSet Distances;
    };

    /// A match in progress.
    struct Cursor {
        int Length = 0;
        DistanceSet Distances;  ///< Those at which all of it matches.
        /// A ring of the distances at which each of the latest bytes matched.
        std::vector<DistanceSet> Recent = std::vector<DistanceSet>(kLongLength);
    };

    DistanceSet DistancesTo(std::uint8_t byte) const;
    Match Follow(Cursor& cursor, const DistanceSet& matching);

    std::array<Sightings, 256> sightings_;
    int position_ = 0;
    Cursor plain_;
    Cursor inverted_;
};

}  // namespace telvo::codec
