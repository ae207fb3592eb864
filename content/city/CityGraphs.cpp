/*
 * Turns the street plan into two graphs, one for the roads and one for the sidewalks. Both are
 * built in the same order: records are made for the points, neighbouring records are linked, and
 * then long segments are split and the whole converted. Linking needs both end records to exist,
 * so points and street links are made in separate passes over the grid. Park walks go into the
 * sidewalk preprocessor, which lets a path join the sidewalk that passes it.
 */
#include "content/city/CityGraphs.h"

#include <array>
#include <limits>

#include "content/city/Buildings.h"
#include "game/vehicles/traffic/RoadMapPreprocessor.h"

namespace Content::City {

namespace {

using Game::Traffic::RoadMapPreprocessor;
using Record = RoadMapPreprocessor::Record;

// Stores the link in both records, so each pair must be passed once; a second call would add a
// parallel link. The links hold plain addresses of the records.
void Link(Record& a, Record& b, float spacer) {
    a.RoadLinks.push_back({&b, spacer});
    b.RoadLinks.push_back({&a, spacer});
}

Game::Traffic::RoadGraph SplitAndConvert(RoadMapPreprocessor& preprocessor) {
    // A copy, so that the loop visits just the records made so far, whatever the splitting does to
    // the preprocessor's own list.
    const std::vector<Ref<Record>> made = preprocessor.Mynodes;
    for (const Ref<Record>& record : made) preprocessor.RoadPointDistanceBypass(*record);
    return RoadMapPreprocessor::AsRoadGraph(preprocessor.Mynodes);
}

/// The records of the plan's nodes, by node, none where no street meets.
class NodeRecords {
public:
    // Nodes are the corners of blocks, hence one more than the blocks each way: 3 columns by 2
    // rows give 4 * 3 = 12 nodes, with node (1, 2) at 1 + 2 * 4 = 9. `columns` must stay declared
    // before `records`, whose size is computed from it.
    NodeRecords(const StreetPlan& plan) : columns(plan.Columns() + 1), records(columns * (plan.Rows() + 1)) {}
    Ref<Record>& At(int i, int j) { return records[i + j * columns]; }

private:
    int columns;
    std::vector<Ref<Record>> records;
};

Game::Traffic::RoadGraph Roads(const StreetPlan& plan) {
    RoadMapPreprocessor preprocessor;
    NodeRecords nodes(plan);
    for (int j = 0; j <= plan.Rows(); ++j) {
        for (int i = 0; i <= plan.Columns(); ++i) {
            const int arms = plan.ArmCount(i, j);
            if (arms == 0) continue;
            const Vec2 at = plan.NodePosition(i, j);
            // Nodes with one or two arms, dead ends included, get the bend limit.
            const float limit = arms > 2 ? CrossroadSpeedLimit : BendSpeedLimit;
            nodes.At(i, j) = &preprocessor.MakeRecord({at.x, 0, at.y}, Street::Lanes, limit);
        }
    }
    for (int j = 0; j <= plan.Rows(); ++j) {
        for (int i = 0; i <= plan.Columns(); ++i) {
            // Looking just east and north meets each street once, from its western or southern
            // end.
            if (plan.HasArm(i, j, Arm::East)) Link(*nodes.At(i, j), *nodes.At(i + 1, j), Street::Spacer);
            if (plan.HasArm(i, j, Arm::North)) Link(*nodes.At(i, j), *nodes.At(i, j + 1), Street::Spacer);
        }
    }
    return SplitAndConvert(preprocessor);
}

/// The walks through park blocks: a ring of eight points round the fountain, and a way in from each side along its
/// path, joined to the sidewalk where the path meets it.
class ParkWalks {
public:
    ParkWalks(const StreetPlan& plan, RoadMapPreprocessor& preprocessor)
        : plan(plan), preprocessor(preprocessor), rings(plan.Columns() * plan.Rows()) {
        for (int j = 0; j < plan.Rows(); ++j) {
            for (int i = 0; i < plan.Columns(); ++i) {
                if (IsPark(i, j)) MakeRing(i, j);
            }
        }
    }

    /// Links the sidewalk points `a` and `b` along a side of the block (i, j): through the way into the park when
    /// the block is one, else straight.
    void LinkSide(Record& a, Record& b, int i, int j, Arm side) {
        // Must come before the ring is used: blocks that are not parks have empty entries there.
        if (!IsPark(i, j)) {
            Link(a, b, Street::WalkSpacer);
            return;
        }
        const Vec2 centre = BuildableArea(plan, i, j).Center();
        const Vec2 from(a.Point.x, a.Point.z), to(b.Point.x, b.Point.z);
        // Projects the park's centre onto the side: from (0, 0) to (100, 0) with the centre at
        // (50, 40), t is 5000 / 10000 = 0.5 and the gate is (50, 0). The clamp keeps the gate
        // between the two points, which must not coincide.
        const float t = Clamp01(Dot(centre - from, to - from) / LengthSquared(to - from));
        const Vec2 gate = Lerp(from, to, t);
        Record& entry = preprocessor.MakeRecord({gate.x, Street::KerbHeight, gate.y}, 1, Unlimited);
        Link(a, entry, Street::WalkSpacer);
        Link(entry, b, Street::WalkSpacer);
        Link(entry, *Ring(i, j)[RingIndex(side)], Street::WalkSpacer);
    }

private:
    static constexpr int RingPoints = 8;  ///< Counter-clockwise from east.
    static constexpr float Unlimited = std::numeric_limits<float>::max();

    using RingRecords = std::array<Ref<Record>, RingPoints>;

    bool IsPark(int i, int j) const {
        // The range tests come first because streets on the plan's edge ask about blocks outside
        // it, such as row -1; those count as no park.
        return i >= 0 && j >= 0 && i < plan.Columns() && j < plan.Rows() && plan.CellDistrict(i, j) == District::Park &&
               plan.CellLandmark(i, j) == Landmark::None;
    }
    RingRecords& Ring(int i, int j) { return rings[i + j * plan.Columns()]; }
    // Ring points are 45 degrees apart, so the four sides fall on the even ones: north, at 90
    // degrees, is 90 / 45 = 2.
    static int RingIndex(Arm side) {
        switch (side) {
            case Arm::East: return 0;
            case Arm::North: return 2;
            case Arm::West: return 4;
            case Arm::South: return 6;
        }
        return 0;
    }

    void MakeRing(int i, int j) {
        const Vec2 centre = BuildableArea(plan, i, j).Center();
        RingRecords& ring = Ring(i, j);
        for (int k = 0; k < RingPoints; ++k) {
            const float angle = 2 * Pi * float(k) / RingPoints;
            const Vec2 p = centre + Vec2(std::cos(angle), std::sin(angle)) * ParkBlock::WalkRadius;
            ring[k] = &preprocessor.MakeRecord({p.x, Street::KerbHeight, p.y}, 1, Unlimited);
        }
        // The remainder closes the ring by linking point 7 back to point 0.
        for (int k = 0; k < RingPoints; ++k) Link(*ring[k], *ring[(k + 1) % RingPoints], Street::WalkSpacer);
    }

    const StreetPlan& plan;
    RoadMapPreprocessor& preprocessor;
    std::vector<RingRecords> rings;
};

Game::Traffic::RoadGraph Sidewalks(const StreetPlan& plan) {
    RoadMapPreprocessor preprocessor;
    // Makes the park rings at once, in the same preprocessor as the sidewalks, so that the gates
    // can link to them later.
    ParkWalks parks(plan, preprocessor);
    // Corners in the order north-east, north-west, south-west, south-east, so that neighbours in the list are
    // neighbours round the crossroad.
    constexpr Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<std::array<Ref<Record>, 4>> rings((plan.Columns() + 1) * (plan.Rows() + 1));
    auto ring = [&](int i, int j) -> std::array<Ref<Record>, 4>& { return rings[i + j * (plan.Columns() + 1)]; };
    const float kerb = Street::KerbHeight;

    for (int j = 0; j <= plan.Rows(); ++j) {
        for (int i = 0; i <= plan.Columns(); ++i) {
            if (!plan.HasNode(i, j)) continue;
            const Vec2 at = plan.NodePosition(i, j);
            for (int c = 0; c < 4; ++c) {
                const Vec2 p = at + corners[c] * Street::WalkLine;
                ring(i, j)[c] = &preprocessor.MakeRecord({p.x, kerb, p.y}, 1, std::numeric_limits<float>::max());
            }
            // Corner 0 to 1 crosses the north arm, 1 to 2 the west, 2 to 3 the south and 3 to 0
            // the east.
            for (int c = 0; c < 4; ++c) Link(*ring(i, j)[c], *ring(i, j)[(c + 1) % 4], Street::WalkSpacer);
        }
    }
    for (int j = 0; j <= plan.Rows(); ++j) {
        for (int i = 0; i <= plan.Columns(); ++i) {
            // Each side of a street runs along the block beside it: the block north-east of the node, and the one
            // across the street.
            if (plan.HasArm(i, j, Arm::East)) {
                // The north-east corner here and the north-west corner of the next node lie on the
                // street's north side, which is the south side of block (i, j).
                parks.LinkSide(*ring(i, j)[0], *ring(i + 1, j)[1], i, j, Arm::South);
                parks.LinkSide(*ring(i, j)[3], *ring(i + 1, j)[2], i, j - 1, Arm::North);
            }
            if (plan.HasArm(i, j, Arm::North)) {
                // The same for a street going north: its east side borders block (i, j) on the
                // west, its west side borders block (i - 1, j) on the east.
                parks.LinkSide(*ring(i, j)[0], *ring(i, j + 1)[3], i, j, Arm::West);
                parks.LinkSide(*ring(i, j)[1], *ring(i, j + 1)[2], i - 1, j, Arm::East);
            }
        }
    }
    return SplitAndConvert(preprocessor);
}

}  // namespace

CityGraphs BuildGraphs(const StreetPlan& plan) {
    return {Roads(plan), Sidewalks(plan)};
}

}  // namespace Content::City
