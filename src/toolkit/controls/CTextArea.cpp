/*
 * Puts the owner's prompt settings into effect at drawing time. The setters only store and
 * invalidate; draw() installs the factory's label before the base class draws, and copies the
 * properties afterwards, so that they have the last word.
 */
#include "toolkit/controls/CTextArea.h"

#include "platform/core/Property.h"

namespace toolkit {

void CTextArea::setPromptFactory(PromptFactory factory) {
    _promptFactory = std::move(factory);
    invalidate(INVALIDATION_FLAG_PROMPT_FACTORY);
}

void CTextArea::setPromptProperties(const QVariantMap& properties) {
    _promptProperties = properties;
    invalidate(FlagStyles);
}

void CTextArea::draw() {
    // An empty prompt does not use up the single chance.
    if (!prompt().isEmpty() && !std::exchange(m_hasRenderer, true) && _promptFactory)
        setPromptLabel(_promptFactory());
    TextArea::draw();
    for (auto entry = _promptProperties.cbegin(); entry != _promptProperties.cend(); ++entry)
        if (const auto* property = promptLabel().properties().find(entry.key()))
            property->set(promptLabel(), entry.value());
}

} // namespace toolkit
