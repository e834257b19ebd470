#include "art/art_names.h"
#include "scenes/match_scene_parts.h"

namespace tarvenia::match_layout {

namespace {
// The free area the ball plays in, and the walls just outside it.
constexpr float kWallX = 15.8f;
constexpr float kWallTop = 8.3f;
constexpr float kWallBottom = -10.3f;
constexpr float kMouthTop = 2.7f;
constexpr float kMouthBottom = -4.7f;
constexpr float kGoalBack = 17.8f;
constexpr float kPostRadius = 0.25f;
constexpr float kWallBounce = 0.75f;  // cushions return most of a hit, like a table's rim
constexpr float kPostBounce = 0.8f;    // posts are hard: pieces ring off them a little livelier than off a rail
constexpr float kWallFriction = 0.1f;  // rails are smooth: a ball skims along them
constexpr float kTriggerNear = kWallX + kBallSize;  // the ball counts once it is wholly past the goal line
constexpr float kTriggerFar = 17.6f;
constexpr float kFrameMargin = 1.2f;
constexpr float kFieldZ = 0.2f;  // behind every piece
// The pitch picture covers x -16..16 and y -11..9, so its painted rail meets the walls.
constexpr Vec2 kPitchSize{32, 20};
constexpr float kPitchCentreY = -1;

BodyDef staticChain(std::vector<Vec2> points, bool loop) {
    BodyDef def;
    def.kind = BodyKind::Static;
    ShapeDef chain = ShapeDef::makeChain(std::move(points), loop);
    chain.restitution = kWallBounce;
    chain.friction = kWallFriction;
    def.shapes.push_back(chain);
    return def;
}

// One side of the walls: from the halfway point of the top rail round the goal box to the
// halfway point of the bottom rail. `sign` is +1 for the +x end.
std::vector<Vec2> railAndGoal(float sign) {
    float x = kWallX * sign, back = kGoalBack * sign;
    return {{0, kWallTop},   {x, kWallTop},      {x, kMouthTop},  {back, kMouthTop},
            {back, kMouthBottom}, {x, kMouthBottom}, {x, kWallBottom}, {0, kWallBottom}};
}

void addPost(Scene& scene, const std::string& name, Vec2 at) {
    GameObject& post = scene.create(name);
    post.setTag("gatePost");
    post.setLocalPosition({at.x, at.y, kPieceZ});
    post.setLocalScale({kPostRadius * 2, kPostRadius * 2, kPostRadius * 2});
    post.addRenderer({Renderer::Shape::Disc, "", Color::rgb(235, 235, 240)});
    BodyDef def;
    def.kind = BodyKind::Static;
    ShapeDef circle = ShapeDef::makeCircle(kPostRadius);
    circle.restitution = kPostBounce;
    def.shapes.push_back(circle);
    scene.addBody(post, def);
}

void addGoal(Scene& scene, const std::string& triggerName, const std::string& tag, float sign) {
    float centreY = (kMouthTop + kMouthBottom) / 2;
    float depth = kGoalBack - kWallX;
    addQuad(scene, triggerName + "Net", {sign * (kWallX + depth / 2), centreY, kFieldZ - 0.05f},
            {depth * sign, kMouthTop - kMouthBottom}, art::kGoalNet);
    GameObject& trigger = scene.create(triggerName);
    trigger.setTag(tag);
    trigger.setLocalPosition({sign * (kTriggerNear + kTriggerFar) / 2, centreY, kPieceZ});
    BodyDef def;
    def.kind = BodyKind::Static;
    ShapeDef box = ShapeDef::makeBox({(kTriggerFar - kTriggerNear) / 2, (kMouthTop - kMouthBottom) / 2});
    box.sensor = true;
    def.shapes.push_back(box);
    scene.addBody(trigger, def);
    std::string side = sign > 0 ? "Right" : "Left";
    addPost(scene, "GatePost-" + side + "Top", {sign * kWallX, kMouthTop});
    addPost(scene, "GatePost-" + side + "Bottom", {sign * kWallX, kMouthBottom});
}
}  // namespace

void addField(Scene& scene, const LeagueLook& look) {
    float height = kWallTop - kWallBottom, centreY = (kWallTop + kWallBottom) / 2;
    addQuad(scene, "Table", {0, centreY, kFieldZ + 0.1f},
            {2 * kGoalBack + 2 * kFrameMargin, height + 2 * kFrameMargin}, "", look.table);
    addQuad(scene, "Pitch", {0, kPitchCentreY, kFieldZ}, kPitchSize, art::kPitch);

    GameObject& left = scene.create("WallsLeft");
    scene.addBody(left, staticChain(railAndGoal(-1), false));
    GameObject& right = scene.create("WallsRight");
    scene.addBody(right, staticChain(railAndGoal(1), false));

    addGoal(scene, "PlayerGoalTrigger", "playerGoalTrigger", -1);
    addGoal(scene, "OpponentGoalTrigger", "opponentGoalTrigger", 1);
    GameObject& basket = scene.create("PlayerBasketCenter");
    basket.setTag("PlayerBasketCenter");
    basket.setLocalPosition({-16.8f, (kMouthTop + kMouthBottom) / 2, kPieceZ});
}

}  // namespace tarvenia::match_layout
