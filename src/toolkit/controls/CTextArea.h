#pragma once

// The application's text input of many lines. The kit's area already shows a prompt while it is empty
// (setPrompt, setPromptFormat); this one also lets its owner supply and adjust the prompt's label.

#include "platform/kit/TextArea.h"

namespace toolkit {

class CTextArea : public platform::TextArea {
public:
    static constexpr const char* INVALIDATION_FLAG_PROMPT_FACTORY = "promptFactory";

    using PromptFactory = std::function<std::shared_ptr<platform::TextField>()>;

    // It is asked once, at the first drawing with a prompt; a later factory replaces nothing.
    const PromptFactory& promptFactory() const { return _promptFactory; }
    void setPromptFactory(PromptFactory factory);

    // Copied onto the prompt's label by name.
    const QVariantMap& promptProperties() const { return _promptProperties; }
    void setPromptProperties(const QVariantMap& properties);

    void draw() override;

private:
    PromptFactory _promptFactory;
    QVariantMap _promptProperties;
    bool m_hasRenderer = false;
};

} // namespace toolkit
