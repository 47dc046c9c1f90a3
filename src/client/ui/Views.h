#pragma once

// All that the .cpp file of a screen needs from the engine and the framework.

#include "client/ui/dialogs/ConfirmDialogView.h"
#include "client/ui/dialogs/Waiting.h"
#include "client/ui/effects/SpriteAtlasHelper.h"
#include "client/ui/hints/HintUtility.h"
#include "client/ui/sound/UISound.h"
#include "client/ui/text/Language.h"
#include "client/ui/views/UIViewManager.h"
#include "engine/Ui.h"
