/*
 * Turns a task's finish rules and its progress text into up to three lines of markup. setData
 * splits the progress at commas and pairs each part with the rule at the same index, lineText
 * works out the line, and showLine puts it into the text field inside that line's container.
 * Containers beyond the number of rules are hidden.
 */
#include "game/modules/task/views/TaskProgressComp.h"

#include <vector>

#include "orvane/framework/assistant/utils/Markup.h"
#include "runtime/text/TextField.h"

namespace game {

namespace {

// Keeps empty pieces and returns at least one, so front() and back() are valid even for an empty
// text: "a,,b" gives three pieces, "" gives one empty piece.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find(separator, start);
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return pieces;
        start = end + 1;
    }
}

std::string lastPiece(const std::string& text) {
    return split(text, ':').back();
}

} // namespace

void TaskProgressComp::declare(rt::Describer<TaskProgressComp>& d) {
    d.variable("progressItem1", &TaskProgressComp::progressItem1);
    d.variable("progressItem2", &TaskProgressComp::progressItem2);
    d.variable("progressItem3", &TaskProgressComp::progressItem3);
}

std::string TaskProgressComp::lineText(const std::string& rule, const std::string& part,
                                       const std::string& description) {
    const std::string kind = split(rule, ':').front();
    const std::string target = lastPiece(rule);
    const std::string current = lastPiece(part);
    const int currentCount = rt::Value(current).toInt();
    // The rule's target plays no part for this kind: a count above 0 is done, so a count of 3
    // still reads 1/1.
    if (kind == RULE_ONCE)
        return currentCount > 0 ? DONE_OPEN + description + "\t 1/1" + DONE_CLOSE : description + "\t0/1";
    // The count comes from the server and the line is markup.
    std::string text = description + "\t" + orvane::Markup::escape(current) + "/" + target;
    // Compared as numbers: the rule "5:0:10" with the part "5:0:4" stays plain at 4/10, and turns
    // green from 10 on.
    if (rt::Value(target).toInt() <= currentCount)
        return DONE_OPEN + text + DONE_CLOSE;
    return text;
}

void TaskProgressComp::setData(const rt::Value& rules, const std::string& description,
                               const std::string& progress) {
    rules_ = rules;
    const std::vector<std::string> parts = split(progress, ',');
    const int count = rules.isArray() ? static_cast<int>(rules.size()) : 0;
    for (int i = 0; i < LINES; ++i) {
        rt::DisplayObjectContainer* item = line(i);
        if (!item)
            continue;
        item->setVisible(i < count);
        // The progress may have fewer parts than there are rules; such a line gets an empty part
        // instead of an index past the end.
        if (i < count)
            showLine(i, lineText(rules[static_cast<std::size_t>(i)].toString(),
                                 i < static_cast<int>(parts.size()) ? parts[static_cast<std::size_t>(i)] : "",
                                 description));
    }
}

rt::DisplayObjectContainer* TaskProgressComp::line(int index) const {
    switch (index) {
    case 0: return progressItem1.get();
    case 1: return progressItem2.get();
    case 2: return progressItem3.get();
    default: return nullptr;
    }
}

// The container at this index must exist; setData has checked it before it calls this.
void TaskProgressComp::showLine(int index, const std::string& markup) {
    if (auto* text = dynamic_cast<rt::TextField*>(line(index)->getChildByName(LINE_TEXT)))
        text->setHtmlText(markup);
}

void TaskProgressComp::_releaseSkin() {
    rules_ = nullptr;
    BaseComponent::_releaseSkin();
}

} // namespace game
