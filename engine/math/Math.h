#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rotation.h"
#include "engine/math/Shapes.h"
