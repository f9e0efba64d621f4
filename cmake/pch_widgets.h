// Precompiled header of the widget targets.
#pragma once

#include "cmake/pch_core.h"

#include <QtWidgets>
