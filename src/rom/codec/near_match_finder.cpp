#include "rom/codec/near_match_finder.h"

#include <algorithm>

namespace telvo::codec {

Matches NearMatchFinder::Add(std::uint8_t byte) {
    DistanceSet distances = DistancesTo(byte);
    const Matches matches{Follow(plain_, distances), Follow(inverted_, DistancesTo(~byte))};
    distances.AddZero();
    sightings_[byte] = {position_++, distances};
    return matches;
}

DistanceSet NearMatchFinder::DistancesTo(std::uint8_t byte) const {
    const Sightings& seen = sightings_[byte];
    return seen.Distances.After(position_ - seen.Last);
}

/// Lengthens a match by a byte that matches at the given distances.
Match NearMatchFinder::Follow(Cursor& cursor, const DistanceSet& matching) {
    cursor.Recent[position_ % kLongLength] = matching;
    cursor.Distances = cursor.Distances & matching;
    if (matching.IsEmpty()) {
        cursor.Length = 0;
        return {};
    }
    if (!cursor.Distances.IsEmpty()) return {++cursor.Length, cursor.Distances.Nearest()};

    // The match is broken. Go back from this byte for as long as any other distance holds.
    const int limit = std::min(cursor.Length, kLongLength);
    cursor.Distances = matching;
    for (cursor.Length = 1; cursor.Length < limit; ++cursor.Length) {
        const DistanceSet left = cursor.Distances & cursor.Recent[(position_ - cursor.Length) % kLongLength];
        if (left.IsEmpty()) break;
        cursor.Distances = left;
    }
    return {cursor.Length, cursor.Distances.Nearest()};
}

}  // namespace telvo::codec
