#pragma once
#include "panel/qt/frmMain.h"
