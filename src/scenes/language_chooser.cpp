#include "scenes/language_chooser.h"

#include "i18n/game_multi_lang.h"
#include "i18n/lang_drop_down.h"
#include "scenes/screen_prefabs.h"

namespace tarvenia {

namespace {
constexpr float kTextPixels = 24;
// Over the title bar; the open list over the menu's panels too.
constexpr float kLayer = screen_layers::kTitleBar + 1;
constexpr float kListLayer = 400;

const Color kText = Color::rgb(255, 255, 255);
}  // namespace

GameObject& addLanguageChooser(const UiCanvas& canvas) {
    return addLanguageChooser(canvas, kLanguageChooser, titleBarLeftSlot(kLanguageChooserSize), kLayer, kListLayer);
}

// Each language is named in its own words, the same in every file.
GameObject& addLanguageChooser(const UiCanvas& canvas, const std::string& name, const UiRect& rect, float layer,
                               float listLayer) {
    UiDropDownDef def;
    def.name = name;
    def.rect = rect;
    def.layer = layer;
    def.listLayer = listLayer;
    def.pictures = standardDropDownPictures();
    def.text = {kTextPixels, kText, Text::Align::Center, true};
    for (const char* code : kShippedLanguages) def.options.push_back(UiCaption::ofKey(std::string("language_") + code));
    GameObject& box = addDropDown(canvas, def);
    auto& chooser = box.addBehaviour<LangDropDown>();
    chooser.myLangs.assign(kShippedLanguages.begin(), kShippedLanguages.end());
    chooser.drp = box.getBehaviour<UiDropDown>();
    return box;
}

}  // namespace tarvenia
