/*
 * Checks how a flat picture in the world becomes a mesh of screen triangles. A plane's corners
 * decide how many cells per side it is split into, since mapping a texture straight across a
 * triangle is exact only without perspective distortion; the mesh is then built from that grid.
 * The tests compare the vertices with the camera's own projection, and check that a refused plane
 * leaves the mesh as it was.
 */
#include "platform/sdl/sdl_scene_geometry.h"

#include <gtest/gtest.h>

namespace tarvenia {
namespace {

// In screen pixels; it leaves room for float rounding along two different routes to the same
// point.
constexpr float kPixelTolerance = 0.05f;
constexpr SDL_FRect kWholePicture{0, 0, 1, 1};

Camera topDown() { return Camera{}; }  // at (0, 0, -10) looking along +z at the field

// Tilted against the field, so the depth varies across it and perspective distorts the picture.
Camera slanted() {
    Camera camera;
    camera.position = {0, -9, -6};
    camera.eulerDegrees = {-50, 0, 0};
    return camera;
}

Camera orthographic() {
    Camera camera = slanted();
    camera.orthographic = true;
    return camera;
}

Mat4 field() { return Mat4::trs({0, 0, 0}, {}, {16, 9, 1}); }

TEST(PlaneSubdivisions, AffineMappingIsKeptWhereItIsExact) {
    EXPECT_EQ(planeSubdivisions(topDown(), planeCorners(field())), 1) << "a plane facing the camera";
    EXPECT_EQ(planeSubdivisions(orthographic(), planeCorners(field())), 1) << "any plane, orthographic";
}

TEST(PlaneSubdivisions, GrowWithSlantAndSizeUpToTheCap) {
    // The same slant as the board, but so small that the depth hardly changes across it; one cell
    // is enough.
    Mat4 smallChip = Mat4::trs({0, 0, 0}, {}, {0.2f, 0.2f, 1});
    int chip = planeSubdivisions(slanted(), planeCorners(smallChip));
    int board = planeSubdivisions(slanted(), planeCorners(field()));
    int tilted = planeSubdivisions(topDown(), planeCorners(Mat4::trs({0, 0, 0}, {60, 0, 0}, {16, 9, 1})));
    EXPECT_EQ(chip, 1);
    EXPECT_GT(board, 4);
    EXPECT_GT(tilted, 4);
    EXPECT_LE(board, 16);
}

TEST(PlaneSubdivisions, NoneWhenThePlaneReachesBehindTheCamera) {
    // Turned edge-on at the camera's own place, the plane reaches from z = -12 to -8, on both
    // sides of the camera at -10. Points behind it have no usable projection, hence 0 instead of a
    // count.
    Mat4 throughCamera = Mat4::trs({0, 0, -10}, {90, 0, 0}, {4, 4, 1});
    EXPECT_EQ(planeSubdivisions(topDown(), planeCorners(throughCamera)), 0);
}

// Every grid vertex must land where the camera projects that point of the plane, and carry
// the texture coordinate of that point (top-left of the picture at local (-0.5, +0.5)).
void expectGridMatchesCamera(const Camera& camera, const Mat4& world) {
    Mesh mesh;
    ASSERT_TRUE(appendPlane(camera, world, {1, 2, 3, 4}, kWholePicture, mesh));
    int cells = planeSubdivisions(camera, planeCorners(world));
    // A grid of n cells per side has n + 1 vertices per side, and two triangles of three indices
    // for each cell: 2 cells give 9 vertices and 24 indices.
    ASSERT_EQ(mesh.vertices.size(), std::size_t((cells + 1) * (cells + 1)));
    EXPECT_EQ(mesh.indices.size(), std::size_t(cells * cells * 6));
    for (const SDL_Vertex& v : mesh.vertices) {
        // With the whole picture mapped, the texture coordinate tells where on the plane a vertex
        // lies. Texture y runs down and local y runs up, so (0, 0) turns back into (-0.5, 0.5).
        Vec3 local{v.tex_coord.x - 0.5f, 0.5f - v.tex_coord.y, 0};
        auto expected = camera.worldToScreen(world.transformPoint(local));
        ASSERT_TRUE(expected);
        EXPECT_NEAR(v.position.x, expected->x, kPixelTolerance);
        EXPECT_NEAR(v.position.y, expected->y, kPixelTolerance);
        EXPECT_EQ(v.color.r, 1);
        EXPECT_EQ(v.color.a, 4);
    }
    for (int index : mesh.indices) EXPECT_LT(std::size_t(index), mesh.vertices.size());
}

TEST(AppendPlane, GridFollowsTheCameraProjection) {
    expectGridMatchesCamera(slanted(), field());
    expectGridMatchesCamera(orthographic(), Mat4::trs({1, 2, 0}, {0, 0, 30}, {3, 2, 1}));
    expectGridMatchesCamera(topDown(), Mat4::trs({0, 3, -0.5f}, {30, 0, 0}, {5, 1.4f, 1}));
}

TEST(AppendPlane, SpreadsThePictureRegionOverThePlane) {
    Mesh mesh;
    ASSERT_TRUE(appendPlane(topDown(), Mat4{}, {}, {0.25f, 0.5f, 0.125f, 0.25f}, mesh));
    // One cell, with its vertices in rows: 0 is the top left and 3 the bottom right. The region's
    // far corner is 0.25 + 0.125 = 0.375 and 0.5 + 0.25 = 0.75.
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].tex_coord.x, 0.25f);
    EXPECT_FLOAT_EQ(mesh.vertices[0].tex_coord.y, 0.5f);
    EXPECT_FLOAT_EQ(mesh.vertices[3].tex_coord.x, 0.375f);
    EXPECT_FLOAT_EQ(mesh.vertices[3].tex_coord.y, 0.75f);
    EXPECT_LT(mesh.vertices[0].position.x, mesh.vertices[3].position.x) << "left to right";
    EXPECT_LT(mesh.vertices[0].position.y, mesh.vertices[3].position.y) << "top to bottom";
}

TEST(AppendPlane, APlaneOfOneColourNeedsNoGrid) {
    Mesh mesh;
    // Shows first that this plane would need a grid for a picture, so the four vertices below come
    // from the empty region alone: with one texture coordinate everywhere there is nothing to
    // distort.
    ASSERT_GT(planeSubdivisions(slanted(), planeCorners(field())), 1);
    ASSERT_TRUE(appendPlane(slanted(), field(), {}, {0.5f, 0.5f, 0, 0}, mesh));
    EXPECT_EQ(mesh.vertices.size(), 4u);
}

TEST(AppendPlane, AppendsNothingBehindTheNearPlane) {
    Mesh mesh;
    // Puts a rectangle in the mesh first, so that the counts below also show that earlier content
    // survives a refused plane.
    appendScreenRect({0, 0, 10, 10}, {}, kWholePicture, mesh);
    EXPECT_FALSE(appendPlane(topDown(), Mat4::trs({0, 0, -20}, {}, {1, 1, 1}), {}, kWholePicture, mesh));
    EXPECT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.indices.size(), 6u);
}

TEST(ProjectedLength, ShrinksWithDistanceUnderPerspectiveOnly) {
    Camera camera = topDown();
    float atField = projectedLength(camera, {0, 0, 0}, 1);
    // At distance 10 the view is 2 * 10 * tan(30°) = 11.55 units high over 720 pixels, so one unit
    // is about 62.4 pixels. At distance 20 it is half that.
    EXPECT_NEAR(atField, 720 / (2 * 10 * std::tan(30 * 3.14159265f / 180)), kPixelTolerance);
    EXPECT_NEAR(projectedLength(camera, {0, 0, 10}, 1), atField / 2, kPixelTolerance);
    camera.orthographic = true;
    EXPECT_NEAR(projectedLength(camera, {0, 0, 0}, 1), projectedLength(camera, {3, 0, 40}, 1), kPixelTolerance);
    // The orthographic size is half the height of the view, whatever the depth.
    EXPECT_NEAR(projectedLength(camera, {0, 0, 0}, 1), 720 / (2 * camera.orthographicSize), kPixelTolerance);
}

}  // namespace
}  // namespace tarvenia
