#pragma once

namespace torvane {

class App;

/// Gives a game the screens of sign-ins, activities, the lucky draw, the treasure shop and the mail.
void addRewardsScreens(App& app);

} // namespace torvane
