#pragma once
#include "runtime/value.h"
#include "panel/drive_panel.h"
