/*
 * Maps progress in levels, chapters and the story event to and from JSON.
 */
#include "protocol/Map.h"

namespace torvane::protocol {

void Section::fields(Fields& field) {
    field("star", star);
    field("openBox", openBox);
    field.sparse("first", first);
    // As an optional it is written even when 0, so no tries left stays distinct from absent.
    field("count", count);
    field.sparse("purchaseCount", purchaseCount);
}

void ChapterProgress::fields(Fields& field) {
    field("chapter", chapter);
    field("sections", sections);
}

void StoryProgress::fields(Fields& field) {
    field("step", step);
    field("stepStatus", stepStatus);
    field("finishStatus", finishStatus);
    field("indexPosition", indexPosition);
}

} // namespace torvane::protocol
