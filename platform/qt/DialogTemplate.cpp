// Parses a dialog template: a dialog line, a font line, then one line per control.
#include "DialogTemplate.h"

#include "UiResource.h"

namespace {

// Every control but a picture and a slider has a text, its seventh word (it may be "").
bool CarriesText(const QString& kind) {
    return kind != u"picture" && kind != u"slider";
}

std::optional<DialogControl> ParseControl(const QStringList& words) {
    if (words.size() < 6)
        return std::nullopt;
    DialogControl control;
    control.kind = words[0];
    control.id = words[1].toInt();
    control.x = words[2].toInt();
    control.y = words[3].toInt();
    control.width = words[4].toInt();
    control.height = words[5].toInt();
    int next = 6;
    if (CarriesText(control.kind) && words.size() > next)
        control.text = words[next++];
    control.flags = words.mid(next);
    return control;
}

} // namespace

std::optional<DialogTemplate> LoadDialogTemplate(int templateId) {
    const auto lines = ReadUiResource(QStringLiteral("dialog%1.txt").arg(templateId));
    if (!lines || lines->size() < 2)
        return std::nullopt;
    const QStringList& head = lines->at(0);
    const QStringList& font = lines->at(1);
    if (head.size() < 5 || head[0] != u"dialog" || head[1].toInt() != templateId ||
        font.size() < 3 || font[0] != u"font")
        return std::nullopt;
    DialogTemplate result;
    result.width = head[2].toInt();
    result.height = head[3].toInt();
    result.style = head[4];
    result.caption = head.value(5);
    result.fontPoints = font[1].toInt();
    for (auto line = lines->begin() + 2; line != lines->end(); ++line) {
        auto control = ParseControl(*line);
        if (!control)
            return std::nullopt;
        result.controls.push_back(*control);
    }
    return result;
}
