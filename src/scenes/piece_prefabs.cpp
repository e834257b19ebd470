#include "scenes/piece_prefabs.h"

#include <vector>

#include "art/art_names.h"
#include "names/game_names.h"
#include "names/game_tags.h"
#include "play/ball_manager.h"
#include "play/player_controller.h"
#include "scenes/match_scene_parts.h"

namespace tarvenia::pieces {

namespace {
// Masses and damping chosen so a full-power flick (impulse ≈ 37) starts a unit at ≈ 18 units/s
// and carries it about two thirds of the pitch before it stops.
constexpr float kUnitMass = 2.0f;
constexpr float kUnitDamping = 0.9f;
constexpr float kUnitBounce = 0.55f;  // units thud rather than ping off each other
constexpr float kUnitFriction = 0.2f;  // a glancing hit turns a piece a little without dragging it along
constexpr float kUnitSpinDamping = 2;  // a clipped unit stops spinning within a second or two
constexpr float kRingScale = 1.45f;    // the selection ring, relative to the unit
constexpr float kBallFriction = 0.1f;  // the ball slides along a rail instead of catching on it
constexpr float kBallMass = 0.6f;      // light enough that a unit's hit sends it well past the unit
constexpr float kBallBounce = 0.8f;    // rebounds cleanly off walls and posts
constexpr float kTrailSize = 1.35f;

constexpr float kPostRadius = 0.25f;
constexpr float kWallBounce = 0.75f;  // cushions return most of a hit, like a table's rim
constexpr float kPostBounce = 0.8f;    // posts are hard: pieces ring off them a little livelier than off a rail
constexpr float kWallFriction = 0.1f;  // rails are smooth: a ball skims along them
constexpr float kTriggerNear = kWallX + kBallSize;  // the ball counts once it is wholly past the goal line
constexpr float kTriggerFar = 17.6f;
constexpr float kNetZ = kFieldZ - 0.05f;  // on the pitch, behind every piece

// A sprung cushion lines the back of each net. It stands close enough to the goal line that a
// unit resting against it still reaches kUnitOverhang in front of the line, so no unit can sit
// wholly inside a net out of everyone's reach; the ball, half a unit across, still lies wholly
// past the line against it and so reaches the trigger.
constexpr float kUnitOverhang = 0.2f;
constexpr float kBumperFace = kWallX + kUnitSize - kUnitOverhang;
constexpr float kBumperBounce = 0.9f;  // livelier than a rail: whatever runs into it comes back out
constexpr float kBumperZ = kNetZ - 0.01f;
const Color kBumperColour = Color::rgb(214, 222, 232);

const DiscDef kUnitBody{.radius = kUnitSize / 2, .mass = kUnitMass, .restitution = kUnitBounce,
                        .friction = kUnitFriction, .linearDamping = kUnitDamping,
                        .angularDamping = kUnitSpinDamping};
const DiscDef kBallBody{.radius = kBallSize / 2, .mass = kBallMass, .restitution = kBallBounce,
                        .friction = kBallFriction, .bullet = true};
const DiscDef kPostBody{.kind = BodyKind::Static, .radius = kPostRadius, .restitution = kPostBounce};

void attachUnitControllers(Scene& scene, GameObject& unit, GameObject& ring) {
    const SoundClip* hit = scene.game().sounds().find(art::kUnitBallHit);
    if (unit.tag() == side::kOpponent) {
        auto& c = unit.addBehaviour<OpponentUnitController>();
        c.selectionCircle = &ring;
        c.unitsBallHit = hit;
    } else {
        auto& c = unit.addBehaviour<playerController>();
        c.selectionCircle = &ring;
        unit.addBehaviour<playerColliderManager>().unitsBallHit = hit;
    }
}

void addPost(Scene& scene, const std::string& name, Vec2 at) {
    GameObject& post = scene.create(name);
    post.setTag(tag::kGatePost);
    post.setLocalPosition({at.x, at.y, kPieceZ});
    post.setLocalScale({kPostRadius * 2, kPostRadius * 2, kPostRadius * 2});
    post.addRenderer({Renderer::Shape::Disc, "", Color::rgb(235, 235, 240)});
    scene.addBody(post, kPostBody.body());
}

// The cushion fills the net from kBumperFace to the back wall across the whole mouth.
void addBumper(Scene& scene, const GoalDef& goal) {
    float thickness = kGoalBack - kBumperFace, height = kMouthTop - kMouthBottom;
    GameObject& bumper = scene.create(goal.triggerName + "Bumper");
    bumper.setLocalPosition({goal.end * (kBumperFace + thickness / 2), (kMouthTop + kMouthBottom) / 2, kPieceZ});
    BodyDef def;
    def.kind = BodyKind::Static;
    ShapeDef cushion = ShapeDef::makeBox({thickness / 2, height / 2});
    cushion.restitution = kBumperBounce;
    cushion.friction = kWallFriction;
    def.shapes.push_back(cushion);
    scene.addBody(bumper, def);
    match_layout::addQuad(scene, goal.triggerName + "BumperPad", {0, 0, kBumperZ - kPieceZ}, {thickness, height}, "",
                          kBumperColour, &bumper);
}
}  // namespace

GameObject& addUnit(Scene& scene, const std::string& name, const std::string& tag, Vec2 at) {
    GameObject& unit = scene.create(name);
    unit.setTag(tag);
    unit.setLocalPosition({at.x, at.y, kPieceZ});
    unit.setLocalScale({kUnitSize, kUnitSize, kUnitSize});
    unit.addRenderer({Renderer::Shape::Disc, "", Color{}});
    unit.addCollider({Collider::Shape::Disc, {1, 1, 1}});
    unit.addAudioSource();
    scene.addBody(unit, kUnitBody.body());

    GameObject& ring = match_layout::addQuad(scene, "SelectionCircle", {0, 0, 0.02f}, {kRingScale, kRingScale},
                                             art::kSelectionRing, Color{}, &unit);
    ring.renderer()->visible = false;
    attachUnitControllers(scene, unit, ring);
    return unit;
}

BallPiece addBall(Scene& scene, Vec3 at) {
    GameObject& ball = scene.create("Ball");
    ball.setTag(tag::kBall);
    ball.setLocalPosition(at);
    ball.setLocalScale({kBallSize, kBallSize, kBallSize});
    ball.addRenderer({Renderer::Shape::Sphere, art::kBall, Color{}});
    ball.addCollider({Collider::Shape::Sphere, {1, 1, 1}});
    ball.addAudioSource();
    scene.addBody(ball, kBallBody.body());
    GameObject& trail = match_layout::addQuad(scene, "BallTrail", {0, 0, 0.03f}, {kTrailSize, kTrailSize}, "",
                                              Color{1, 1, 1, 0.18f}, &ball);
    trail.renderer()->shape = Renderer::Shape::Disc;
    ball.addBehaviour<BallManager>().ballHitPost = scene.game().sounds().find(art::kPostHit);
    return {&ball, &trail};
}

GameObject& addGoalTrigger(Scene& scene, const GoalDef& goal) {
    GameObject& trigger = scene.create(goal.triggerName);
    trigger.setTag(goal.triggerTag);
    trigger.setLocalPosition({goal.end * (kTriggerNear + kTriggerFar) / 2, (kMouthTop + kMouthBottom) / 2, kPieceZ});
    BodyDef def;
    def.kind = BodyKind::Static;
    ShapeDef box = ShapeDef::makeBox({(kTriggerFar - kTriggerNear) / 2, (kMouthTop - kMouthBottom) / 2});
    box.sensor = true;
    def.shapes.push_back(box);
    scene.addBody(trigger, def);
    return trigger;
}

GameObject& addGoal(Scene& scene, const GoalDef& goal) {
    float depth = kGoalBack - kWallX;
    match_layout::addQuad(scene, goal.triggerName + "Net",
                          {goal.end * (kWallX + depth / 2), (kMouthTop + kMouthBottom) / 2, kNetZ},
                          {depth * goal.end, kMouthTop - kMouthBottom}, art::kGoalNet);
    addBumper(scene, goal);
    GameObject& trigger = addGoalTrigger(scene, goal);
    std::string end = goal.end > 0 ? "Right" : "Left";
    addPost(scene, "GatePost-" + end + "Top", {goal.end * kWallX, kMouthTop});
    addPost(scene, "GatePost-" + end + "Bottom", {goal.end * kWallX, kMouthBottom});
    return trigger;
}

GameObject& addEndWalls(Scene& scene, const std::string& name, float end) {
    float x = kWallX * end, back = kGoalBack * end;
    WallDef walls{.points = {{0, kWallTop}, {x, kWallTop}, {x, kMouthTop}, {back, kMouthTop}, {back, kMouthBottom},
                             {x, kMouthBottom}, {x, kWallBottom}, {0, kWallBottom}},
                  .restitution = kWallBounce,
                  .friction = kWallFriction};
    GameObject& object = scene.create(name);
    scene.addBody(object, walls.body());
    return object;
}

}  // namespace tarvenia::pieces
