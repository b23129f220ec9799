#pragma once

#include <filesystem>
#include <vector>

#include "baker/Element.h"
#include "baker/Job.h"
#include "baker/sound/Track.h"

namespace torvane::baker {

class Library;

/// Plays one `<sound>` and masters it. `patches` are the `<patch>` elements that it may play, all described in
/// docs/art.md. Throws std::runtime_error.
Track perform(const Element& sound, const std::vector<Element>& patches);

/// An MP3 file for each `<sound>` of the .sound files below art/.
std::vector<Plan> planSounds(const Library& library);

} // namespace torvane::baker
