#pragma once
// A label bound to a key of the text table: it shows the key's text in the current language and
// follows every change of language (UpdateInstances), so no screen redraws its words itself.
// Numbers and names that go into the text ("LEVEL {0}") are its args.
#include <string>
#include <vector>

#include "core/locale/text_key.h"
#include "engine/component.h"

namespace ws {

class Text;

class TextLocalize : public Component {
public:
    TextLocalize();
    ~TextLocalize() override;

    Text* textComponent = nullptr;
    TextKey key;
    std::vector<std::string> args;

    // Binds the label to `key` and shows it at once.
    void SetKey(TextKey newKey, std::vector<std::string> newArgs = {});
    void SetArgs(std::vector<std::string> newArgs);
    void UpdateTextAndFont();

    // Every live label shows its text again in the current language.
    static void UpdateInstances();
};

// Binds `text` to `key` (adding its TextLocalize the first time) and shows it.
TextLocalize& Localize(Text& text, TextKey key, std::vector<std::string> args = {});

}  // namespace ws
