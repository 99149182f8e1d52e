#pragma once

#include "app/Status.h"
