#pragma once

// Turns live objects back into the nodes of a layout, for an editor. Its template says for each class which
// properties are saved and what their defaults are:
//
//     {"Group": {"container": true, "params": {"name": "", "x": 0, "y": 0}},
//      "toolkit.MyLabelEx": {"params": {"text": "", "format": null}, "customParams": {"forEditor": false}}}

#include "toolkit/layoutbuilder/IUIBuilder.h"

namespace toolkit {

class LayoutWriter {
public:
    explicit LayoutWriter(QJsonObject editorTemplate) : m_template(std::move(editorTemplate)) {}

    // Throws for null and for an object of a class that layouts cannot name.
    QJsonObject nodeOf(const platform::DisplayObjectPtr& object, const ParamsDict& params) const;
    QJsonArray nodesOf(const std::vector<platform::DisplayObjectPtr>& objects,
                       const ParamsDict& params) const;

    bool isContainer(const QJsonObject& node) const;

private:
    QJsonObject describe(const platform::Object* object, const QJsonObject& loaded) const;
    QJsonValue savedValue(const QVariant& value, const QJsonValue& loaded) const;

    QJsonObject m_template;
};

} // namespace toolkit
