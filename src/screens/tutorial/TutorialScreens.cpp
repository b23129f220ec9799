/*
 * Installs a new Tutorial as the script of the app's help.
 */
#include "screens/tutorial/TutorialScreens.h"

#include "screens/tutorial/Tutorial.h"
#include "shell/App.h"

namespace torvane {

void addTutorialScreens(App& app) {
    app.help.setScript(std::make_unique<Tutorial>(app));
}

} // namespace torvane
