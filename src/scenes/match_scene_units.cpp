#include "art/art_names.h"
#include "match/global_game_manager.h"
#include "names/game_names.h"
#include "play/ball_manager.h"
#include "play/player_controller.h"
#include "scenes/match_scene_parts.h"

namespace tarvenia::match_layout {

namespace {
// Masses and damping chosen so a full-power flick (impulse ≈ 37) starts a unit at ≈ 18 units/s
// and carries it about two thirds of the pitch before it stops.
constexpr float kUnitMass = 2.0f;
constexpr float kUnitDamping = 0.9f;
constexpr float kUnitBounce = 0.55f;  // units thud rather than ping off each other
constexpr float kUnitFriction = 0.2f;  // a glancing hit turns a piece a little without dragging it along
constexpr float kUnitSpinDamping = 2;  // a clipped unit stops spinning within a second or two
constexpr float kBallFriction = 0.1f;  // the ball slides along a rail instead of catching on it
constexpr float kBallMass = 0.6f;    // light enough that a unit's hit sends it well past the unit
constexpr float kBallBounce = 0.8f;  // rebounds cleanly off walls and posts
constexpr float kRingScale = 1.45f;  // the selection ring, relative to the unit
constexpr float kBenchY = -11.6f;    // units wait below the pitch until they glide in
constexpr Vec3 kBallStart{0, -0.81f, kPieceZ};
constexpr const char* kCentredFan = "aim_fan_centred";

// The fan's art starts at its left edge; padded to twice the width, the fan's origin is the
// unit it fans out from.
void addCentredFan(PictureLibrary& pictures) {
    const Image* fan = pictures.find(art::kAimFan);
    if (!fan || fan->height > fan->width * 2 || pictures.contains(kCentredFan)) return;
    Image centred(fan->width * 2, fan->width * 2);
    int top = (centred.height - fan->height) / 2;
    for (int y = 0; y < fan->height; ++y)
        for (int x = 0; x < fan->width; ++x) centred.at(fan->width + x, top + y) = fan->at(x, y);
    pictures.add(kCentredFan, std::move(centred));
}

struct SideLayout {
    const char* tag;
    const char* prefix;
    float benchX;  // first bench spot; the others follow towards the halfway line
    float step;
};
constexpr SideLayout kSides[] = {{side::kPlayer, "P1-Unit-", -14, 1.8f},
                                 {side::kPlayer2, "P2-Unit-", 14, -1.8f},
                                 {side::kOpponent, "CPU-Unit-", 14, -1.8f}};

GameObject& addUnit(Scene& scene, const SideLayout& side, int i) {
    GameObject& unit = scene.create(side.prefix + std::to_string(i));
    unit.setTag(side.tag);
    unit.setLocalPosition({side.benchX + side.step * float(i), kBenchY, kPieceZ});
    unit.setLocalScale({kUnitSize, kUnitSize, kUnitSize});
    unit.addRenderer({Renderer::Shape::Disc, "", Color{}});
    unit.addCollider({Collider::Shape::Disc, {1, 1, 1}});
    unit.addAudioSource();
    BodyDef def;
    ShapeDef circle = ShapeDef::makeCircle(kUnitSize / 2);
    circle.restitution = kUnitBounce;
    circle.friction = kUnitFriction;
    def.shapes.push_back(circle);
    def.mass = kUnitMass;
    def.linearDamping = kUnitDamping;
    def.angularDamping = kUnitSpinDamping;
    scene.addBody(unit, def);

    GameObject& ring = addQuad(scene, "SelectionCircle", {0, 0, 0.02f}, {kRingScale, kRingScale},
                               art::kSelectionRing, Color{}, &unit);
    ring.renderer()->visible = false;
    const SoundClip* hit = scene.game().sounds().find(art::kUnitBallHit);
    if (std::string(side.tag) == tarvenia::side::kOpponent) {
        auto& c = unit.addBehaviour<OpponentUnitController>();
        c.selectionCircle = &ring;
        c.unitsBallHit = hit;
    } else {
        auto& c = unit.addBehaviour<playerController>();
        c.selectionCircle = &ring;
        unit.addBehaviour<playerColliderManager>().unitsBallHit = hit;
    }
    return unit;
}
}  // namespace

void addTeams(Scene& scene, GlobalGameManager& manager) {
    std::vector<GameObject*>* lists[] = {&manager.playerUnits, &manager.player2Units, &manager.OpponentUnits};
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < kUnitsPerSide; ++i) lists[s]->push_back(&addUnit(scene, kSides[s], i));
}

void addBall(Scene& scene, GlobalGameManager& manager) {
    GameObject& ball = scene.create("Ball");
    ball.setTag("ball");
    ball.setLocalPosition(kBallStart);
    ball.setLocalScale({kBallSize, kBallSize, kBallSize});
    ball.addRenderer({Renderer::Shape::Sphere, art::kBall, Color{}});
    ball.addCollider({Collider::Shape::Sphere, {1, 1, 1}});
    ball.addAudioSource();
    BodyDef def;
    ShapeDef circle = ShapeDef::makeCircle(kBallSize / 2);
    circle.restitution = kBallBounce;
    circle.friction = kBallFriction;
    def.shapes.push_back(circle);
    def.mass = kBallMass;
    def.bullet = true;
    scene.addBody(ball, def);
    GameObject& trail = addQuad(scene, "BallTrail", {0, 0, 0.03f}, {1.35f, 1.35f}, "",
                                Color{1, 1, 1, 0.18f}, &ball);
    trail.renderer()->shape = Renderer::Shape::Disc;
    manager.ballTrail = &trail;
    auto& rules = ball.addBehaviour<BallManager>();
    rules.ballHitPost = scene.game().sounds().find(art::kPostHit);
}

void addAimMarkers(Scene& scene) {
    addCentredFan(scene.game().pictures());
    GameObject& begin = scene.create("MouseHelperBegin");
    begin.setTag("mouseHelperBegin");
    begin.addBehaviour<mouseFollow>();
    GameObject& end = scene.create("MouseHelperEnd");
    end.setTag("mouseHelperEnd");

    // The aim pieces live in a frame mirrored in y: there the orientation the controller gives
    // them turns their art towards the pull (fan) and, with the arrow's negative scale, the shot.
    GameObject& space = scene.create("AimSpace");
    space.setLocalScale({1, -1, 1});
    GameObject& fan = addQuad(scene, "HelperArrow", {0, 0, 0}, {1, 1}, kCentredFan, Color{}, &space);
    fan.setTag("helperArrow");
    fan.renderer()->visible = false;
    GameObject& pivot = scene.create("AimPivot", &fan);
    pivot.setTag("aimPivot");
    GameObject& circle = addQuad(scene, "ShootCircle", {0, 0, 0}, {0.35f, 0.35f}, art::kPowerCircle, Color{}, &space);
    circle.setTag("shootCircle");
    circle.renderer()->visible = false;
    GameObject& arrow = scene.create("AimArrow", &space);
    arrow.setTag("aimArrow");
    GameObject& body = addQuad(scene, "AimArrowBody", {0.5f, 0, -0.02f}, {1, 0.45f}, art::kAimArrow, Color{}, &arrow);
    body.setTag("aimArrowBody");
    body.renderer()->visible = false;
}

}  // namespace tarvenia::match_layout
