#pragma once
#include "tests/support/temp_dir.h"
#include "panel/qt/frmMain.h"
