#pragma once

#include "core/editor/Reach.h"
