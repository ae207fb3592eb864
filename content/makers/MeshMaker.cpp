/*
 * Collects vertices and indices for flat-shaded and rounded solids and hands them over as one
 * mesh. The solids break down into quads and triangles, which all go through Vertex, where
 * Transform is applied, so a change of Transform affects only what is added afterwards. Callers
 * give a face's corners in either direction round it plus an outward normal, and the winding is
 * worked out from the two. The vertex lists run in parallel and grow together, and indices count
 * from the start of the current batch until MoveInto shifts them into the target mesh.
 */
#include "content/makers/MeshMaker.h"

namespace Content::Makers {

namespace {

/// Indices that wind a face clockwise as seen from the side it faces.
std::array<int, 3> Winding(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    // A tie counts as forward, so a triangle without area keeps its given order. Lathe relies on
    // this where a band starts on the axis.
    if (Dot(Cross(b - a, c - a), normal) >= 0) return {0, 1, 2};
    return {0, 2, 1};
}

}  // namespace

// The w of 1 lets a translation move positions, and the w of 0 keeps it away from normals. Normals
// use the same matrix as positions and are brought back to unit length, so they stay square to
// their faces under rotation and uniform scale. Winding is settled before this step, on
// untransformed corners, so it holds as long as Transform does not mirror.
void MeshMaker::Vertex(Vec3 position, Vec3 normal, Vec2 uv, Color color) {
    positions.push_back(Vec3(Transform * Vec4(position, 1)));
    normals.push_back(Normalized(Vec3(Transform * Vec4(normal, 0))));
    uvs.push_back(uv);
    colors.push_back(color);
}

Vec2 MeshMaker::PlanarUv(Vec3 p, Vec3 normal, const UvMap& uv) {
    Vec2 flat;
    // A 45 degree slope has a normal y of about 0.707, so it still counts as flat and is mapped by
    // x and z. The test also guards the other branch: a vertical normal would make the cross
    // product with up zero, leaving no direction to normalise.
    if (std::abs(normal.y) > 0.7f) {
        flat = {p.x, p.z};
    } else {
        // Along the face horizontally, so that the texture reads left to right from outside.
        const Vec3 along = Normalized(Cross(Axis::Up, normal));
        flat = {Dot(p, along), p.y};
    }
    // With a repeat of 2 and an offset of 0.25, a point 3 metres along gets 3 / 2 + 0.25 = 1.75.
    return flat / uv.Repeat + uv.Offset;
}

void MeshMaker::Quad(const std::array<Vec3, 4>& corners, Vec3 normal, Color color, const std::array<Vec2, 4>& uv) {
    // Taken before the vertices are added, so it is the index of this quad's first corner. Each
    // quad owns its four vertices, which keeps the edges between neighbouring faces hard.
    const auto base = static_cast<std::uint32_t>(positions.size());
    for (int i = 0; i < 4; ++i) Vertex(corners[i], normal, uv[i], color);
    // Both halves of a flat quad given in order round its edge wind the same way.
    const bool forward = Winding(corners[0], corners[1], corners[2], normal)[1] == 1;
    const std::array<std::uint32_t, 6> order =
        forward ? std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3} : std::array<std::uint32_t, 6>{0, 2, 1, 0, 3, 2};
    for (std::uint32_t i : order) indices.push_back(base + i);
}

// The mapping uses corners before Transform, so a texture travels with its solid when the solid is
// moved or turned.
void MeshMaker::Quad(const std::array<Vec3, 4>& corners, Vec3 normal, Color color, const UvMap& uv) {
    std::array<Vec2, 4> mapped;
    for (int i = 0; i < 4; ++i) mapped[i] = PlanarUv(corners[i], normal, uv);
    Quad(corners, normal, color, mapped);
}

void MeshMaker::Leaf(const std::array<Vec3, 4>& corners, Vec3 facing, Vec3 lit, Color color) {
    // Marks where the quad's normals will begin, so it has to be read before Quad adds them. Only
    // those normals are replaced; the winding still follows `facing`.
    const auto first = static_cast<std::ptrdiff_t>(normals.size());
    Quad(corners, facing, color);
    // Writing into the list bypasses Vertex, so the light direction needs the same transform here.
    const Vec3 carried = Normalized(Vec3(Transform * Vec4(lit, 0)));
    for (auto normal = normals.begin() + first; normal != normals.end(); ++normal) *normal = carried;
}

void MeshMaker::Triangle(const std::array<Vec3, 3>& corners, Vec3 normal, Color color, const UvMap& uv) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    for (Vec3 corner : corners) Vertex(corner, normal, PlanarUv(corner, normal, uv), color);
    // Only the indices are swapped; the vertices stay in the order given.
    const auto order = Winding(corners[0], corners[1], corners[2], normal);
    for (int i : order) indices.push_back(base + static_cast<std::uint32_t>(i));
}

// Without the bottom a box costs 20 vertices and 10 triangles; the bottom adds 4 and 2.
void MeshMaker::Box(const Bounds& box, Color color, const UvMap& uv, bool bottom) {
    const Vec3 a = box.Min, b = box.Max;
    Quad({Vec3(a.x, a.y, a.z), Vec3(a.x, b.y, a.z), Vec3(b.x, b.y, a.z), Vec3(b.x, a.y, a.z)}, Axis::Back, color, uv);
    Quad({Vec3(b.x, a.y, b.z), Vec3(b.x, b.y, b.z), Vec3(a.x, b.y, b.z), Vec3(a.x, a.y, b.z)}, Axis::Forward, color,
         uv);
    Quad({Vec3(a.x, a.y, b.z), Vec3(a.x, b.y, b.z), Vec3(a.x, b.y, a.z), Vec3(a.x, a.y, a.z)}, Axis::Left, color, uv);
    Quad({Vec3(b.x, a.y, a.z), Vec3(b.x, b.y, a.z), Vec3(b.x, b.y, b.z), Vec3(b.x, a.y, b.z)}, Axis::Right, color, uv);
    Quad({Vec3(a.x, b.y, a.z), Vec3(a.x, b.y, b.z), Vec3(b.x, b.y, b.z), Vec3(b.x, b.y, a.z)}, Axis::Up, color, uv);
    if (bottom) {
        Quad({Vec3(a.x, a.y, a.z), Vec3(b.x, a.y, a.z), Vec3(b.x, a.y, b.z), Vec3(a.x, a.y, b.z)}, Axis::Down, color,
             uv);
    }
}

// A Rect's y is the world's z here, and `inner` must lie within `outer`. The flat faces are four
// strips that do not overlap: two run the full width and take in the corners, and two fill the
// sides between them. For an inner square from 0 to 10 and an outer one from -1 to 11, they
// measure 12 by 1 and 1 by 10.
void MeshMaker::Frame(Rect inner, Rect outer, float bottom, float top, Color color, bool underside) {
    const Vec2 i0 = inner.Min, i1 = inner.Max, o0 = outer.Min, o1 = outer.Max;
    Quad({Vec3(o0.x, bottom, o0.y), Vec3(o0.x, top, o0.y), Vec3(o1.x, top, o0.y), Vec3(o1.x, bottom, o0.y)}, Axis::Back,
         color);
    Quad({Vec3(o1.x, bottom, o1.y), Vec3(o1.x, top, o1.y), Vec3(o0.x, top, o1.y), Vec3(o0.x, bottom, o1.y)},
         Axis::Forward, color);
    Quad({Vec3(o0.x, bottom, o1.y), Vec3(o0.x, top, o1.y), Vec3(o0.x, top, o0.y), Vec3(o0.x, bottom, o0.y)}, Axis::Left,
         color);
    Quad({Vec3(o1.x, bottom, o0.y), Vec3(o1.x, top, o0.y), Vec3(o1.x, top, o1.y), Vec3(o1.x, bottom, o1.y)},
         Axis::Right, color);
    for (const auto& [y, facing] : {std::pair{top, Axis::Up}, std::pair{bottom, Axis::Down}}) {
        if (facing == Axis::Down && !underside) continue;
        const Color shade = facing == Axis::Down ? color.Shaded(0.8f) : color;
        Quad({Vec3(o0.x, y, o0.y), Vec3(o0.x, y, i0.y), Vec3(o1.x, y, i0.y), Vec3(o1.x, y, o0.y)}, facing, shade);
        Quad({Vec3(o0.x, y, i1.y), Vec3(o0.x, y, o1.y), Vec3(o1.x, y, o1.y), Vec3(o1.x, y, i1.y)}, facing, shade);
        Quad({Vec3(o0.x, y, i0.y), Vec3(o0.x, y, i1.y), Vec3(i0.x, y, i1.y), Vec3(i0.x, y, i0.y)}, facing, shade);
        Quad({Vec3(i1.x, y, i0.y), Vec3(i1.x, y, i1.y), Vec3(o1.x, y, i1.y), Vec3(o1.x, y, i0.y)}, facing, shade);
    }
}

void MeshMaker::BevelBox(const Bounds& box, float bevel, Color color, const UvMap& uv) {
    const Vec3 lo = box.Min, hi = box.Max;
    // The bevel is held to half the shortest side, so the inner bounds cannot cross. A box 1 by
    // 0.2 by 1 with a bevel of 0.3 gets 0.1, and its four side faces shrink to lines.
    const float e = std::min({bevel, box.Size().x / 2, box.Size().y / 2, box.Size().z / 2});
    const Vec3 in0 = lo + e, in1 = hi - e;
    // The six faces, shrunk by the bevel.
    Quad({Vec3(in0.x, in0.y, lo.z), Vec3(in0.x, in1.y, lo.z), Vec3(in1.x, in1.y, lo.z), Vec3(in1.x, in0.y, lo.z)},
         Axis::Back, color, uv);
    Quad({Vec3(in0.x, in0.y, hi.z), Vec3(in0.x, in1.y, hi.z), Vec3(in1.x, in1.y, hi.z), Vec3(in1.x, in0.y, hi.z)},
         Axis::Forward, color, uv);
    Quad({Vec3(lo.x, in0.y, in0.z), Vec3(lo.x, in1.y, in0.z), Vec3(lo.x, in1.y, in1.z), Vec3(lo.x, in0.y, in1.z)},
         Axis::Left, color, uv);
    Quad({Vec3(hi.x, in0.y, in0.z), Vec3(hi.x, in1.y, in0.z), Vec3(hi.x, in1.y, in1.z), Vec3(hi.x, in0.y, in1.z)},
         Axis::Right, color, uv);
    Quad({Vec3(in0.x, hi.y, in0.z), Vec3(in0.x, hi.y, in1.z), Vec3(in1.x, hi.y, in1.z), Vec3(in1.x, hi.y, in0.z)},
         Axis::Up, color, uv);
    Quad({Vec3(in0.x, lo.y, in0.z), Vec3(in0.x, lo.y, in1.z), Vec3(in1.x, lo.y, in1.z), Vec3(in1.x, lo.y, in0.z)},
         Axis::Down, color, uv);
    // The twelve edge strips: for each pair of face axes, four strips along the third axis.
    for (int axis = 0; axis < 3; ++axis) {
        // The two axes across the edge; for axis 0 (x) they are y and z. The signs `su` and `sv`
        // then choose one of the four edges parallel to `axis`.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (int su : {-1, 1}) {
            for (int sv : {-1, 1}) {
                Vec3 normal(0), p0, p1, q0, q1;
                normal[u] = static_cast<float>(su);
                normal[v] = static_cast<float>(sv);
                // With `onU` the point lies on the box face across u, pulled in along v; without
                // it, the other way round. The strip thus joins the borders of two shrunken faces.
                // In a box from 0 to 1 with a bevel of 0.1, the upper x edge runs from y 1, z 0.9
                // to y 0.9, z 1.
                auto corner = [&](float along, bool onU) {
                    Vec3 p;
                    p[axis] = along;
                    p[u] = onU ? (su > 0 ? hi[u] : lo[u]) : (su > 0 ? in1[u] : in0[u]);
                    p[v] = onU ? (sv > 0 ? in1[v] : in0[v]) : (sv > 0 ? hi[v] : lo[v]);
                    return p;
                };
                p0 = corner(in0[axis], true);
                p1 = corner(in1[axis], true);
                q1 = corner(in1[axis], false);
                q0 = corner(in0[axis], false);
                Quad({p0, p1, q1, q0}, Normalized(normal), color, uv);
            }
        }
    }
    // The eight corner triangles.
    for (int sx : {-1, 1}) {
        for (int sy : {-1, 1}) {
            for (int sz : {-1, 1}) {
                const Vec3 c(sx > 0 ? hi.x : lo.x, sy > 0 ? hi.y : lo.y, sz > 0 ? hi.z : lo.z);
                const Vec3 s(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(sz));
                // Each point steps back from the box corner along two axes and so stays on one
                // face. For a corner at (1, 1, 1) and a bevel of 0.1 they are (1, 0.9, 0.9), (0.9,
                // 1, 0.9) and (0.9, 0.9, 1).
                Triangle({c - Vec3(0, s.y * e, s.z * e), c - Vec3(s.x * e, 0, s.z * e), c - Vec3(s.x * e, s.y * e, 0)},
                         Normalized(s), color, uv);
            }
        }
    }
}

// The outline must hold at least one ring and run from bottom to top, because the slope's sign and
// the facing of the ends depend on that order. Fewer than three segments enclose no volume.
// Normals match across neighbouring segments, so the side is smooth all round, while bands of
// different slope meet in a crease.
void MeshMaker::Lathe(Vec3 centre, std::span<const Ring> outline, int segments, Color color) {
    for (std::size_t k = 0; k + 1 < outline.size(); ++k) {
        const Ring a = outline[k], b = outline[k + 1];
        // The slope of this band gives its normals a tilt, so cones and bulges shade as they should.
        const float slope = (a.Radius - b.Radius) / std::max(std::abs(b.Y - a.Y), 1e-4f);
        for (int s = 0; s < segments; ++s) {
            const float t0 = 2 * Pi * static_cast<float>(s) / static_cast<float>(segments);
            const float t1 = 2 * Pi * static_cast<float>(s + 1) / static_cast<float>(segments);
            const Vec3 d0(std::sin(t0), 0, std::cos(t0)), d1(std::sin(t1), 0, std::cos(t1));
            const auto base = static_cast<std::uint32_t>(positions.size());
            const Vec3 n0 = Normalized(d0 + Vec3(0, slope, 0)), n1 = Normalized(d1 + Vec3(0, slope, 0));
            const float u0 = static_cast<float>(s) / static_cast<float>(segments);
            const float u1 = static_cast<float>(s + 1) / static_cast<float>(segments);
            Vertex(centre + d0 * a.Radius + Vec3(0, a.Y, 0), n0, {u0, a.Y}, color);
            Vertex(centre + d0 * b.Radius + Vec3(0, b.Y, 0), n0, {u0, b.Y}, color);
            Vertex(centre + d1 * b.Radius + Vec3(0, b.Y, 0), n1, {u1, b.Y}, color);
            Vertex(centre + d1 * a.Radius + Vec3(0, a.Y, 0), n1, {u1, a.Y}, color);
            const Vec3 outward = Normalized(d0 + d1);
            const Vec3 p0 = d0 * a.Radius + Vec3(0, a.Y, 0), p1 = d0 * b.Radius + Vec3(0, b.Y, 0);
            const Vec3 p2 = d1 * b.Radius + Vec3(0, b.Y, 0), p3 = d1 * a.Radius + Vec3(0, a.Y, 0);
            // A band that narrows to the axis has one corner twice; its other triangle decides the winding.
            const bool forward = Winding(p0, p1, p2, outward)[1] == 1 && Winding(p0, p2, p3, outward)[1] == 1;
            const bool degenerate = LengthSquared(Cross(p1 - p0, p2 - p0)) < 1e-12f;
            const bool flipped = degenerate ? Winding(p0, p2, p3, outward)[1] != 1 : !forward;
            const std::array<std::uint32_t, 6> order = flipped ? std::array<std::uint32_t, 6>{0, 2, 1, 0, 3, 2}
                                                               : std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3};
            // Where the band meets the axis one of its triangles has no area; a rasteriser would still pay for it.
            const bool firstEmpty = degenerate || b.Radius == 0, secondEmpty = a.Radius == 0;
            for (std::size_t i = 0; i < order.size(); ++i) {
                if (i < 3 ? !firstEmpty : !secondEmpty) indices.push_back(base + order[i]);
            }
        }
    }
    // Flat ends where the outline leaves the axis.
    for (const auto& [end, facing] : {std::pair{outline.front(), Axis::Down}, std::pair{outline.back(), Axis::Up}}) {
        // A ring on the axis is already closed and needs no disc.
        if (end.Radius <= 0) continue;
        for (int s = 0; s < segments; ++s) {
            const float t0 = 2 * Pi * static_cast<float>(s) / static_cast<float>(segments);
            const float t1 = 2 * Pi * static_cast<float>(s + 1) / static_cast<float>(segments);
            const Vec3 mid = centre + Vec3(0, end.Y, 0);
            Triangle({mid, mid + Vec3(std::sin(t0), 0, std::cos(t0)) * end.Radius,
                      mid + Vec3(std::sin(t1), 0, std::cos(t1)) * end.Radius},
                     facing, color);
        }
    }
}

// Makes the sides and the top but leaves the floor open. Neighbouring corners must differ, since
// an edge without length has no normal.
void MeshMaker::Extrude(std::span<const Vec2> outline, float bottom, float top, Color color, const UvMap& uv) {
    const std::size_t n = outline.size();
    Vec2 middle(0);
    // The mean of the corners lies inside a convex outline. It tells outward from inward and is
    // the centre of the fan that covers the top.
    for (Vec2 p : outline) middle += p / static_cast<float>(n);
    for (std::size_t k = 0; k < n; ++k) {
        const Vec2 a = outline[k], b = outline[(k + 1) % n];
        const Vec2 edge = b - a;
        Vec3 normal = Normalized(Vec3(edge.y, 0, -edge.x));
        // Makes the outline's direction irrelevant. For a 4 by 4 square from the origin, the edge
        // (0, 0) to (4, 0) gives a normal of -z, which points away from the middle (2, 2) and
        // stays; walked backwards it gives +z and is flipped.
        if (Dot(Vec2(normal.x, normal.z), (a + b) / 2.0f - middle) < 0) normal = -normal;
        Quad({Vec3(a.x, bottom, a.y), Vec3(a.x, top, a.y), Vec3(b.x, top, b.y), Vec3(b.x, bottom, b.y)}, normal, color,
             uv);
        Triangle({Vec3(middle.x, top, middle.y), Vec3(a.x, top, a.y), Vec3(b.x, top, b.y)}, Axis::Up, color, uv);
    }
}

void MeshMaker::GableRoof(Rect area, float base, float rise, bool ridgeAlongX, float overhang, Color roof,
                          Color gable) {
    // Worked out for a ridge along x and turned otherwise.
    const Rect r = area.Grown(overhang);
    const Mat4 kept = Transform;
    Vec2 lo = r.Min, hi = r.Max;
    if (!ridgeAlongX) {
        const Vec2 c = r.Center();
        // Turns about the rectangle's own centre, inside the caller's transform. The half sizes
        // are swapped to match: a 6 by 10 area is built as 10 by 6 and covers 6 by 10 once turned.
        Transform = kept * glm::translate(Mat4(1), Vec3(c.x, 0, c.y)) * glm::rotate(Mat4(1), Pi / 2, Vec3(0, 1, 0)) *
                    glm::translate(Mat4(1), Vec3(-c.x, 0, -c.y));
        const Vec2 half = r.Size() / 2.0f;
        lo = c - Vec2(half.y, half.x);
        hi = c + Vec2(half.y, half.x);
    }
    const float midZ = (lo.y + hi.y) / 2, top = base + rise;
    // Square to the slope: with a half depth of 4 and a rise of 3 it is (0, 0.8, -0.6).
    const Vec3 southNormal = Normalized(Vec3(0, hi.y - midZ, -rise));
    const Vec3 northNormal = Normalized(Vec3(0, hi.y - midZ, rise));
    const UvMap tiles{{1.2f, 1.2f}};
    Quad({Vec3(lo.x, base, lo.y), Vec3(lo.x, top, midZ), Vec3(hi.x, top, midZ), Vec3(hi.x, base, lo.y)}, southNormal,
         roof, tiles);
    Quad({Vec3(hi.x, base, hi.y), Vec3(hi.x, top, midZ), Vec3(lo.x, top, midZ), Vec3(lo.x, base, hi.y)}, northNormal,
         roof, tiles);
    // Brings the gables back from the roof's edge to the original area, so the roof juts out past
    // them.
    const float inset = overhang;
    Triangle(
        {Vec3(lo.x + inset, base, lo.y + inset), Vec3(lo.x + inset, top, midZ), Vec3(lo.x + inset, base, hi.y - inset)},
        Axis::Left, gable);
    Triangle(
        {Vec3(hi.x - inset, base, lo.y + inset), Vec3(hi.x - inset, top, midZ), Vec3(hi.x - inset, base, hi.y - inset)},
        Axis::Right, gable);
    // Without this, solids added later would be turned with the roof.
    Transform = kept;
}

// Needs at least two bands, as one gives only the two poles. `height` is the full height, centred
// on `centre`.
void MeshMaker::Blob(Vec3 centre, float radius, float height, Color color, int segments, int bands) {
    // Rings of a sphere, squashed; shared normals at each ring keep it smooth but faceted by its few segments.
    std::vector<Ring> rings;
    for (int b = 0; b <= bands; ++b) {
        const float t = Pi * static_cast<float>(b) / static_cast<float>(bands);
        // The minus sign starts the rings at the bottom, as Lathe expects, and the poles get an
        // exact 0 because sin(Pi) in floats is not quite zero. With radius 10, height 8 and four
        // bands, the second ring has a radius of about 7.07 at -2.83.
        rings.push_back({b == 0 || b == bands ? 0.0f : radius * std::sin(t), -height / 2 * std::cos(t)});
    }
    Lathe(centre, rings, segments, color);
}

void MeshMaker::MoveInto(Engine::Mesh& mesh) {
    // Read before the insertions. If the mesh already holds 24 vertices, index 3 becomes 27. The
    // mesh's own vertex lists must be equally long, or the appended entries would no longer line
    // up.
    const auto base = static_cast<std::uint32_t>(mesh.Positions.size());
    mesh.Positions.insert(mesh.Positions.end(), positions.begin(), positions.end());
    mesh.Normals.insert(mesh.Normals.end(), normals.begin(), normals.end());
    mesh.Uvs.insert(mesh.Uvs.end(), uvs.begin(), uvs.end());
    mesh.Colors.insert(mesh.Colors.end(), colors.begin(), colors.end());
    for (std::uint32_t index : indices) mesh.Indices.push_back(base + index);
    // Clearing restarts the indices at 0 for the next batch; Transform is kept.
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
}

std::shared_ptr<Engine::Mesh> MeshMaker::Finish(std::string name) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->Name = std::move(name);
    MoveInto(*mesh);
    // Called once the data is in place; MoveInto does not do this for a mesh passed to it
    // directly.
    mesh->MarkChanged();
    return mesh;
}

}  // namespace Content::Makers
