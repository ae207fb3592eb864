#include "content/city/CityGraphs.h"

#include "game/vehicles/traffic/RoadMapPreprocessor.h"

namespace Content::City {

namespace {

using Game::Traffic::RoadMapPreprocessor;
using Record = RoadMapPreprocessor::Record;

void Link(Record& a, Record& b, float spacer) {
    a.RoadLinks.push_back({&b, spacer});
    b.RoadLinks.push_back({&a, spacer});
}

Game::Traffic::RoadGraph SplitAndConvert(RoadMapPreprocessor& preprocessor) {
    const std::vector<Ref<Record>> made = preprocessor.Mynodes;
    for (const Ref<Record>& record : made) preprocessor.RoadPointDistanceBypass(*record);
    return RoadMapPreprocessor::AsRoadGraph(preprocessor.Mynodes);
}

/// The records of the plan's nodes, by node, none where no street meets.
class NodeRecords {
public:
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
            const float limit = arms > 2 ? CrossroadSpeedLimit : BendSpeedLimit;
            nodes.At(i, j) = &preprocessor.MakeRecord({at.x, 0, at.y}, Street::Lanes, limit);
        }
    }
    for (int j = 0; j <= plan.Rows(); ++j) {
        for (int i = 0; i <= plan.Columns(); ++i) {
            if (plan.HasArm(i, j, Arm::East)) Link(*nodes.At(i, j), *nodes.At(i + 1, j), Street::Spacer);
            if (plan.HasArm(i, j, Arm::North)) Link(*nodes.At(i, j), *nodes.At(i, j + 1), Street::Spacer);
        }
    }
    return SplitAndConvert(preprocessor);
}

Game::Traffic::RoadGraph Sidewalks(const StreetPlan& plan) {
    RoadMapPreprocessor preprocessor;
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
            for (int c = 0; c < 4; ++c) Link(*ring(i, j)[c], *ring(i, j)[(c + 1) % 4], Street::WalkSpacer);
        }
    }
    for (int j = 0; j <= plan.Rows(); ++j) {
        for (int i = 0; i <= plan.Columns(); ++i) {
            if (plan.HasArm(i, j, Arm::East)) {
                Link(*ring(i, j)[0], *ring(i + 1, j)[1], Street::WalkSpacer);
                Link(*ring(i, j)[3], *ring(i + 1, j)[2], Street::WalkSpacer);
            }
            if (plan.HasArm(i, j, Arm::North)) {
                Link(*ring(i, j)[0], *ring(i, j + 1)[3], Street::WalkSpacer);
                Link(*ring(i, j)[1], *ring(i, j + 1)[2], Street::WalkSpacer);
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
