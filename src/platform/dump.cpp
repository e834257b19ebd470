/*
 * Gathers the active scene's objects, some game-wide values and the preferences into one JSON
 * value, then writes it out as indented text, replacing what the file held. Without a scene the
 * same top-level keys are still there, with an empty name, time 0 and an empty object list.
 */
#include "platform/dump.h"

#include <fstream>

#include "platform/game.h"

namespace tarvenia {

namespace {
nlohmann::json vec(Vec3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }

nlohmann::json dumpObject(const GameObject& o) {
    nlohmann::json j{{"name", o.name()},
                     {"tag", o.tag()},
                     {"active", o.activeInHierarchy()},
                     {"position", vec(o.position())},
                     {"rotation", vec(o.localEuler())},
                     {"scale", vec(o.localScale())}};
    // Keys for parts an object lacks are left out, not written as null, so a reader has to test
    // for them.
    if (const Renderer* r = o.renderer()) {
        j["visible"] = r->visible;
        if (!r->picture.empty()) j["picture"] = r->picture;
    }
    if (o.collider() || o.body()) j["colliderEnabled"] = o.colliderEnabled();
    if (const Text* t = o.text()) j["text"] = t->text;
    return j;
}
}  // namespace

nlohmann::json dumpGame(Game& game) {
    nlohmann::json j;
    Scene* scene = game.scene();
    j["scene"] = scene ? scene->name() : "";
    j["frame"] = game.frameCount();
    j["sceneTime"] = scene ? scene->time() : 0.0;
    j["timeScale"] = game.timeScale();
    auto objects = nlohmann::json::array();
    if (scene)
        for (const GameObject* o : scene->objects()) objects.push_back(dumpObject(*o));
    j["objects"] = std::move(objects);
    auto prefs = nlohmann::json::object();
    for (const auto& [key, value] : game.prefs().values())
        std::visit([&, &k = key](const auto& v) { prefs[k] = v; }, value);
    j["prefs"] = std::move(prefs);
    return j;
}

bool writeDump(Game& game, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::trunc);
    // Text that is not valid UTF-8 gets replacement characters; the library's default handler
    // would throw here and lose the whole dump.
    if (out) out << dumpGame(game).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) {
        game.log().error("Cannot write the dump to {}", file.string());
        return false;
    }
    return true;
}

}  // namespace tarvenia
