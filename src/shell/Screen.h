#pragma once

// What the source file of nearly every screen needs. A screen's own header includes only "shell/OriginalScene.h".

#include <fmt/format.h>

#include "catalog/Catalog.h"
#include "client/Api.h"
#include "client/LocalSave.h"
#include "engine/Image.h"
#include "engine/Shapes.h"
#include "services/Analytics.h"
#include "services/RuntimeEnvironment.h"
#include "shell/Help.h"
#include "shell/Icons.h"
#include "shell/OriginalScene.h"
#include "shell/Payments.h"
#include "shell/SceneWrapper.h"
#include "shell/Tips.h"
#include "shell/TopBar.h"
#include "ui/GridView.h"
#include "ui/Toolkit.h"
