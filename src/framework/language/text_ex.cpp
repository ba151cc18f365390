/*
 * Remembers the key last written and passes its translation on to the plain Text. LocalModule does
 * the lookup.
 */
#include "framework/language/text_ex.h"

#include "engine/scene/world_local.h"
#include "framework/language/local_module.h"

namespace RVGame {

TextEx::Translator& TextEx::TranslateCall() {
    return WorldLocal<Translator>();
}

void TextEx::SetText(std::string value) {
    if (!m_Localization) return Text::SetText(std::move(value));
    // Rewriting the same key is skipped, but an empty value goes through and clears the text.
    if (!value.empty() && value == storekey) return;
    storekey = std::move(value);
    Text::SetText(storekey.empty() ? storekey : Translate(storekey, storekey));
}

// Translates a text that was written before the switch was turned on.
void TextEx::Awake() {
    // With a key stored, the shown text is already a translation and must not be looked up as a
    // key.
    if (m_Localization && storekey.empty()) SetText(GetText());
}

std::string TextEx::Translate(const std::string& key, const std::string& def) {
    return LocalModule::Instance().GetValue(key, def);
}

}  // namespace RVGame
