#pragma once

#include <string>

#include "ui/Language.h"

namespace torvane {

/// A text of the server's as the player reads it. No request tells the server the language, so it may send a language
/// key in the text's place; anything else is shown as it came.
inline std::string serverText(const ui::Language& language, const std::string& sent) {
    return language.find(sent).value_or(sent);
}

} // namespace torvane
