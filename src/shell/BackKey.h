#pragma once

#include "engine/Owner.h"

namespace torvane {

class App;

/// The back key offers to leave the game: by the channel's own dialogue on a channel build, elsewhere by a popup. It
/// does nothing while a stand-in for a device's sheet is open.
class BackKey final : public Owner {
public:
    explicit BackKey(App& app);

private:
    void offerExit();

    App& app_;
};

} // namespace torvane
