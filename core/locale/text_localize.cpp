#include "core/locale/text_localize.h"

#include <algorithm>

#include "core/locale/localize_manager.h"
#include "engine/context.h"
#include "engine/game_object.h"
#include "engine/ui/text.h"

namespace ws {

namespace {

// The live labels of this run; each joins when made and leaves when destroyed, active or not, so a
// popup opened after a change of language already speaks it.
struct LiveLabels {
    std::vector<TextLocalize*> all;
};

std::vector<TextLocalize*>& Live() {
    return Context::Current().Get<LiveLabels>().all;
}

}  // namespace

TextLocalize::TextLocalize() {
    Live().push_back(this);
}

TextLocalize::~TextLocalize() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void TextLocalize::SetKey(TextKey newKey, std::vector<std::string> newArgs) {
    key = newKey;
    args = std::move(newArgs);
    UpdateTextAndFont();
}

void TextLocalize::SetArgs(std::vector<std::string> newArgs) {
    args = std::move(newArgs);
    UpdateTextAndFont();
}

void TextLocalize::UpdateTextAndFont() {
    if (!textComponent) return;
    textComponent->text = LocalizeManager::Current().Text(key, args);
}

void TextLocalize::UpdateInstances() {
    for (TextLocalize* label : Live()) label->UpdateTextAndFont();
}

TextLocalize& Localize(Text& text, TextKey key, std::vector<std::string> args) {
    TextLocalize* label = text.gameObject().GetComponent<TextLocalize>();
    if (!label) label = &text.gameObject().AddComponent<TextLocalize>();
    label->textComponent = &text;
    label->SetKey(key, std::move(args));
    return *label;
}

}  // namespace ws
