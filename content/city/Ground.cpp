/*
 * Turns the street plan into ground tiles and the steps between their levels. LayGround cuts the
 * plane into a grid at the distances from each street line where the surface may change,
 * classifies each cell by its centre, finds the height steps between neighbours and then merges
 * cells into larger tiles. Steps are sought before merging, while a cell's neighbour is simply the
 * next index, and before water is dropped, since a fall into water is what marks a quay.
 * SurfaceHeight serves that search as well as callers outside.
 */
#include "content/city/Ground.h"

#include <algorithm>
#include <tuple>

namespace Content::City {

namespace {

constexpr float GridEdge = 500;  ///< The sector grid's half width.

/// Where the surface may change along one axis: at the kerbs, ramps, zebras, sidewalks and quays of every line.
std::vector<float> Bands(const std::vector<float>& lines) {
    std::vector<float> cuts{-GridEdge, GridEdge};
    for (float line : lines) {
        for (float offset : {Street::HalfWidth, Street::RampTop, Street::CrossingNear, Street::CrossingFar,
                             Street::SidewalkOuter, Street::Margin}) {
            cuts.push_back(line - offset);
            cuts.push_back(line + offset);
        }
    }
    // Duplicates are removed only where they are adjacent, so the sort has to come first. A cut
    // left in twice would make a band of no width.
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

/// The index of the line nearest to `value`.
int NearestLine(const std::vector<float>& lines, float value) {
    // Needs at least one line. On a tie the earlier line wins, because a later one must be
    // strictly nearer.
    int best = 0;
    for (int i = 1; i < static_cast<int>(lines.size()); ++i) {
        if (std::abs(lines[i] - value) < std::abs(lines[best] - value)) best = i;
    }
    return best;
}

// Gives the cell between line i and line i + 1, counting a value on a line to the cell above it.
// Values before the first line give -1 and values past the last give the last line's index, so
// callers may hold an index outside the plan.
int CellIndex(const std::vector<float>& lines, float value) {
    return static_cast<int>(std::upper_bound(lines.begin(), lines.end(), value) - lines.begin()) - 1;
}

// Decides what one grid cell is. Testing the centre is enough because Bands cuts wherever the
// answer may change, so a new boundary in the tests below needs a cut of its own. It keeps a
// reference, so the plan must outlive it.
class Classifier {
public:
    explicit Classifier(const StreetPlan& plan) : plan(plan) {}

    GroundTile Classify(Rect area) const {
        const Vec2 p = area.Center();
        const int i = NearestLine(plan.Xs(), p.x), j = NearestLine(plan.Zs(), p.y);
        const float dx = p.x - plan.Xs()[i], dz = p.y - plan.Zs()[j];
        GroundTile tile{area};
        // The order matters: the crossroad's square also passes the width tests for both streets,
        // so it has to be claimed first. A square without a node falls through to them.
        if (std::abs(dx) < Street::HalfWidth && std::abs(dz) < Street::HalfWidth && plan.HasNode(i, j)) {
            tile.Kind = Surface::Junction;
        } else if (std::abs(dx) < Street::HalfWidth && plan.HasArm(i, j, dz > 0 ? Arm::North : Arm::South)) {
            // Roads run along z here and along x below. The centre line is stored as well, so that
            // parallel streets never count as the same surface when tiles are merged.
            tile = {area, Surface::Road, 0, {0, 1}, plan.Xs()[i]};
        } else if (std::abs(dz) < Street::HalfWidth && plan.HasArm(i, j, dx > 0 ? Arm::East : Arm::West)) {
            tile = {area, Surface::Road, 0, {1, 0}, plan.Zs()[j]};
        } else if (plan.IsBlockLandAt(p)) {
            tile = Land(area, i, j, dx, dz);
        }
        return tile;
    }

private:
    GroundTile Land(Rect area, int i, int j, float dx, float dz) const {
        GroundTile tile{area, Surface::Pavement, Street::KerbHeight};
        if (IsRampBeside(i, j, dx, dz, Arm::North, Arm::South)) {
            tile.Kind = Surface::Ramp;
            // Points from the ramp towards the street, which is downhill. A ramp at dx = 7 gets
            // (-1, 0). Ramps start at the street's edge, so dx is not zero and the direction
            // always has length one.
            tile.Along = {-Sign(dx), 0};
        } else if (IsRampBeside(i, j, dz, dx, Arm::East, Arm::West)) {
            tile.Kind = Surface::Ramp;
            tile.Along = {0, -Sign(dz)};
        } else {
            tile.Kind = Interior(area.Center(), dx, dz);
        }
        return tile;
    }

    /// A ramp lies beside a street where its zebra crosses: `across` from the street's centre line, `along` from the
    /// crossroad, on the arm that points the way `along` does.
    bool IsRampBeside(int i, int j, float across, float along, Arm positive, Arm negative) const {
        // Lower ends are included and upper ends left out. The caller swaps the two distances to
        // ask about the street that runs the other way.
        const float a = std::abs(across), b = std::abs(along);
        if (a < Street::HalfWidth || a >= Street::RampTop || b < Street::CrossingNear || b >= Street::CrossingFar) {
            return false;
        }
        return plan.HasArm(i, j, along > 0 ? positive : negative);
    }

    Surface Interior(Vec2 p, float dx, float dz) const {
        const int ci = CellIndex(plan.Xs(), p.x), cj = CellIndex(plan.Zs(), p.y);
        const District district = plan.CellDistrict(ci, cj);
        const bool sidewalk = std::abs(dx) < Street::SidewalkOuter || std::abs(dz) < Street::SidewalkOuter;
        // Comes before the sidewalk test because land in a water cell is the strip along the quay,
        // and beside the port even its sidewalk band becomes yard.
        if (district == District::Water) return NearPort(p) ? Surface::Yard : Surface::Pavement;
        if (sidewalk) return Surface::Pavement;
        switch (district) {
            case District::Park:
            case District::Housing: return Surface::Grass;
            case District::Port: return Surface::Yard;
            default: return Surface::Pavement;
        }
    }

    // Looks at the cell and its eight neighbours, so corners count too. At the plan's border this
    // asks for cells outside it, which CellDistrict has to answer.
    bool NearPort(Vec2 p) const {
        const int ci = CellIndex(plan.Xs(), p.x), cj = CellIndex(plan.Zs(), p.y);
        for (int di = -1; di <= 1; ++di) {
            for (int dj = -1; dj <= 1; ++dj) {
                if (plan.CellDistrict(ci + di, cj + dj) == District::Port) return true;
            }
        }
        return false;
    }

    const StreetPlan& plan;
};

// Ramps are never joined, since their slope is measured over the tile's own extent and a longer
// tile would be flatter. Heights are not compared, because tiles of one kind are all made with the
// same one.
bool SameSurface(const GroundTile& a, const GroundTile& b) {
    return a.Kind == b.Kind && a.Kind != Surface::Ramp && a.Along == b.Along && a.CentreLine == b.CentreLine;
}

/// Joins runs along x, then runs of equal width along z.
std::vector<GroundTile> Merge(std::vector<std::vector<GroundTile>> rows) {
    std::vector<GroundTile> runs;
    for (auto& row : rows) {
        for (const GroundTile& tile : row) {
            // The check on Min.y stops the first tile of a row from joining the last run of the
            // row before. Exact comparison works because neighbours take their shared edge from
            // the same cut.
            if (!runs.empty() && SameSurface(runs.back(), tile) && runs.back().Area.Max.x == tile.Area.Min.x &&
                runs.back().Area.Min.y == tile.Area.Min.y) {
                runs.back().Area.Max.x = tile.Area.Max.x;
            } else {
                runs.push_back(tile);
            }
        }
    }
    // Puts runs with the same span in x next to each other, from south to north, so that comparing
    // with the last merged tile is enough. Two rows of equal grass runs become one tile.
    std::ranges::stable_sort(runs, [](const GroundTile& a, const GroundTile& b) {
        return std::tie(a.Area.Min.x, a.Area.Max.x, a.Area.Min.y) < std::tie(b.Area.Min.x, b.Area.Max.x, b.Area.Min.y);
    });
    std::vector<GroundTile> merged;
    for (const GroundTile& tile : runs) {
        GroundTile* last = merged.empty() ? nullptr : &merged.back();
        if (last && SameSurface(*last, tile) && last->Area.Min.x == tile.Area.Min.x &&
            last->Area.Max.x == tile.Area.Max.x && last->Area.Max.y == tile.Area.Min.y) {
            last->Area.Max.y = tile.Area.Max.y;
        } else {
            merged.push_back(tile);
        }
    }
    return merged;
}

/// Height at a tile's edge, at the point where the edge meets `p`.
float EdgeHeight(const GroundTile& tile, Vec2 p) {
    // Water counts from the sea bed, so the step at a quay reaches down below the surface.
    if (tile.Kind == Surface::Water) return SeaBed;
    return SurfaceHeight(tile, p);
}

/// The step between two neighbouring tiles, from the higher one down to the lower, if any.
void AddStep(const GroundTile& a, const GroundTile& b, Vec2 from, Vec2 to, Vec2 aToB, std::vector<GroundStep>& steps) {
    // Compares the sum of both ends, because the edge beside a ramp slopes and one end alone may
    // be level with its neighbour.
    const bool aHigher = EdgeHeight(a, from) + EdgeHeight(a, to) > EdgeHeight(b, from) + EdgeHeight(b, to);
    const GroundTile& high = aHigher ? a : b;
    const GroundTile& low = aHigher ? b : a;
    const float highFrom = EdgeHeight(high, from), highTo = EdgeHeight(high, to);
    const float lowFrom = EdgeHeight(low, from), lowTo = EdgeHeight(low, to);
    // Both ends must be nearly level to drop the step. Along a ramp's side one end has no drop and
    // the other a full kerb, so that wedge is kept.
    if (highFrom - lowFrom < 0.01f && highTo - lowTo < 0.01f) return;
    steps.push_back(
        {from, to, aHigher ? aToB : -aToB, lowFrom, lowTo, std::max(highFrom, highTo), low.Kind == Surface::Water});
}

/// Joins steps that continue each other along the same line.
std::vector<GroundStep> JoinSteps(std::vector<GroundStep> steps) {
    // Sorts by direction, line, facing and heights, and by the starting point last, so that steps
    // which can be joined follow each other in order along their line.
    auto key = [](const GroundStep& s) {
        const bool alongX = s.From.y == s.To.y;
        return std::tuple(alongX, alongX ? s.From.y : s.From.x, s.Outward.x, s.Outward.y, s.Low, s.LowAtTo, s.High,
                          alongX ? s.From.x : s.From.y);
    };
    std::ranges::sort(steps, [&](const GroundStep& a, const GroundStep& b) { return key(a) < key(b); });
    std::vector<GroundStep> joined;
    for (const GroundStep& step : steps) {
        GroundStep* last = joined.empty() ? nullptr : &joined.back();
        const bool flat = step.Low == step.LowAtTo;
        // Only level steps are joined; a wedge keeps its own slope between its two low ends. The
        // end must meet the next start exactly, so a gap, such as a street's mouth, begins a new
        // step.
        if (last && flat && last->Low == last->LowAtTo && std::get<0>(key(*last)) == std::get<0>(key(step)) &&
            std::get<1>(key(*last)) == std::get<1>(key(step)) && last->Outward == step.Outward &&
            last->Low == step.Low && last->High == step.High && last->Quay == step.Quay && last->To == step.From) {
            last->To = step.To;
        } else {
            joined.push_back(step);
        }
    }
    return joined;
}

/// Steps between neighbouring cells of the unmerged grid, where neighbours are known.
std::vector<GroundStep> FindSteps(const std::vector<std::vector<GroundTile>>& rows) {
    std::vector<GroundStep> steps;
    for (std::size_t z = 0; z < rows.size(); ++z) {
        for (std::size_t x = 0; x < rows[z].size(); ++x) {
            const GroundTile& tile = rows[z][x];
            // Looking only east and north visits each pair of neighbours once. The ends are given
            // in rising x or z, which JoinSteps needs to match one step's end with the next one's
            // start.
            if (x + 1 < rows[z].size()) {
                const GroundTile& east = rows[z][x + 1];
                AddStep(tile, east, {tile.Area.Max.x, tile.Area.Min.y}, {tile.Area.Max.x, tile.Area.Max.y}, {1, 0},
                        steps);
            }
            if (z + 1 < rows.size()) {
                const GroundTile& north = rows[z + 1][x];
                AddStep(tile, north, {tile.Area.Min.x, tile.Area.Max.y}, {tile.Area.Max.x, tile.Area.Max.y}, {0, 1},
                        steps);
            }
        }
    }
    return JoinSteps(std::move(steps));
}

}  // namespace

Ground LayGround(const StreetPlan& plan) {
    const std::vector<float> xBands = Bands(plan.Xs()), zBands = Bands(plan.Zs());
    const Classifier classifier(plan);
    std::vector<std::vector<GroundTile>> rows;
    // A row holds the cells of one z band from west to east; FindSteps and Merge both depend on
    // this layout. The number of bands is one less than the number of cuts.
    for (std::size_t z = 0; z + 1 < zBands.size(); ++z) {
        auto& row = rows.emplace_back();
        for (std::size_t x = 0; x + 1 < xBands.size(); ++x) {
            row.push_back(classifier.Classify({{xBands[x], zBands[z]}, {xBands[x + 1], zBands[z + 1]}}));
        }
    }
    Ground ground;
    ground.Steps = FindSteps(rows);
    // The beach's own sand meets the promenade; no quay wall stands there.
    std::erase_if(ground.Steps, [&](const GroundStep& step) {
        // Tests a point half a metre out on the low side, which tells a drop onto the beach from a
        // drop into the harbour.
        return step.Quay && plan.Beach().Contains((step.From + step.To) / 2.0f + step.Outward * 0.5f);
    });
    // Hands the grid over to Merge, so nothing may read it after this; the steps are already
    // found.
    ground.Tiles = Merge(std::move(rows));
    std::erase_if(ground.Tiles, [](const GroundTile& tile) { return tile.Kind == Surface::Water; });
    return ground;
}

float SurfaceHeight(const GroundTile& tile, Vec2 p) {
    if (tile.Kind != Surface::Ramp) return tile.Top;
    // Along points downhill: the surface falls to nothing at that side of the tile.
    const Vec2 low = tile.Area.Center() + tile.Along * (tile.Area.Size() / 2.0f);
    // The tile's length along the slope. For a ramp 2 m long and 0.2 m high, a point 0.5 m from
    // the low side gets 0.2 * 0.25 = 0.05 m. The point is expected on the tile or its edge.
    const float run = std::abs(Dot(tile.Area.Size(), tile.Along));
    const float distance = std::abs(Dot(p - low, tile.Along));
    return tile.Top * Clamp01(distance / run);
}

}  // namespace Content::City
