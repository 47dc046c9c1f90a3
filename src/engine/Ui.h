#pragma once

// All that the .cpp file of a view needs from the engine's scene and widgets.

#include "engine/scene/Binding.h"
#include "engine/scene/Frame.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
