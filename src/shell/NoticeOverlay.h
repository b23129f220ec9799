#pragma once

#include "shell/OriginalScene.h"
#include "shell/params/NoticeParams.h"

namespace torvane {

/// SceneOverlay_all: tells of a shortage, or asks before something is spent.
class NoticeOverlay final : public OriginalOverlayNew {
public:
    NoticeOverlay(App& app, NoticeParams params)
        : OriginalOverlayNew(app, "overlayUI_all"), params_(std::move(params)) {}

private:
    void createUI() override;
    void fillBody(Group& body);
    void confirm();

    NoticeParams params_;
};

} // namespace torvane
