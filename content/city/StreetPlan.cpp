/*
 * Builds the island's street grid from a seed and answers geometric questions about it. Generation
 * runs in stages over one shared grid of districts: uneven grid lines are drawn, blocks are cut to
 * water, awkward coast shapes are filled, every island but the largest is drowned, and the land
 * left gets its districts, landmarks and beach. Cells outside the grid count as water, which lets
 * the neighbour tests run past the edge without checks of their own. The queries derive streets
 * and ground height from the finished grid.
 */
#include "content/city/StreetPlan.h"

#include <deque>

#include "engine/math/Random.h"

namespace Content::City {

namespace {

constexpr int BlocksAcross = 9;
constexpr float GridHalf = 360;   ///< The outermost centre lines; quays and the beach reach beyond.
constexpr float BeachDepth = 56;  ///< Metres of sand from the promenade into the sea.
constexpr float BeachDrop = 3;    ///< How far the sand falls over its depth.

/// Centre lines from -GridHalf to +GridHalf with blocks of uneven width, about 80 m give or take 20.
std::vector<float> Lines(RandomStream& random) {
    // 2 x 360 / 9 gives a mean of 80 m, so the first draw lies between 70 and 90.
    constexpr float mean = 2 * GridHalf / BlocksAcross;
    std::vector<float> widths(BlocksAcross);
    float total = 0;
    for (float& width : widths) total += width = mean + random.Range(-10.0f, 10.0f);
    // The surplus is shared equally so the blocks fill the grid: if the widths add up to 738, each
    // loses 2 m. In the worst case a block shrinks to about 62 m.
    for (float& width : widths) width += (2 * GridHalf - total) / BlocksAcross;
    std::vector<float> lines{-GridHalf};
    for (float width : widths) lines.push_back(lines.back() + width);
    // Repeated addition leaves a rounding error, so the last line is set to the exact edge.
    lines.back() = GridHalf;
    return lines;
}

}  // namespace

// The draws happen in a fixed order, x lines, z lines, then the seed for the cutting, and
// reordering them changes the city of every seed. Tidying comes before the islands are counted
// because filled blocks may join two pieces. Drowning whole islands can't bring back a narrow bay
// or a corner contact, since a drowned block never shares an edge with a kept one.
StreetPlan StreetPlan::Generate(std::uint64_t seed) {
    StreetPlan plan;
    RandomStream random(seed);
    plan.xs = Lines(random);
    plan.zs = Lines(random);
    plan.Cut(random.Range(0, 1 << 30));
    plan.Tidy();
    plan.KeepLargestIsland();
    plan.AssignDistricts();
    return plan;
}

District StreetPlan::CellDistrict(int i, int j) const {
    if (i < 0 || j < 0 || i >= Columns() || j >= Rows()) return District::Water;
    return districts[i + j * Columns()];
}

Landmark StreetPlan::CellLandmark(int i, int j) const {
    if (i < 0 || j < 0 || i >= Columns() || j >= Rows()) return Landmark::None;
    return landmarks[i + j * Columns()];
}

// Unlike the district lookup this has no bounds check; i and j must name a cell inside the grid.
Rect StreetPlan::CellRect(int i, int j) const {
    return {{xs[i], zs[j]}, {xs[i + 1], zs[j + 1]}};
}

void StreetPlan::Step(int& i, int& j, Arm arm) {
    switch (arm) {
        case Arm::East: ++i; break;
        case Arm::North: ++j; break;
        case Arm::West: --i; break;
        case Arm::South: --j; break;
    }
}

// Node (i, j) touches the cells (i - 1, j - 1), (i, j - 1), (i - 1, j) and (i, j). The east arm of
// node (2, 3) therefore runs between cells (2, 2) and (2, 3). Arms that would leave the grid have
// water on both sides and come out false.
bool StreetPlan::HasArm(int i, int j, Arm arm) const {
    // An arm is the edge between two blocks, and is a street when either of them is land.
    switch (arm) {
        case Arm::East: return IsLand(i, j - 1) || IsLand(i, j);
        case Arm::North: return IsLand(i - 1, j) || IsLand(i, j);
        case Arm::West: return IsLand(i - 1, j - 1) || IsLand(i - 1, j);
        case Arm::South: return IsLand(i - 1, j - 1) || IsLand(i, j - 1);
    }
    return false;
}

int StreetPlan::ArmCount(int i, int j) const {
    int count = 0;
    for (Arm arm : Arms) count += HasArm(i, j, arm);
    return count;
}

bool StreetPlan::HasNode(int i, int j) const {
    return ArmCount(i, j) > 0;
}

bool StreetPlan::IsLandAt(Vec2 p) const {
    // The sand falls 3 m over 56 m and the sea lies at -1, so only the first third, about 18.7 m
    // from the promenade, counts as land.
    if (beach.Contains(p) && BeachHeight(p.y) > WaterLevel) return true;
    return IsBlockLandAt(p);
}

bool StreetPlan::IsBlockLandAt(Vec2 p) const {
    // The search finds the first line beyond the point, and one less is its cell. A point before
    // the first line gives -1, and one past the last gives the column count.
    const int i = static_cast<int>(std::upper_bound(xs.begin(), xs.end(), p.x) - xs.begin()) - 1;
    const int j = static_cast<int>(std::upper_bound(zs.begin(), zs.end(), p.y) - zs.begin()) - 1;
    // Quays reach 24 m past a block, so the point may stand on a neighbour's quay. One ring of
    // neighbours is enough because every block is wider than that margin.
    for (int di = -1; di <= 1; ++di) {
        for (int dj = -1; dj <= 1; ++dj) {
            const int ci = i + di, cj = j + dj;
            if (IsLand(ci, cj) && CellRect(ci, cj).Grown(Street::Margin).Contains(p)) return true;
        }
    }
    return false;
}

float StreetPlan::BeachHeight(float z) const {
    return Lerp(0, -BeachDrop, (beach.Max.y - z) / (beach.Max.y - beach.Min.y));
}

// Scans row by row. When it returns false, i and j have run past the grid and name no block.
bool StreetPlan::FindLandmark(Landmark landmark, int& i, int& j) const {
    for (j = 0; j < Rows(); ++j) {
        for (i = 0; i < Columns(); ++i) {
            if (CellLandmark(i, j) == landmark) return true;
        }
    }
    return false;
}

void StreetPlan::Cut(std::uint64_t seed) {
    RandomStream random(seed);
    const int n = Columns(), m = Rows();
    districts.assign(static_cast<std::size_t>(n * m), District::Housing);
    landmarks.assign(districts.size(), Landmark::None);
    auto set = [&](int i, int j, District district) {
        if (i >= 0 && j >= 0 && i < n && j < m) districts[i + j * n] = district;
    };
    // The corners go, and the coast is bitten here and there, but never where the beach and the port lie.
    for (int i : {0, n - 1}) {
        for (int j : {0, m - 1}) set(i, j, District::Water);
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) {
            const bool edge = i == 0 || j == 0 || i == n - 1 || j == m - 1;
            const bool nearCorner = (i <= 1 || i >= n - 2) && (j <= 1 || j >= m - 2);
            // These are the columns 1 to 4 of the south row, where the beach is laid, and the
            // port's corner. The grid corner inside the port's range was already made water above
            // and stays so.
            const bool kept = (j == 0 && i >= 1 && i <= 4) || (i >= n - 2 && j <= 3);
            if (kept) continue;
            // A block that is both near a corner and on the edge can be rolled twice: 0.5 + 0.5 x
            // 0.2 makes it water in 60% of cases.
            if ((nearCorner && random.Chance(0.5f)) || (edge && random.Chance(0.2f))) set(i, j, District::Water);
        }
    }
}

void StreetPlan::Tidy() {
    const int n = Columns(), m = Rows();
    auto fill = [&](int i, int j) { districts[i + j * n] = District::Housing; };
    // One fill can create a new bay among cells already passed, so the scan repeats until a pass
    // changes nothing. It ends because a fill only turns water into land.
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < m; ++j) {
                // A bay one block wide would leave two quays facing each other across a channel.
                if (!IsLand(i, j) &&
                    ((IsLand(i - 1, j) && IsLand(i + 1, j)) || (IsLand(i, j - 1) && IsLand(i, j + 1)))) {
                    fill(i, j);
                    changed = true;
                }
                // Blocks that meet only at a corner would pinch the quay to a point.
                const bool a = IsLand(i, j), b = IsLand(i + 1, j), c = IsLand(i, j + 1), d = IsLand(i + 1, j + 1);
                if (i + 1 < n && j + 1 < m && a == d && b == c && a != b) {
                    if (a) {
                        fill(i + 1, j);
                    } else {
                        fill(i, j);
                    }
                    changed = true;
                }
            }
        }
    }
}

void StreetPlan::KeepLargestIsland() {
    const int n = Columns(), m = Rows();
    std::vector<int> island(districts.size(), -1);
    std::vector<int> sizes;
    for (int start = 0; start < n * m; ++start) {
        if (districts[start] == District::Water || island[start] >= 0) continue;
        const int label = static_cast<int>(sizes.size());
        sizes.push_back(0);
        std::deque<int> open{start};
        island[start] = label;
        while (!open.empty()) {
            const int cell = open.front();
            open.pop_front();
            ++sizes[label];
            const int i = cell % n, j = cell / n;
            for (Arm arm : Arms) {
                int ni = i, nj = j;
                Step(ni, nj, arm);
                if (!IsLand(ni, nj) || island[ni + nj * n] >= 0) continue;
                // Labelled when queued, not when taken out, so that no cell enters the queue twice
                // and is counted twice.
                island[ni + nj * n] = label;
                open.push_back(ni + nj * n);
            }
        }
    }
    // Between islands of equal size the one found first wins.
    const int largest = static_cast<int>(std::ranges::max_element(sizes) - sizes.begin());
    for (std::size_t cell = 0; cell < districts.size(); ++cell) {
        if (island[cell] != largest) districts[cell] = District::Water;
    }
}

void StreetPlan::AssignDistricts() {
    const int n = Columns(), m = Rows();
    const int ci = n / 2, cj = m / 2;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) {
            District& district = districts[i + j * n];
            if (district == District::Water) continue;
            // The larger of the two offsets from the centre gives square rings: ring 1 and less is
            // a three by three downtown.
            const int ring = std::max(std::abs(i - ci), std::abs(j - cj));
            if (i >= n - 2 && j <= 3) {
                district = District::Port;
            } else if (ring <= 1) {
                // The order of these tests matters: the park's two blocks also lie on ring 2, so
                // they must be picked before Midtown takes the rest of it.
                district = District::Downtown;
            } else if (i == ci - 2 && (j == cj || j == cj + 1)) {
                district = District::Park;
            } else if (ring == 2) {
                district = District::Midtown;
            } else {
                district = District::Housing;
            }
        }
    }
    // All three stand on ring 2, which the cutting never reaches, so they are on land for every
    // seed.
    landmarks[(ci + 2) + cj * n] = Landmark::Hospital;
    landmarks[ci + (cj + 2) * n] = Landmark::PoliceStation;
    landmarks[(ci - 1) + (cj - 2) * n] = Landmark::Garage;
    beach = {{xs[1], zs[0] - Street::Margin - BeachDepth}, {xs[5], zs[0] - Street::Margin}};
}

}  // namespace Content::City
