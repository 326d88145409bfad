#pragma once
#include "panel/drive_panel.h"
